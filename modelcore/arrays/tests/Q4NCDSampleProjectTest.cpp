// The sample project of a Q4NCD down-fill array over a 3D audience area (examples/q4ncd-array.prj):
// made with the model, it must pass the project schema, reopen to the same design and rigging and
// save again byte for byte. Set PLENARO_WRITE_Q4NCD_SAMPLE to a file name to write the sample there.

#include "support/Q4NCArrayFixture.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/Q4NCDSpeakerArray.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
        areas().addSimple(1.0, 0.0, 30.0, 0.0);
        AudienceArea* floor = areas().selected;
        ASSERT_NE(floor, nullptr);
        floor->setY(-10.0);
        floor->setWidth(20.0);
        while (venue->speakers->size() > 0) {
            venue->speakers->selected = venue->speakers->at(0);
            venue->speakers->remove();
        }
        array = addArray();
        ASSERT_NE(array, nullptr);
        array->setName("Front fill");
        array->setManualDesign(true);
        array->setCabinetsNo(4);
        std::vector<int> idx = {22, 0, 0, 2};
        array->setAllSplayAng(idx);
        array->setX(0.0);
        array->setY(0.0);
        array->setZ(7.0);
        array->setCovStart(2.0);
        array->setCovStop(14.0);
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

    const std::string first = path("q4ncd-array.prj");
    venue->saveProjectToFile(first);
    venue_test::SchemaCheck schema;
    ASSERT_TRUE(schema.loaded());
    EXPECT_EQ(schema.problems(first), "");

    venue->loadProjectFormFile(first);
    ASSERT_EQ(venue->speakers->size(), 1);
    array = dynamic_cast<Q4NCDSpeakerArray*>(venue->speakers->at(0));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(indexes(*array), designed);
    EXPECT_NEAR(array->getTilt(), tilt, 1e-9);
    EXPECT_TRUE(array->getAutoAttenuation());
    array->calculateSaftyLavel();
    EXPECT_EQ(array->getSafetyLavel(), level);
    const std::string second = path("resaved.prj");
    venue->saveProjectToFile(second);
    EXPECT_EQ(readText(second), readText(first));

    if (const char* out = std::getenv("PLENARO_WRITE_Q4NCD_SAMPLE"); out != nullptr && *out != '\0')
        std::filesystem::copy_file(first, out, std::filesystem::copy_options::overwrite_existing);
}

} // namespace
