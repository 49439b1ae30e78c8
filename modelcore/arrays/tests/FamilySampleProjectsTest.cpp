// The sample projects of the Q4NM pair, the Q4NMD and the Q4ND flown arrays over a 3D audience
// area (examples/q4nm-array.prj, q4nmd-array.prj, q4nd-array.prj): made with the model, each must
// pass the project schema, reopen to the same arrays and rigging and save again byte for byte.
// Set PLENARO_WRITE_FAMILY_SAMPLES to a folder to write the samples there.

#include "support/FamilyArrayVenue.h"
#include "support/SampleProjectFixture.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;
using project_test::place;
using SampleCase = project_test::SampleCase<FamilyArrayVenue>;

struct Rigged {
    std::vector<int> indexes;
    int level;
    double tilt;

    static Rigged of(FlownSpeakerArray& a)
    {
        return {FamilyArrayVenue::indexes(a), a.getSafetyLavel(), a.getTilt()};
    }
};

using FamilySampleProject = project_test::SampleProjectFixture<FamilyArrayVenue, FlownSpeakerArray, Rigged>;

// A sample the schema refuses, or one that does not reopen to what was saved, would greet the user
// with an error or different arrays.
TEST_P(FamilySampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    const std::vector<Rigged> before = rigAll();
    ASSERT_FALSE(before.empty());
    for (const Rigged& r : before)
        EXPECT_EQ(r.level, 1) << "the sample's rigging is safe";

    expectReopensAsSaved(before, "PLENARO_WRITE_FAMILY_SAMPLES",
                         [](const Rigged& was, const Rigged& is, std::size_t i) {
                             EXPECT_EQ(is.indexes, was.indexes) << i;
                             EXPECT_EQ(is.level, was.level) << i;
                             EXPECT_NEAR(is.tilt, was.tilt, 1e-6) << i;
                         });
}

INSTANTIATE_TEST_SUITE_P(
    Samples, FamilySampleProject,
    ::testing::Values(
        // Two four-cabinet Q4NM side hangs sharing one rack: the left one on its own grid with a
        // rear one-point bar, the right one its partner on the KOVA grid.
        SampleCase{"q4nm-array",
                   [](FamilyArrayVenue& f) {
                       auto* left = f.add<PairedFlownSpeakerArray>("Q4NMSpeakerArray");
                       ASSERT_NE(left, nullptr);
                       left->setCabinetsNo(4);
                       left->setGridType('n');
                       left->setGridPosition('f');
                       left->setLiftingBarPosition('r');
                       left->setLiftingBarPickPointsNo(1);
                       left->setUsingLiftingBar(true);
                       place(*left, "Side left", -8.0, 9.0, 6.0, 30.0);
                       auto* right = left->addPartner();
                       ASSERT_NE(right, nullptr);
                       right->setCabinetsNo(4);
                       right->setGridType('c');
                       right->setGridPosition('r');
                       place(*right, "Side right", 8.0, 9.0, 6.0, 30.0);
                   }},
        // A three-cabinet Q4NMD down-fill on the low-cost frame, aimed by its tilt.
        SampleCase{"q4nmd-array",
                   [](FamilyArrayVenue& f) {
                       auto* a = f.add<LiftingBarFlownArray>("Q4NMDSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setCabinetsNo(3);
                       a->setGridType('l');
                       place(*a, "Down fill", 0.0, 7.0, 4.0, 20.0);
                   }},
        // A three-cabinet Q4ND down-fill hung from the rear pick point, aimed by its tilt.
        SampleCase{"q4nd-array",
                   [](FamilyArrayVenue& f) {
                       auto* a = f.add<Q4NDSpeakerArray>("Q4NDSpeakerArray");
                       ASSERT_NE(a, nullptr);
                       a->setGridPosition('r');
                       place(*a, "Front fill", 0.0, 6.0, 3.0, 15.0);
                   }}),
    project_test::SampleName());

} // namespace
