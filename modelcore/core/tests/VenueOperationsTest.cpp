#include "support/VenueFixture.h"

#include <modelcore/GridAndStage.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SimpleAudArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistribution2DBase.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/SpotFreqResponse.h>

#include <orbscene/vertex.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using venue_test::Relay;
using venue_test::VenueScene;

using VenueOperations = VenueScene;

// The parts must hang in the scene in the order the scene draws them, with the distributions'
// shared 2D graph entity in place of the distributions themselves.
TEST_F(VenueOperations, InitHangsPartsInDrawingOrder)
{
    const auto& subs = venue->subEntities.units;
    ASSERT_EQ(subs.size(), 5u);
    EXPECT_EQ(subs[0], venue->audAreas);
    EXPECT_EQ(subs[1], venue->speakers);
    EXPECT_EQ(subs[2], venue->gridAndStage);
    EXPECT_EQ(subs[3], &SplDistribution2DBase::entity);
    EXPECT_EQ(subs[4], venue->spotFreqResponse);
    EXPECT_NE(venue->patchConfs, nullptr);
    EXPECT_NE(venue->splDistributions, nullptr);
}

// A new 2D project must hold exactly the three default sections with their colours and ear
// planes, the first area selected and everything else reset.
TEST_F(VenueOperations, NewProjectHoldsTheDefaultSections)
{
    venue->projectName = "hall";
    venue->memories.setNote(0, "kept?");
    AudienceArea::standingEarHeight = 2.5;
    venue->newProject(true);

    struct Expected {
        double x, z, length, height;
        unsigned int color;
        int earPlaneType;
    };
    const Expected expected[] = {{0, 0, 60, 0, 0xff0000u, 2}, {60, 0, 20, 4, 0x800080u, 1}, {80, 8, 20, 6, 0x00ff00u, 1}};
    ASSERT_EQ(areas().size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* a = dynamic_cast<SimpleAudArea*>(areas().at(i));
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->getX(), expected[i].x) << i;
        EXPECT_EQ(a->getY(), 0.0) << i;
        EXPECT_EQ(a->getZ(), expected[i].z) << i;
        EXPECT_EQ(a->getLength(), expected[i].length) << i;
        EXPECT_EQ(a->getHeight(), expected[i].height) << i;
        EXPECT_EQ(a->getWidth(), 30.0) << i;
        EXPECT_EQ(a->getColor(), expected[i].color) << i;
        EXPECT_EQ(a->earPlaneType, expected[i].earPlaneType) << i;
    }
    EXPECT_EQ(areas().getSelectedIndex(), 0);
    EXPECT_TRUE(venue->is2D);
    EXPECT_EQ(venue->projectName, "Unnamed");
    EXPECT_EQ(AudienceArea::standingEarHeight, 1.8);
    EXPECT_EQ(AudienceArea::sittingEarHeight, 1.4);
    EXPECT_FALSE(venue->splDistributions->mode3D);
    // One Q4NB flown array, selected, with its own patch configuration.
    ASSERT_EQ(venue->speakers->size(), 1);
    EXPECT_EQ(venue->speakers->at(0)->getClassType(), "Q4NBSpeakerArray");
    EXPECT_EQ(venue->speakers->getSelectedIndex(), 0);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(venue->patchConfs->at(0)->getClassType(), "Q4NBArrayPatchConf");
    // Every enabled area's ear plane is known to the venue.
    EXPECT_EQ(venue->earPlanes.size(), 3u);
    EXPECT_EQ(Relay::changeTo2D, 1);
    EXPECT_EQ(Relay::updateAll, 1);
}

// A 2D new project must put every analysis point on the section plane (y 2.0), disabled.
TEST_F(VenueOperations, NewProjectResetsAnalysisPoints)
{
    venue->spotFreqResponse->setAnalysePointX(3, 12.0);
    venue->newProject(true);
    for (int i = 0; i < SpotFreqResponse::pointsNo; ++i) {
        EXPECT_FALSE(venue->spotFreqResponse->getAnalysePointEnabled(i)) << i;
        EXPECT_EQ(venue->spotFreqResponse->getAnalysePointY(i), 2.0) << i;
        EXPECT_EQ(venue->spotFreqResponse->getAnalysePointX(i), 0.0) << i;
    }
}

