/*
 * Expands the list in GroupTypes.def into side view instances, one for each flown or mixed array
 * entry, pairing its model class with its widget.
 */
#include <glyphdraw/RiggingArrayViews.h>

#include "SideRiggingView.h"

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

// Code is pasted into the widget's name: Q4NC gives Q4NCSpeakerArrayWdg.
#define PLENARO_FLOWN_ARRAY(Code, Model, Conf, SpeakersPosition, Amplifiers, SideView, ...)                      \
    GLYPHDRAW_SIDE_VIEW_INSTANCE(SideView, Model, Code##SpeakerArrayWdg)
#define PLENARO_MIXED_ARRAY PLENARO_FLOWN_ARRAY
#include <modelcore/GroupTypes.def>
