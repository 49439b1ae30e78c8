#pragma once
// The model's own test venue of groups (a new project over the shipped data, emptied of groups and
// areas) to which a test adds real speaker groups by class name, as a user adds them; and white page
// bitmaps to print them on.

#include <GroupVenue.h>
#include <PrintSupport.h>

#include <canvas/TBitmap.h>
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

// A page font in which every sample text is `th` pixels high, searched over point sizes and
// resolutions; false when there is none.
inline bool fontOfHeight(TBitmap& page, int th,
                         const std::vector<std::string>& samples = {" PlZ position: 105.22 ", " PlZ position: 105 "})
{
    for (int dpi : {72, 96, 120, 144}) {
        page.Canvas->Font->PixelsPerInch = dpi;
        for (int points = 2; points <= 40; ++points) {
            page.Canvas->Font->SetSize(points);
            bool all = true;
            for (const std::string& s : samples)
                all = all && page.Canvas->TextHeight(s) == th;
            if (all)
                return true;
        }
    }
    return false;
}

using GroupVenue = group_test::GroupVenue<SpeakerGroup>;

} // namespace hardcopy::speakers_test
