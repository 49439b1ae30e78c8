#pragma once
// What every project-file round trip does with the venue it built: the project saved, checked
// against the schema, reopened, saved again byte for byte; for the sample projects the automatic
// design frozen first and the file copied out when an environment variable asks for it.

#include <VenueFixture.h>

#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace project_test {

// Designed automatically and then frozen: a reopened array in automatic design aims itself again.
inline void designAndFreeze(FlownSpeakerArray& a)
{
    a.setManualDesign(false);
    a.autoCalcualteSplayAnglesIfNecessary();
    a.setManualDesign(true);
}

// Every speaker group removed as the user does it (selected, then removed), configurations along.
inline void removeEveryGroup()
{
    while (venue->speakers->size() > 0) {
        venue->speakers->selected = venue->speakers->at(0);
        venue->speakers->remove();
    }
}

// Placed at x 0, then designed automatically and frozen.
inline void place(FlownSpeakerArray& a, const char* name, double y, double z, double covStart, double covStop)
{
    a.setName(name);
    a.setX(0.0);
    a.setY(y);
    a.setZ(z);
    a.setCovStart(covStart);
    a.setCovStop(covStop);
    designAndFreeze(a);
}

// A floor `length` m deep from x, rising by `rise`, `width` m wide from y; the selected area.
inline AudienceArea* addFloor(AudAreas& areas, double x, double length, double rise, double y, double width)
{
    areas.addSimple(x, 0.0, length, rise);
    AudienceArea* floor = areas.selected;
    EXPECT_NE(floor, nullptr);
    if (floor != nullptr) {
        floor->setY(y);
        floor->setWidth(width);
    }
    return floor;
}

// The sample projects' venue: a new 3D project named `name`, emptied, with one 60 x 40 m floor
// rising 3 m towards the back; false when the floor could not be made.
inline bool makeSampleVenue(venue_test::VenueScene& scene, const char* name)
{
    venue->changeTo3DProject();
    venue->projectName = name;
    scene.emptyVenue();
    return addFloor(scene.areas(), 5.0, 60.0, 3.0, -20.0, 40.0) != nullptr;
}

// Saves the venue's project as `file` in the test's folder, which the schema must accept; reopens
// it, lets `reopened` check what came back, saves it again and wants the same bytes. Gives the
// saved file's path.
inline std::string expectValidatesReopensAndResaves(venue_test::VenueScene& scene, const std::string& file,
                                                    const std::function<void()>& reopened)
{
    const std::string first = scene.path(file);
    venue->saveProjectToFile(first);
    venue_test::SchemaCheck schema;
    EXPECT_TRUE(schema.loaded());
    if (!schema.loaded())
        return first;
    EXPECT_EQ(schema.problems(first), "");

    venue->loadProjectFormFile(first);
    reopened();
    if (::testing::Test::HasFatalFailure())
        return first;
    const std::string second = scene.path("resaved.prj");
    venue->saveProjectToFile(second);
    EXPECT_EQ(venue_test::VenueScene::readText(second), venue_test::VenueScene::readText(first));
    return first;
}

// Copies the sample to where the environment variable `variable` points: that file, or with
// `intoFolder` that folder under the sample's own name.
inline void writeSampleIfAsked(const std::string& sample, const char* variable, bool intoFolder)
{
    const char* out = std::getenv(variable);
    if (out == nullptr || *out == '\0')
        return;
    const std::filesystem::path to =
        intoFolder ? std::filesystem::path(out) / std::filesystem::path(sample).filename() : std::filesystem::path(out);
    std::filesystem::copy_file(sample, to, std::filesystem::copy_options::overwrite_existing);
}

} // namespace project_test
