#pragma once
// Every speaker-group class the list of group types names (<modelcore/GroupTypes.def>), the flown arrays,
// the mixed arrays and the stacks, for the code made from the list: a class the list names that is missing
// here stops that code compiling.

#include <modelcore/Q4NBDMixedSpeakerArray.h>
#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NBStack.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>
#include <modelcore/Q4NCDMixedStack.h>
#include <modelcore/Q4NCDSpeakerArray.h>
#include <modelcore/Q4NCDStack.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Q4NCStack.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>
#include <modelcore/Q4NMDMixedStack.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMDStack.h>
#include <modelcore/Q4NMSpeakerArray.h>
#include <modelcore/Q4NMStack.h>
#include <modelcore/Q4NSpeakerArray.h>
#include <modelcore/Q4NStack.h>
