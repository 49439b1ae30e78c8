/*
 * Instantiates the side view of each ground stack type listed in the group table, pairing the
 * stack's model class with its widget; the remaining table columns are ignored.
 */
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

#define PLENARO_GROUND_STACK(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                     \
    GLYPHDRAW_SIDE_VIEW_INSTANCE(SideView, Model, Code##StackWdg)
#include <modelcore/GroupTypes.def>
