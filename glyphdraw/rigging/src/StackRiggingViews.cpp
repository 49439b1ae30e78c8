#include <glyphdraw/StackRiggingViews.h>

#include "SideRiggingView.h"

#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NStack.h>

GLYPHDRAW_SIDE_VIEW_NAMES(Q4NRiggingStackView, Q4NStack, Q4NStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMRiggingStackView, Q4NMStack, Q4NMStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCRiggingStackView, Q4NCStack, Q4NCStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMDRiggingStackView, Q4NMDStack, Q4NMDStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMDMixedRiggingStackView, Q4NMDMixedStack, Q4NMDMixedStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCDRiggingStackView, Q4NCDStack, Q4NCDStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCDMixedStackRiggingArrayView, Q4NCDMixedStack, Q4NCDMixedStackWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NBRiggingStackView, Q4NBStack, Q4NBStackWdg);
