// The sample projects of the four mixed flown arrays over a 3D audience area
// (examples/q4nmd-mixed-array.prj, q4nd-mixed-array.prj, q4ncd-mixed-array.prj, q4nbd-mixed-array.prj):
// made with the model, each must pass the project schema, reopen to the same arrays and rigging and
// save again byte for byte. Set PLENARO_WRITE_MIXED_SAMPLES to a folder to write the samples there.

#include "support/MixedArrayVenue.h"

#include "../../arrays/tests/support/ProjectRoundTrip.h"

#include <modelcore/AudienceArea.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using mixed_test::MixedArrayVenue;
using mixed_test::runsOf;
using project_test::place;

// One row per sample: its name and how its array is set up after the venue.
struct SampleCase {
    const char* name;
    std::function<void(MixedArrayVenue&)> arrays;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class MixedSampleProject : public MixedArrayVenue, public ::testing::WithParamInterface<SampleCase> {
public:
    // A 3D venue with one 60 x 40 m floor rising 3 m towards the back.
    void build()
    {
        ASSERT_TRUE(project_test::makeSampleVenue(*this, GetParam().name));
        GetParam().arrays(*this);
    }

    struct Rigged {
        std::vector<int> indexes;
        int main;
        int down;
        int level;
        double tilt;
    };

    std::vector<Rigged> rigAll()
    {
        std::vector<Rigged> out;
        for (int i = 0; i < venue->speakers->size(); ++i) {
            auto* a = dynamic_cast<FlownSpeakerArray*>(venue->speakers->at(i));
            EXPECT_NE(a, nullptr);
            if (a == nullptr)
                continue;
            a->calculateSaftyLavel();
            out.push_back({mixed_test::indexes(*a), runsOf(*a).mainRunCabinets(), runsOf(*a).downRunCabinets(),
                           a->getSafetyLavel(), a->getTilt()});
        }
        return out;
    }
};

// A sample the schema refuses, or one that does not reopen to what was saved, would greet the user
// with an error or different arrays.
TEST_P(MixedSampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    const std::vector<Rigged> before = rigAll();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].level, 1) << "the sample's rigging is safe; tilt " << before[0].tilt;

    const std::string sample =
        project_test::expectValidatesReopensAndResaves(*this, std::string(GetParam().name) + ".prj", [&] {
            const std::vector<Rigged> after = rigAll();
            ASSERT_EQ(after.size(), before.size());
            EXPECT_EQ(after[0].indexes, before[0].indexes);
            EXPECT_EQ(after[0].main, before[0].main);
            EXPECT_EQ(after[0].down, before[0].down);
            EXPECT_EQ(after[0].level, before[0].level);
            EXPECT_NEAR(after[0].tilt, before[0].tilt, 1e-6);
        });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_MIXED_SAMPLES", true);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, MixedSampleProject,
    ::testing::Values(
        // Ten Q4NM over one Q4NMD on the own grid from its rear pick point, through a rear one-point bar,
        // covering from close under it.
        SampleCase{"q4nmd-mixed-array",
                   [](MixedArrayVenue& f) {
                       auto* a = f.add<Q4NMDMixedSpeakerArray>("Q4NMDMixedSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setCabinetsNo(10);
                       a->setDownCabinetsNo(1);
                       a->setGridPosition('r');
                       a->setLiftingBarPosition('r');
                       a->setLiftingBarPickPointsNo(1);
                       a->setUsingLiftingBar(true);
                       place(*a, "Main centre", 0.0, 12.0, 2.0, 55.0);
                   }},
        // Ten Q4N over two Q4ND from the grid's front pick point.
        SampleCase{"q4nd-mixed-array",
                   [](MixedArrayVenue& f) {
                       auto* a = f.add<Q4NDMixedSpeakerArray>("Q4NDMixedSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setCabinetsNo(10);
                       a->setDownCabinetsNo(2);
                       place(*a, "Main left", -8.0, 12.0, 2.0, 60.0);
                   }},
        // Twelve Q4NC over two Q4NCD on the KOVA grid through a rear one-point bar.
        SampleCase{"q4ncd-mixed-array",
                   [](MixedArrayVenue& f) {
                       auto* a = f.add<Q4NCDMixedSpeakerArray>("Q4NCDMixedSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setQ4NCNo(12);
                       a->setQ4NCDNo(2);
                       a->setGridType('c');
                       a->setLiftingBarPosition('r');
                       a->setLiftingBarPickPointsNo(1);
                       a->setUsingLiftingBar(true);
                       place(*a, "Main right", 8.0, 13.0, 1.0, 60.0);
                   }},
        // Ten Orrowin over three Q4ND from the frame's front pick point.
        SampleCase{"q4nbd-mixed-array",
                   [](MixedArrayVenue& f) {
                       auto* a = f.add<Q4NBDMixedSpeakerArray>("Q4NBDMixedSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setCabinetsNo(10);
                       a->setDownCabinetsNo(3);
                       place(*a, "Orrowin main", 0.0, 12.0, 2.0, 60.0);
                   }}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-')
                c = '_';
        return n;
    });

} // namespace
