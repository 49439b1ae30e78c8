#pragma once
// The side views of the ground stacks: ruler, background grid with the centre-of-gravity line, and
// the stack's widget (its grid with the topple region, and its cabinets) fitted to the bitmap below
// the ruler band, one view class per stack type. They behave as the array side views.

#include <glyphdraw/RiggingArrayViews.h>
#include <glyphdraw/StackWdg.h>

// One of each stack of the list of group types; that of the Q4NCDMixed stack is named after the arrays'
// views, unlike the other seven, and behaves as they do.
#define PLENARO_GROUND_STACK(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                     \
    GLYPHDRAW_SIDE_VIEW(SideView, Model, Code##StackWdg)
#include <modelcore/GroupTypes.def>
