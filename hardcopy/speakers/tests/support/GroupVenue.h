#pragma once
// The model's own test venue of groups (a new project over the shipped data, emptied of groups and
// areas) to which a test adds real speaker groups by class name, as a user adds them; and white page
// bitmaps to print them on.

#include "../../../../modelcore/stacks/tests/support/GroupVenue.h"
#include "../../../core/tests/Support.h"

#include <modelcore/SpeakerGroup.h>

#include <string>
#include <vector>

namespace hardcopy::speakers_test {

// Every group class of the family, flown arrays first.
inline const std::vector<std::string>& groupClasses()
{
    static const std::vector<std::string> classes = {
        "Q4NCSpeakerArray",       "Q4NMSpeakerArray",       "Q4NSpeakerArray",         "Q4NDSpeakerArray",
        "Q4NMDSpeakerArray",      "Q4NCDSpeakerArray",      "Q4NBSpeakerArray",        "Q4NMDMixedSpeakerArray",
        "Q4NDMixedSpeakerArray",  "Q4NCDMixedSpeakerArray", "Q4NBDMixedSpeakerArray",  "Q4NStack",
        "Q4NMStack",              "Q4NCStack",              "Q4NMDStack",              "Q4NMDMixedStack",
        "Q4NCDMixedStack",        "Q4NCDStack",             "Q4NBStack",
    };
    return classes;
}

using GroupVenue = group_test::GroupVenue<SpeakerGroup>;

} // namespace hardcopy::speakers_test
