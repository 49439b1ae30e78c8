#pragma once
// A venue as the presenter core makes it, emptied to one flat audience area, with a Q4NC flown
// array added through the speaker-group collection and initialised.

#include "../../../core/tests/support/VenueFixture.h"
#include "ArrayIndexes.h"

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Q4NCSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <prefstore/PatchConfigSettings.h>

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
        // The array's configuration loads its factory default from the shipped data.
        patchConfigSettings = new PatchConfigSettings(path("config"), std::string(PLENARO_TEST_DATA_DIR));
        withoutDefaultGroups();
        areas().clearAll();
        addFloor(0.0, 0.0, 60.0, 0.0);
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        ASSERT_NE(array, nullptr);
    }

    void TearDown() override
    {
        VenueScene::TearDown();
        delete patchConfigSettings;
        patchConfigSettings = nullptr;
    }

    // A rectangle from x along 30 m of y rising by `height` over `length`, its ear plane its face.
    AudienceArea* addFloor(double x, double z, double length, double height)
    {
        areas().addSimple(x, z, length, height);
        AudienceArea* area = areas().selected;
        area->setEarHightPlaneOffset(0, 0.0);
        return area;
    }

    // Manual design with these splay-angle indexes, top cabinet first.
    void setIndexes(const std::vector<int>& idx) { flown_test::setIndexes(*array, idx); }
    std::vector<int> indexes() const { return flown_test::indexes(*array); }
};

} // namespace q4nc_test
