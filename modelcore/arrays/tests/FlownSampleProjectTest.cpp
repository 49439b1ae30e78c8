// The sample projects of the plain flown arrays (examples/<type>-array.prj), made with the model:
// each must pass the project schema, reopen to the same design and rigging and save again byte for
// byte. Set PLENARO_WRITE_FLOWN_SAMPLES to a folder to write the samples there.

#include "support/FlownArrayScene.h"
#include "support/ProjectRoundTrip.h"

#include <modelcore/Q4NBSpeakerArray.h>
#include <modelcore/Q4NSpeakerArray.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using flown_test::FlownArrayScene;

struct SampleRow {
    // The file name without ".prj", also the project's name.
    const char* file;
    const char* arrayClass;
    // The venue and the array as the sample holds them, designed automatically.
    std::function<void(Venue&, FlownSpeakerArray&)> build;
};

// A 3D venue with a 60 x 40 m floor rising 3 m towards the back, the array 11 m up in front of it.
void q4nSample(Venue& v, FlownSpeakerArray& a)
{
    project_test::addFloor(*v.audAreas, 5.0, 60.0, 3.0, -20.0, 40.0);
    a.setName("Main left");
    a.setY(-6.0);
    a.setZ(11.0);
    a.setCovStart(6.0);
    a.setCovStop(60.0);
}

// The 2D default venue's three sections under a sixteen-cabinet array 14 m up.
void q4nbSample(Venue& v, FlownSpeakerArray& a)
{
    v.create2dDefObjects();
    a.setName("Orrowin main");
    a.setZ(14.0);
    a.setCovStart(7.0);
    a.setCovStop(95.0);
    a.setCabinetsNo(16);
}

const SampleRow samples[] = {
    {"q4n-array", "Q4NSpeakerArray", q4nSample},
    {"q4nb-array", "Q4NBSpeakerArray", q4nbSample},
};

class FlownSample : public FlownArrayScene, public ::testing::WithParamInterface<SampleRow> {
public:
    std::string arrayClass() const override { return GetParam().arrayClass; }
};

TEST_P(FlownSample, SampleValidatesReopensAndResavesIdentically)
{
    const SampleRow& s = GetParam();
    const bool threeD = std::string(s.file) == "q4n-array";
    withoutDefaultGroups();
    areas().clearAll();
    if (threeD)
        venue->changeTo3DProject();
    venue->projectName = s.file;
    array = addArray();
    ASSERT_NE(array, nullptr);
    s.build(*venue, *array);
    // The default 2D objects bring an array of their own; the sample holds only its own.
    while (venue->speakers->size() > 1) {
        venue->speakers->selected = venue->speakers->at(1);
        venue->speakers->remove();
    }
    project_test::designAndFreeze(*array);
    array->calculateSaftyLavel();
    const std::vector<int> designed = indexes(*array);
    const int level = array->getSafetyLavel();
    EXPECT_GT(*std::max_element(designed.begin(), designed.end()), 0) << "the design opened the array";

    const std::string sample = project_test::expectValidatesReopensAndResaves(*this, std::string(s.file) + ".prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 1);
        array = dynamic_cast<FlownSpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->getClassType(), s.arrayClass);
        EXPECT_EQ(indexes(*array), designed);
        array->calculateSaftyLavel();
        EXPECT_EQ(array->getSafetyLavel(), level);
    });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_FLOWN_SAMPLES", true);
}

INSTANTIATE_TEST_SUITE_P(Samples, FlownSample, ::testing::ValuesIn(samples),
                         [](const auto& info) { return std::string(info.param.arrayClass); });

} // namespace
