#pragma once
// A venue as the presenter core makes it, emptied to one flat audience area, with the settings
// store over the shipped data (icons, acoustic files, factory patch configurations) and one flown
// array of a class named by the test, added through the speaker-group collection.

#include "../../../core/tests/support/VenueFixture.h"
#include "ArrayIndexes.h"
#include "ShippedSettings.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flown_test {

// Calls of the relay slots since the last reset.
struct Fired {
    static inline int splayList = 0;
    static inline int riggingFrame = 0;

    static void reset() { splayList = riggingFrame = 0; }
};

class FlownArrayScene : public venue_test::VenueScene {
public:
    FlownSpeakerArray* array = nullptr;
    array_test::ShippedSettings shipped;

    // The class of the array SetUp adds.
    virtual std::string arrayClass() const = 0;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        shipped.install(path("config"));
        callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1 = [] { ++Fired::splayList; };
        callBacks->riggingInfoCallBacks.updateFrameSlot1 = [] { ++Fired::riggingFrame; };
        withoutDefaultGroups();
        areas().clearAll();
        areas().addSimple(0.0, 0.0, 60.0, 0.0);
        areas().selected->setEarHightPlaneOffset(0, 0.0);
        array = addArray();
        ASSERT_NE(array, nullptr) << arrayClass();
        Fired::reset();
    }

    void TearDown() override
    {
        VenueScene::TearDown();
        shipped.restore();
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
