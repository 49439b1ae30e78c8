// The sample projects of the Q4NM pair, the Q4NMD and the Q4ND flown arrays over a 3D audience
// area (examples/q4nm-array.prj, q4nmd-array.prj, q4nd-array.prj): made with the model, each must
// pass the project schema, reopen to the same arrays and rigging and save again byte for byte.
// Set PLENARO_WRITE_FAMILY_SAMPLES to a folder to write the samples there.

#include "support/FamilyArrayVenue.h"
#include "support/ProjectRoundTrip.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Q4NDSpeakerArray.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;

// One row per sample: its name and how its arrays are set up after the venue.
struct SampleCase {
    const char* name;
    std::function<void(FamilyArrayVenue&)> arrays;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

using project_test::place;

class FamilySampleProject : public FamilyArrayVenue, public ::testing::WithParamInterface<SampleCase> {
public:
    // A 3D venue with one 60 x 40 m floor rising 3 m towards the back.
    void build()
    {
        ASSERT_TRUE(project_test::makeSampleVenue(*this, GetParam().name));
        GetParam().arrays(*this);
    }

    struct Rigged {
        std::vector<int> indexes;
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
            out.push_back({indexes(*a), a->getSafetyLavel(), a->getTilt()});
        }
        return out;
    }
};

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

    const std::string sample =
        project_test::expectValidatesReopensAndResaves(*this, std::string(GetParam().name) + ".prj", [&] {
            const std::vector<Rigged> after = rigAll();
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i].indexes, before[i].indexes) << i;
                EXPECT_EQ(after[i].level, before[i].level) << i;
                EXPECT_NEAR(after[i].tilt, before[i].tilt, 1e-6) << i;
            }
        });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_FAMILY_SAMPLES", true);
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
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == '-')
                c = '_';
        return n;
    });

} // namespace
