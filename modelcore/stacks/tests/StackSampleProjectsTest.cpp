// The sample projects of the eight ground stacks in front of a 3D audience area
// (examples/q4n-stack.prj, q4nm-stack.prj, q4nc-stack.prj, q4nmd-stack.prj, q4nmd-mixed-stack.prj,
// q4ncd-mixed-stack.prj, q4ncd-stack.prj, q4nb-stack.prj): made
// with the model, each must pass the project schema, reopen to the same stack, height and rigging and
// save again byte for byte. Set PLENARO_WRITE_STACK_SAMPLES to a folder to write the samples there.

#include "support/StackVenue.h"

#include <SampleProjectFixture.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using stack_test::StackVenue;

using SampleCase = project_test::SampleCase<StackVenue>;

// Placed on the floor at the stage's edge, designed automatically and then frozen: a reopened stack
// in automatic design designs itself again.
void place(GroundStack& s, const char* name, double y, double covStart, double covStop)
{
    s.setName(name);
    s.setX(0.0);
    s.setY(y);
    s.setZ(0.0);
    s.setCovStart(covStart);
    s.setCovStop(covStop);
    s.setManualDesign(false);
    s.autoCalcualteSplayAnglesIfNecessary();
    s.setManualDesign(true);
}

struct Rigged {
    std::vector<int> indexes;
    int main;
    int down;
    int level;
    double z;
    double subHeight;

    static Rigged of(GroundStack& s)
    {
        return {stack_test::indexes(s), s.mainRunCabinets(), s.downRunCabinets(), s.getSafetyLavel(), s.getZ(),
                s.getSubHeight()};
    }
};

using StackSampleProject = project_test::SampleProjectFixture<StackVenue, GroundStack, Rigged>;

// A sample the schema refuses, or one that does not reopen to what was saved (at another height
// among others), would greet the user with an error or different stacks.
TEST_P(StackSampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    const std::vector<Rigged> before = rigAll();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].level, 1) << "the sample's stack stands safely";

    expectReopensAsSaved(before, "PLENARO_WRITE_STACK_SAMPLES", [](const Rigged& was, const Rigged& is, std::size_t) {
        EXPECT_EQ(is.indexes, was.indexes);
        EXPECT_EQ(is.main, was.main);
        EXPECT_EQ(is.down, was.down);
        EXPECT_EQ(is.level, was.level);
        EXPECT_NEAR(is.z, was.z, 1e-9);
        EXPECT_EQ(is.subHeight, was.subHeight);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Samples, StackSampleProject,
    ::testing::Values(
        // Four Q4N on their grid, covering the front half.
        SampleCase{"q4n-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(4);
                       place(*s, "Left stack", -8.0, 3.0, 30.0);
                   }},
        // Three Q4NM on the Q4NC-type grid from its rear pick point.
        SampleCase{"q4nm-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NMStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(3);
                       s->setGridType('c');
                       s->setGridPosition('r');
                       place(*s, "Front fill left", -4.0, 2.0, 15.0);
                   }},
        // Five Q4NC on their grid.
        SampleCase{"q4nc-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NCStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(5);
                       place(*s, "Right stack", 8.0, 3.0, 35.0);
                   }},
        // Two Q4NMD on their own grid, the top one straight.
        SampleCase{"q4nmd-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NMDStack");
                       ASSERT_NE(s, nullptr);
                       place(*s, "Centre fill", 0.0, 1.5, 8.0);
                   }},
        // Three Q4NM over one Q4NMD, raised 0.5 m on a sub-woofer.
        SampleCase{"q4nmd-mixed-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NMDMixedStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(3);
                       s->setSubHeight(0.5);
                       place(*s, "Side fill", 6.0, 2.0, 20.0);
                       EXPECT_DOUBLE_EQ(s->getZ(), 0.5);
                   }},
        // Four Q4NC over the Q4NCD on the KOVA grid.
        SampleCase{"q4ncd-mixed-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NCDMixedStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(4);
                       s->setGridType('c');
                       place(*s, "Left infill", -6.0, 2.0, 30.0);
                   }},
        // Three Q4NCD, the bottom one attenuated, from the grid's rear pick point.
        SampleCase{"q4ncd-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NCDStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(3);
                       s->setGridPosition('r');
                       place(*s, "Centre infill", 0.0, 1.5, 10.0);
                   }},
        // Five Orrowin on the Q4N grid, raised 0.5 m on a sub-woofer.
        SampleCase{"q4nb-stack",
                   [](StackVenue& f) {
                       GroundStack* s = f.add("Q4NBStack");
                       ASSERT_NE(s, nullptr);
                       s->setCabinetsNo(5);
                       s->setSubHeight(0.5);
                       place(*s, "Right stack", 8.0, 3.0, 35.0);
                       EXPECT_DOUBLE_EQ(s->getZ(), 0.5);
                   }}),
    project_test::SampleName());

} // namespace
