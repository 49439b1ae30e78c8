#pragma once
// The shared venue (VenueFixture.h) with the shipped data, emptied to one flat audience area, and
// one flown array of a class named by the test, added through the speaker-group collection.

#include <VenueFixture.h>
#include "ArrayIndexes.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flown_test {

class FlownArrayScene : public venue_test::VenueScene {
public:
    FlownSpeakerArray* array = nullptr;

    // The class of the array SetUp adds.
    virtual std::string arrayClass() const = 0;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        useShippedData();
        emptyVenue();
        addFloor(0.0, 0.0, 60.0);
        array = addArray();
        ASSERT_NE(array, nullptr) << arrayClass();
        venue_test::Relay::reset();
    }

    FlownSpeakerArray* addArray() { return dynamic_cast<FlownSpeakerArray*>(venue->speakers->add(arrayClass())); }

    static void setIndexes(FlownSpeakerArray& a, const std::vector<int>& idx) { flown_test::setIndexes(a, idx); }
    static std::vector<int> indexes(const FlownSpeakerArray& a) { return flown_test::indexes(a); }

    // The values the array's cabinets are built from.
    static const CabinetType& cabinetType(const FlownSpeakerArray& a)
    {
        return dynamic_cast<FamilyCabinet&>(*a.cabinets.at(0)).cabinetType();
    }
};

} // namespace flown_test
