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

GLYPHDRAW_SIDE_VIEW_NAMES(Q4NRiggingArrayView, Q4NSpeakerArray, Q4NSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCRiggingArrayView, Q4NCSpeakerArray, Q4NCSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMRiggingArrayView, Q4NMSpeakerArray, Q4NMSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NDRiggingArrayView, Q4NDSpeakerArray, Q4NDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMDRiggingArrayView, Q4NMDSpeakerArray, Q4NMDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCDRiggingArrayView, Q4NCDSpeakerArray, Q4NCDSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NBRiggingArrayView, Q4NBSpeakerArray, Q4NBSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NMDMixedRiggingArrayView, Q4NMDMixedSpeakerArray, Q4NMDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NDMixedRiggingArrayView, Q4NDMixedSpeakerArray, Q4NDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NCDMixedRiggingArrayView, Q4NCDMixedSpeakerArray, Q4NCDMixedSpeakerArrayWdg);
GLYPHDRAW_SIDE_VIEW_NAMES(Q4NBDMixedRiggingArrayView, Q4NBDMixedSpeakerArray, Q4NBDMixedSpeakerArrayWdg);
