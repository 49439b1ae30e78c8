// The sample project of a Q4NCD down-fill array over a 3D audience area (examples/q4ncd-array.prj):
// made with the model, it must pass the project schema, reopen to the same design and rigging and
// save again byte for byte. Set PLENARO_WRITE_Q4NCD_SAMPLE to a file name to write the sample there.

#include "support/Q4NCArrayFixture.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/Q4NCDSpeakerArray.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Q4NCDSampleProject : public q4nc_array_test::FlownArrayVenue<Q4NCDSpeakerArray> {
public:
    // A 3D venue with one 30 x 20 m floor in front of a four-cabinet down-fill 7 m up, on the
    // standard grid at its front pick point with a front one-point bar, aimed automatically.
    void build()
    {
        venue->newProject(false);
        venue->changeTo3DProject();
        venue->projectName = "q4ncd-array";
        areas().clearAll();
        ASSERT_NE(project_test::addFloor(areas(), 1.0, 30.0, 0.0, -10.0, 20.0), nullptr);
        project_test::removeEveryGroup();
        array = addArray();
        ASSERT_NE(array, nullptr);
        array->setManualDesign(true);
        array->setCabinetsNo(4);
        std::vector<int> idx = {22, 0, 0, 2};
        array->setAllSplayAng(idx);
        array_xml_test::rig(*array, {'n', true, 'f', 1});
        array->setGridPosition('f');
        project_test::place(*array, "Front fill", 0.0, 7.0, 2.0, 14.0);
    }
};

// A sample the schema refuses, or one that does not reopen to what was saved, would greet the
// user with an error or a different array.
TEST_F(Q4NCDSampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    array->calculateSaftyLavel();
    const std::vector<int> designed = indexes(*array);
    const double tilt = array->getTilt();
    const int level = array->getSafetyLavel();
    EXPECT_LT(tilt, -3.0) << "aimed down at the front rows";
    EXPECT_GE(level, 1);

    const std::string sample = project_test::expectValidatesReopensAndResaves(*this, "q4ncd-array.prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 1);
        array = dynamic_cast<Q4NCDSpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(indexes(*array), designed);
        EXPECT_NEAR(array->getTilt(), tilt, 1e-9);
        EXPECT_TRUE(array->getAutoAttenuation());
        array->calculateSaftyLavel();
        EXPECT_EQ(array->getSafetyLavel(), level);
    });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_Q4NCD_SAMPLE", false);
}

} // namespace
