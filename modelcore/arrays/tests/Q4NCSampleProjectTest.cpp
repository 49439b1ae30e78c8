// The sample project of a Q4NC flown array over a 3D audience area (examples/q4nc-array.prj):
// made with the model, it must pass the project schema, reopen to the same rigging and save again
// byte for byte. Set PLENARO_WRITE_Q4NC_SAMPLE to a file name to write the sample there.

#include "support/Q4NCArrayScene.h"

#include <modelcore/AudienceArea.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
        areas().addSimple(5.0, 0.0, 60.0, 3.0);
        AudienceArea* floor = areas().selected;
        ASSERT_NE(floor, nullptr);
        floor->setY(-20.0);
        floor->setWidth(40.0);
        while (venue->speakers->size() > 0) {
            venue->speakers->selected = venue->speakers->at(0);
            venue->speakers->remove();
        }
        array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->add("Q4NCSpeakerArray"));
        ASSERT_NE(array, nullptr);
        array->setName("Main centre");
        array->setX(0.0);
        array->setY(0.0);
        array->setZ(12.0);
        array->setCovStart(8.0);
        array->setCovStop(62.0);
        array->setGridType('n');
        array->setGridPosition('f');
        array->setLiftingBarPosition('f');
        array->setLiftingBarPickPointsNo(1);
        array->setUsingLiftingBar(true);
        array->setManualDesign(false);
        array->autoCalcualteSplayAnglesIfNecessary();
        // Frozen as designed: a reopened array in automatic design aims itself again.
        array->setManualDesign(true);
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

    const std::string first = path("q4nc-array.prj");
    venue->saveProjectToFile(first);
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(first), "");

    venue->loadProjectFormFile(first);
    ASSERT_EQ(venue->speakers->size(), 1);
    array = dynamic_cast<Q4NCSpeakerArray*>(venue->speakers->at(0));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(indexes(), designed);
    array->calculateSaftyLavel();
    EXPECT_EQ(array->getSafetyLavel(), level);
    const std::string second = path("resaved.prj");
    venue->saveProjectToFile(second);
    EXPECT_EQ(readText(second), readText(first));

    if (const char* out = std::getenv("PLENARO_WRITE_Q4NC_SAMPLE"); out != nullptr && *out != '\0')
        std::filesystem::copy_file(first, out, std::filesystem::copy_options::overwrite_existing);
}

} // namespace
