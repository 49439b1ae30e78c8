#pragma once
// The stack widgets: one per ground-stack type, each the owner of a copy of the rigging palette
// that its stack grid widget paints with. Their drawing of a whole stack (grid, then cabinets)
// builds on these classes; they need none of the model's stack classes to exist.

#include <glyphdraw/WidgetPalette.h>

// A Q4N ground stack as its side view draws it.
class Q4NStackWdg : public WidgetPalette<Q4NStackWdg> {};
// A Q4NM ground stack.
class Q4NMStackWdg : public WidgetPalette<Q4NMStackWdg> {};
// A Q4NC ground stack.
class Q4NCStackWdg : public WidgetPalette<Q4NCStackWdg> {};
// A Q4NMD ground stack.
class Q4NMDStackWdg : public WidgetPalette<Q4NMDStackWdg> {};
// A stack of Q4NM cabinets on one Q4NMD cabinet.
class Q4NMDMixedStackWdg : public WidgetPalette<Q4NMDMixedStackWdg> {};
// A Q4NCD ground stack.
class Q4NCDStackWdg : public WidgetPalette<Q4NCDStackWdg> {};
// A stack of Q4NC cabinets on one Q4NCD cabinet.
class Q4NCDMixedStackWdg : public WidgetPalette<Q4NCDMixedStackWdg> {};
// A Q4NB ground stack.
class Q4NBStackWdg : public WidgetPalette<Q4NBStackWdg> {};
