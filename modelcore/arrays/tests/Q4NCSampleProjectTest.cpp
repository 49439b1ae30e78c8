// The sample project of a Q4NC flown array over a 3D audience area (examples/q4nc-array.prj):
// made with the model, it must pass the project schema, reopen to the same rigging and save again
// byte for byte. Set PLENARO_WRITE_Q4NC_SAMPLE to a file name to write the sample there.

#include "support/Q4NCArrayScene.h"
#include "support/FlownDesign.h"
#include "support/ProjectRoundTrip.h"

#include <modelcore/AudienceArea.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using q4nc_test::Q4NCArrayScene;

class Q4NCSampleProject : public Q4NCArrayScene {
public:
    // A 3D venue with one 60 x 40 m floor rising 3 m towards the back, and a twelve-cabinet array
    // 12 m up in front of it, on the standard grid at its front pick point with a front one-point bar,
    // designed automatically.
    void build()
    {
        venue->changeTo3DProject();
        venue->projectName = "q4nc-array";
        areas().clearAll();
        ASSERT_NE(project_test::addFloor(areas(), 5.0, 60.0, 3.0, -20.0, 40.0), nullptr);
        project_test::removeEveryGroup();
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        ASSERT_NE(array, nullptr);
        array_xml_test::rig(*array, {'n', true, 'f', 1});
        array->setGridPosition('f');
        project_test::place(*array, "Main centre", 0.0, 12.0, 8.0, 62.0);
    }
};

// A sample the schema refuses, or one that does not reopen to what was saved, would greet the
// user with an error or a different array.
TEST_F(Q4NCSampleProject, SampleValidatesReopensAndResavesIdentically)
{
    build();
    if (HasFatalFailure())
        return;
    array->calculateSaftyLavel();
    std::vector<int> designed = indexes();
    const int level = array->getSafetyLavel();
    EXPECT_GT(*std::max_element(designed.begin(), designed.end()), 0);
    EXPECT_GE(level, 1);

    const std::string sample = project_test::expectValidatesReopensAndResaves(*this, "q4nc-array.prj", [&] {
        ASSERT_EQ(venue->speakers->size(), 1);
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(indexes(), designed);
        array->calculateSaftyLavel();
        EXPECT_EQ(array->getSafetyLavel(), level);
    });
    project_test::writeSampleIfAsked(sample, "PLENARO_WRITE_Q4NC_SAMPLE", false);
}

} // namespace
