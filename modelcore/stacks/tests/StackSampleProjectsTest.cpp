// The sample projects of the eight ground stacks in front of a 3D audience area
// (examples/q4n-stack.prj, q4nm-stack.prj, q4nc-stack.prj, q4nmd-stack.prj, q4nmd-mixed-stack.prj,
// q4ncd-mixed-stack.prj, q4ncd-stack.prj, q4nb-stack.prj): made
// with the model, each must pass the project schema, reopen to the same stack, height and rigging and
// save again byte for byte. Set PLENARO_WRITE_STACK_SAMPLES to a folder to write the samples there.

#include "support/StackVenue.h"

#include "../../arrays/tests/support/ProjectRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using stack_test::StackVenue;

// One row per sample: its name and how its stack is set up after the venue.
struct SampleCase {
    const char* name;
    std::function<void(StackVenue&)> stacks;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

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

class StackSampleProject : public StackVenue, public ::testing::WithParamInterface<SampleCase> {
public:
    // A 3D venue with one 60 x 40 m floor rising 3 m towards the back.
    void build()
    {
        ASSERT_TRUE(project_test::makeSampleVenue(*this, GetParam().name));
        GetParam().stacks(*this);
    }

    struct Rigged {
        std::vector<int> indexes;
        int main;
        int down;
        int level;
        double z;
        double subHeight;
    };

    std::vector<Rigged> rigAll()
    {
        std::vector<Rigged> out;
        for (int i = 0; i < venue->speakers->size(); ++i) {
            auto* s = dynamic_cast<GroundStack*>(venue->speakers->at(i));
            EXPECT_NE(s, nullptr);
            if (s == nullptr)
                continue;
            s->calculateSaftyLavel();
            out.push_back({stack_test::indexes(*s), s->mainRunCabinets(), s->downRunCabinets(), s->getSafetyLavel(),
                           s->getZ(), s->getSubHeight()});
        }
        return out;
    }
};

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

    const std::string sample =
        project_test::expectValidatesReopensAndResaves(*this, std::string(GetParam().name) + ".prj", [&] {
            const std::vector<Rigged> after = rigAll();
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(after[0].indexes, before[0].indexes);
            EXPECT_EQ(after[0].main, before[0].main);
            EXPECT_EQ(after[0].down, before[0].down);
            EXPECT_EQ(after[0].level, before[0].level);
            EXPECT_NEAR(after[0].z, before[0].z, 1e-9);
            EXPECT_EQ(after[0].subHeight, before[0].subHeight);
        });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_STACK_SAMPLES", true);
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
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-')
                c = '_';
        return n;
    });

} // namespace
