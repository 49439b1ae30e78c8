#pragma once
// The speaker-array widgets: one per flown-array type, each the owner of a copy of the rigging
// palette that the cabinet, grid and bar widgets of its type paint with. Their drawing of a whole
// array (rigging, then cabinets) builds on these classes.

#include <glyphdraw/WidgetPalette.h>

// A flown Q4N array as its side view draws it.
class Q4NSpeakerArrayWdg : public WidgetPalette<Q4NSpeakerArrayWdg> {};
// A flown Q4NC array.
class Q4NCSpeakerArrayWdg : public WidgetPalette<Q4NCSpeakerArrayWdg> {};
// A flown Q4NM array.
class Q4NMSpeakerArrayWdg : public WidgetPalette<Q4NMSpeakerArrayWdg> {};
// A flown Q4ND (down-fill) array.
class Q4NDSpeakerArrayWdg : public WidgetPalette<Q4NDSpeakerArrayWdg> {};
// A flown Q4NMD (down-fill) array.
class Q4NMDSpeakerArrayWdg : public WidgetPalette<Q4NMDSpeakerArrayWdg> {};
// A flown Q4NCD (down-fill) array.
class Q4NCDSpeakerArrayWdg : public WidgetPalette<Q4NCDSpeakerArrayWdg> {};
// A flown Q4NB array.
class Q4NBSpeakerArrayWdg : public WidgetPalette<Q4NBSpeakerArrayWdg> {};
// A flown array of Q4NM cabinets over Q4NMD down-fills.
class Q4NMDMixedSpeakerArrayWdg : public WidgetPalette<Q4NMDMixedSpeakerArrayWdg> {};
// A flown array of Q4N cabinets over Q4ND down-fills.
class Q4NDMixedSpeakerArrayWdg : public WidgetPalette<Q4NDMixedSpeakerArrayWdg> {};
// A flown array of Q4NC cabinets over Q4NCD down-fills.
class Q4NCDMixedSpeakerArrayWdg : public WidgetPalette<Q4NCDMixedSpeakerArrayWdg> {};
// A flown array of Q4NB cabinets over Q4ND down-fills.
class Q4NBDMixedSpeakerArrayWdg : public WidgetPalette<Q4NBDMixedSpeakerArrayWdg> {};
