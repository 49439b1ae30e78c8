#pragma once
// The side views of the ground stacks: ruler, background grid with the centre-of-gravity line, and
// the stack's widget (its grid with the topple region, and its cabinets) fitted to the bitmap below
// the ruler band, one view class per stack type. They behave as the array side views.

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/StackWdg.h>

GLYPHDRAW_SIDE_VIEW(Q4NRiggingStackView, Q4NStack, Q4NStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMRiggingStackView, Q4NMStack, Q4NMStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NCRiggingStackView, Q4NCStack, Q4NCStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMDRiggingStackView, Q4NMDStack, Q4NMDStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NMDMixedRiggingStackView, Q4NMDMixedStack, Q4NMDMixedStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NCDRiggingStackView, Q4NCDStack, Q4NCDStackWdg);
// Named after the arrays' views, unlike the other seven; it behaves as they do.
GLYPHDRAW_SIDE_VIEW(Q4NCDMixedStackRiggingArrayView, Q4NCDMixedStack, Q4NCDMixedStackWdg);
GLYPHDRAW_SIDE_VIEW(Q4NBRiggingStackView, Q4NBStack, Q4NBStackWdg);
