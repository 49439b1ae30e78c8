#pragma once
// The shared venue (VenueFixture.h) emptied to one flat audience area, with a Q4NC flown array
// added through the speaker-group collection and initialised (no icons: the settings store is not
// the shipped data's).

#include <VenueFixture.h>
#include "ArrayIndexes.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <vector>

namespace q4nc_test {

class Q4NCArrayScene : public venue_test::VenueScene {
public:
    Q4NCSpeakerArray* array = nullptr;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        emptyVenue();
        addFloor(0.0, 0.0, 60.0, 0.0);
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        ASSERT_NE(array, nullptr);
    }

    // Manual design with these splay-angle indexes, top cabinet first.
    void setIndexes(const std::vector<int>& idx) { flown_test::setIndexes(*array, idx); }
    std::vector<int> indexes() const { return flown_test::indexes(*array); }
};

} // namespace q4nc_test
