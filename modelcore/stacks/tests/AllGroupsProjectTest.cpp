// One project with a group of every speaker-group class the factory makes (examples/all-groups.prj):
// made with the model, it must pass the project schema, reopen to the same groups with the same
// settings and rigging results, and save again byte for byte. Set PLENARO_WRITE_ALL_GROUPS_SAMPLE to
// a file to write it there.

#include "support/StackVenue.h"

#include <ProjectRoundTrip.h>

#include <modelcore/SpeakerArray.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stack_test::StackVenue;

// Every class, in the factory's registration order.
const std::vector<std::string> groupClasses = {
    "Q4NSpeakerArray",        "Q4NCSpeakerArray",       "Q4NMSpeakerArray",  "Q4NDSpeakerArray",
    "Q4NMDSpeakerArray",      "Q4NMDMixedSpeakerArray", "Q4NDMixedSpeakerArray", "Q4NCDSpeakerArray",
    "Q4NCDMixedSpeakerArray", "Q4NStack",               "Q4NMStack",         "Q4NCStack",
    "Q4NMDStack",             "Q4NMDMixedStack",        "Q4NBSpeakerArray",  "Q4NBDMixedSpeakerArray",
    "Q4NCDStack",             "Q4NCDMixedStack",        "Q4NBStack"};

// What a reopened group must show again: its settings and what its rigging calculation gives.
struct GroupState {
    std::string cls, name;
    double x, y, z, rotation, tilt, covStart, covStop;
    bool manual;
    int cabinets;
    std::vector<int> idx;
    int level;
    float mass, frontLoad, rearLoad;
    double cogX;

    static GroupState of(SpeakerGroup& g)
    {
        auto& a = dynamic_cast<SpeakerArray&>(g);
        a.calculateSaftyLavel();
        return {g.getClassType(), g.getName(), g.getX(), g.getY(), g.getZ(), g.getRotation(), g.getTilt(),
                g.getCovStart(), g.getCovStop(), g.getManualDesign(), g.cabinetsSize(), stack_test::indexes(g),
                a.getSafetyLavel(), a.getArrayMass(), a.getGridFrontPickPointVal(), a.getGridRearPickPointVal(),
                a.getCOGXCoord()};
    }

    void expectSame(const GroupState& o) const
    {
        EXPECT_EQ(o.cls, cls);
        EXPECT_EQ(o.name, name) << cls;
        EXPECT_NEAR(o.x, x, 1e-9) << cls;
        EXPECT_NEAR(o.y, y, 1e-9) << cls;
        EXPECT_NEAR(o.z, z, 1e-9) << cls;
        EXPECT_NEAR(o.rotation, rotation, 1e-6) << cls;
        EXPECT_NEAR(o.tilt, tilt, 1e-6) << cls;
        EXPECT_EQ(o.covStart, covStart) << cls;
        EXPECT_EQ(o.covStop, covStop) << cls;
        EXPECT_EQ(o.manual, manual) << cls;
        EXPECT_EQ(o.cabinets, cabinets) << cls;
        EXPECT_EQ(o.idx, idx) << cls;
        EXPECT_EQ(o.level, level) << cls;
        EXPECT_NEAR(o.mass, mass, 1e-3) << cls;
        EXPECT_NEAR(o.frontLoad, frontLoad, 1e-2) << cls;
        EXPECT_NEAR(o.rearLoad, rearLoad, 1e-2) << cls;
        EXPECT_NEAR(o.cogX, cogX, 1e-6) << cls;
    }
};

std::vector<GroupState> statesOf(Venue& v)
{
    std::vector<GroupState> states;
    for (int i = 0; i < v.speakers->size(); ++i)
        states.push_back(GroupState::of(*v.speakers->at(i)));
    return states;
}

// A group of a class lost on saving or reopening, or reopened with other settings, another rigging or
// other bytes, greets the user with a different venue than the one saved; one project holding every
// class shows it for all of them together, with their configurations side by side.
TEST_F(StackVenue, ProjectWithEveryGroupClassValidatesReopensAndResaves)
{
    venue->changeTo3DProject();
    venue->projectName = "all-groups";
    emptyVenue();
    ASSERT_NE(project_test::addFloor(areas(), 5.0, 60.0, 3.0, -40.0, 80.0), nullptr);
    for (std::size_t i = 0; i < groupClasses.size(); ++i) {
        SpeakerGroup* g = venue->speakers->add(groupClasses[i]);
        ASSERT_NE(g, nullptr) << groupClasses[i];
        const bool stack = dynamic_cast<GroundStack*>(g) != nullptr;
        g->setName(groupClasses[i] + " " + std::to_string(i + 1));
        g->setX(0.0);
        g->setY(-36.0 + 4.0 * static_cast<double>(i));
        g->setZ(stack ? 0.0 : 10.0);
        g->setCovStart(stack ? 3.0 : 6.0);
        g->setCovStop(stack ? 25.0 : 50.0);
        g->setManualDesign(false);
        g->autoCalcualteSplayAnglesIfNecessary();
        g->setManualDesign(true);
    }
    ASSERT_EQ(venue->speakers->size(), 19);
    const std::vector<GroupState> before = statesOf(*venue);
    const int confs = venue->patchConfs->size();
    EXPECT_EQ(confs, 19) << "every group has its own configuration";

    const std::string sample = project_test::expectValidatesReopensAndResaves(*this, "all-groups.prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 19);
        EXPECT_EQ(venue->patchConfs->size(), confs);
        const std::vector<GroupState> after = statesOf(*venue);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            before[i].expectSame(after[i]);
    });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_ALL_GROUPS_SAMPLE", false);
}

} // namespace