// A 3D room holds enabled areas only: switching must delete every disabled area, also several
// in a row, and keep the enabled ones in their order.
TEST_F(VenueOperations, SwitchTo3DDropsDisabledAreas)
{
    struct Case {
        const char* name;
        std::vector<bool> enabled;
        std::vector<double> keptX;
    };
    const Case cases[] = {
        {"none disabled", {true, true, true}, {0, 60, 80}},
        {"two in a row", {true, false, false}, {0}},
        {"first and last", {false, true, false}, {60}},
        {"all", {false, false, false}, {}},
    };
    for (const Case& c : cases) {
        venue->newProject(true);
        for (int i = 0; i < 3; ++i)
            areas().at(i)->setEnabled(c.enabled[static_cast<std::size_t>(i)]);
        Relay::reset();
        venue->changeTo3DProject();
        EXPECT_FALSE(venue->is2D) << c.name;
        EXPECT_TRUE(venue->splDistributions->mode3D) << c.name;
        ASSERT_EQ(areas().size(), static_cast<int>(c.keptX.size())) << c.name;
        for (int i = 0; i < areas().size(); ++i)
            EXPECT_EQ(areas().at(i)->getX(), c.keptX[static_cast<std::size_t>(i)]) << c.name;
        EXPECT_EQ(Relay::changeTo3D, 1) << c.name;
        EXPECT_EQ(Relay::updateAll, 1) << c.name;
        EXPECT_GE(Relay::hideScale, 1) << c.name;
        for (int i = 0; i < SpotFreqResponse::pointsNo; ++i)
            EXPECT_EQ(venue->spotFreqResponse->getAnalysePointY(i), 0.0) << c.name;
    }
}

// Moving the origin must move every area the other way and let the grid follow the new extent.
TEST_F(VenueOperations, OffsetOriginMovesAreasTheOtherWay)
{
    std::vector<std::array<double, 3>> before;
    for (int i = 0; i < areas().size(); ++i)
        before.push_back({areas().at(i)->getX(), areas().at(i)->getY(), areas().at(i)->getZ()});
    Relay::reset();
    venue->offsetOriginBy(10, 0, 2);
    for (int i = 0; i < areas().size(); ++i) {
        EXPECT_DOUBLE_EQ(areas().at(i)->getX(), before[static_cast<std::size_t>(i)][0] - 10) << i;
        EXPECT_DOUBLE_EQ(areas().at(i)->getY(), before[static_cast<std::size_t>(i)][1]) << i;
        EXPECT_DOUBLE_EQ(areas().at(i)->getZ(), before[static_cast<std::size_t>(i)][2] - 2) << i;
    }
    // The areas now span x from -10 to 90; the grid keeps the origin and the new extent.
    EXPECT_LE(venue->gridAndStage->xStart, -10.0);
    EXPECT_GE(venue->gridAndStage->xEnd, 90.0);
    EXPECT_GE(Relay::needUpdate, 1);
}

// Destroying an initialised venue must free every part and leave the static 2D graph entity
// alive and detached, so that a second venue can carry it again.
TEST_F(VenueOperations, DestroyedVenueLeavesStaticGraphEntity)
{
    delete venue;
    venue = nullptr;
    EXPECT_EQ(SplDistribution2DBase::entity.parent, nullptr);
    venue = new Venue();
    orbscene->systemSetRootEntity(venue);
    venue->init();
    venue->newProject(true);
    const auto& subs = venue->subEntities.units;
    EXPECT_NE(std::find(subs.begin(), subs.end(), &SplDistribution2DBase::entity), subs.end());
    EXPECT_EQ(areas().size(), 3);
}

} // namespace
