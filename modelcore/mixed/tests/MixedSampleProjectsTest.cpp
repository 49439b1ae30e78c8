// The sample projects of the four mixed flown arrays over a 3D audience area
// (examples/q4nmd-mixed-array.prj, q4nd-mixed-array.prj, q4ncd-mixed-array.prj, q4nbd-mixed-array.prj):
// made with the model, each must pass the project schema, reopen to the same arrays and rigging and
// save again byte for byte. Set PLENARO_WRITE_MIXED_SAMPLES to a folder to write the samples there.

#include "support/MixedArrayVenue.h"

#include <SampleProjectFixture.h>

#include <modelcore/AudienceArea.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using mixed_test::MixedArrayVenue;
using mixed_test::runsOf;
using project_test::place;

using SampleCase = project_test::SampleCase<MixedArrayVenue>;

struct Rigged {
    std::vector<int> indexes;
    int main;
    int down;
    int level;
    double tilt;

    static Rigged of(FlownSpeakerArray& a)
    {
        return {mixed_test::indexes(a), runsOf(a).mainRunCabinets(), runsOf(a).downRunCabinets(), a.getSafetyLavel(),
                a.getTilt()};
    }
};

using MixedSampleProject = project_test::SampleProjectFixture<MixedArrayVenue, FlownSpeakerArray, Rigged>;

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

    expectReopensAsSaved(before, "PLENARO_WRITE_MIXED_SAMPLES", [](const Rigged& was, const Rigged& is, std::size_t) {
        EXPECT_EQ(is.indexes, was.indexes);
        EXPECT_EQ(is.main, was.main);
        EXPECT_EQ(is.down, was.down);
        EXPECT_EQ(is.level, was.level);
        EXPECT_NEAR(is.tilt, was.tilt, 1e-6);
    });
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
    project_test::SampleName());

} // namespace
