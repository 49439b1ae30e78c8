#pragma once
// A venue as the presenter core makes it, with the settings store pointing at the shipped data (icons
// and factory patch configurations), its relay slots counted, and a flown array (Q4NC unless a test
// names another class) added through the speaker-group collection. The audience is emptied unless a
// test adds areas.

#include "../../../core/tests/support/VenueFixture.h"
#include "ArrayIndexes.h"
#include "ShippedSettings.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q4nc_array_test {

// Calls of the relay slots since the last reset.
struct Count {
    static inline int listSel = 0;
    static inline int splayList = 0;
    static inline int riggingFrame = 0;
    static inline int riggingDrawing = 0;

    static void reset() { listSel = splayList = riggingFrame = riggingDrawing = 0; }
};

template <class ArrayT>
class FlownArrayVenue : public venue_test::VenueScene {
public:
    ArrayT* array = nullptr;
    array_test::ShippedSettings shipped;

    void SetUp() override
    {
        VenueScene::SetUp();
        if (HasFatalFailure())
            return;
        shipped.install(path("config"));
        patchConfigSettings = new PatchConfigSettings(path("config"), std::string(PLENARO_TEST_DATA_DIR));
        SpeakerCallBacks& s = callBacks->venueEntryCallBacks.speakerCallBacks;
        s.updateSpkArrayListSelSlot1 = [] { ++Count::listSel; };
        s.updateSplayAngleListSlot1 = [] { ++Count::splayList; };
        callBacks->riggingInfoCallBacks.updateFrameSlot1 = [] { ++Count::riggingFrame; };
        callBacks->riggingInfoCallBacks.riggingInfoDrawingSlot = [] { ++Count::riggingDrawing; };
        withoutDefaultGroups();
        areas().clearAll();
        array = addArray();
        ASSERT_NE(array, nullptr);
        Count::reset();
    }

    void TearDown() override
    {
        VenueScene::TearDown();
        delete patchConfigSettings;
        patchConfigSettings = nullptr;
        shipped.restore();
    }

    ArrayT* addArray() { return dynamic_cast<ArrayT*>(venue->speakers->add(ArrayT::getCreateType())); }

    // A flat rectangle from x along 30 m of y at height z, its ear plane its face.
    AudienceArea* addFloor(double x, double z, double length)
    {
        areas().addSimple(x, z, length, 0.0);
        AudienceArea* area = areas().selected;
        area->setEarHightPlaneOffset(0, 0.0);
        return area;
    }

    // Manual design with these splay-angle indexes, top cabinet first.
    void setIndexes(ArrayT& a, const std::vector<int>& idx) { flown_test::setIndexes(a, idx); }
    static std::vector<int> indexes(const ArrayT& a) { return flown_test::indexes(a); }
};

using Q4NCArrayVenue = FlownArrayVenue<Q4NCSpeakerArray>;

} // namespace q4nc_array_test
