#pragma once
// The shared venue (VenueFixture.h) with a new 2D project, the settings store over the shipped data
// (icons, acoustic files), emptied of groups and areas, and a flown array (Q4NC unless a test names
// another class) added through the speaker-group collection.

#include <VenueFixture.h>
#include "ArrayIndexes.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q4nc_array_test {

template <class ArrayT>
class FlownArrayVenue : public venue_test::VenueScene {
public:
    ArrayT* array = nullptr;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        emptyVenue();
        array = addArray();
        ASSERT_NE(array, nullptr);
        venue_test::Relay::reset();
    }

    ArrayT* addArray() { return dynamic_cast<ArrayT*>(venue->speakers->add(ArrayT::getCreateType())); }

    // Manual design with these splay-angle indexes, top cabinet first.
    void setIndexes(ArrayT& a, const std::vector<int>& idx) { flown_test::setIndexes(a, idx); }
    static std::vector<int> indexes(const ArrayT& a) { return flown_test::indexes(a); }
};

using Q4NCArrayVenue = FlownArrayVenue<Q4NCSpeakerArray>;

} // namespace q4nc_array_test
