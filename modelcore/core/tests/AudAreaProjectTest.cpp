#include "support/AudAreaFixture.h"

#include <modelcore/RethrowableE.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using audarea_test::AudAreaScene;

using AudAreaProject = AudAreaScene;

// The areas of a new 2D project, changed and saved as a project file, come back the same when
// the file is opened, and the file saves again to the same bytes.
TEST_F(AudAreaProject, DefaultAreasSurviveTheProjectFile)
{
    venue->newProject(true);
    ASSERT_EQ(areas().size(), 3);
    rect(1)->setEnabled(false);
    rect(2)->setRotAngle(12.5);
    areas().addComplex();
    poly(3)->addPoint();
    poly(3)->pointAt(1)->setY(-3.75);
    std::vector<point2d> pts{{0.25, 0.5}, {0.75, 0.5}};
    std::string label = "4 kHz";
    Texture* t = makeTexture(4, 1, 7);
    rect(0)->setCurrentSPL(3, t, pts, label, 4, 0);
    std::vector<unsigned> colours;
    for (int i = 0; i < areas().size(); ++i)
        colours.push_back(areas().at(i)->getColor());

    const std::string file = path("venue.prj");
    venue->saveProjectToFile(file);
    venue->newProject(true);
    venue->loadProjectFormFile(file);

    ASSERT_EQ(areas().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(areas().at(i)->getColor(), colours[static_cast<std::size_t>(i)]) << "area " << i;
    EXPECT_EQ(rect(0)->getLength(), 60.0);
    EXPECT_FALSE(rect(1)->getEnabled());
    EXPECT_EQ(rect(2)->getRotAngle(), 12.5);
    EXPECT_EQ(rect(2)->getZ(), 8.0);
    ASSERT_NE(poly(3), nullptr);
    EXPECT_EQ(poly(3)->pointsSize(), 2);
    EXPECT_EQ(poly(3)->pointAt(1)->getY(), -3.75);
    ASSERT_TRUE(rect(0)->currentSPL[3].isSet());
    EXPECT_EQ(rect(0)->currentSPL[3].texture->data[15], static_cast<char>(22));

    const std::string again = path("again.prj");
    venue->saveProjectToFile(again);
    EXPECT_EQ(readText(file), readText(again));
}

// A 3D project writes no enabled state, and its areas reopen enabled.
TEST_F(AudAreaProject, ThreeDProjectAreasReopen)
{
    venue->newProject(true);
    venue->changeTo3DProject();
    ASSERT_FALSE(venue->is2D);
    const int n = areas().size();
    const std::string file = path("room.prj");
    venue->saveProjectToFile(file);
    const std::string text = readText(file);
    const std::size_t begin = text.find("<AudAreas");
    const std::size_t end = text.find("</AudAreas>");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(text.substr(begin, end - begin).find("Enabled="), std::string::npos);
    venue->loadProjectFormFile(file);
    EXPECT_FALSE(venue->is2D);
    ASSERT_EQ(areas().size(), n);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(areas().at(i)->getEnabled());
}

// A project whose result texture asks for two billion by two billion pixels is refused with a
// message naming the element and the attribute, and the venue is a new 2D project again.
TEST_F(AudAreaProject, HugeTextureFailsTheProjectLoad)
{
    venue->newProject(true);
    std::vector<point2d> pts{{0, 0}};
    std::string label = "1 kHz";
    rect(0)->setCurrentSPL(0, makeTexture(1, 1), pts, label, 4, 0);
    const std::string file = path("huge.prj");
    venue->saveProjectToFile(file);
    std::string text = readText(file);
    const std::size_t at = text.find("Width=\"1\" Height=\"1\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 20, "Width=\"2000000000\" Height=\"2000000000\"");
    writeText(file, text);
    try {
        venue->loadProjectFormFile(file);
        ADD_FAILURE() << "loaded";
    } catch (const RethrowableE& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("SPLGraphTexture"), std::string::npos) << what;
        EXPECT_NE(what.find("Height"), std::string::npos) << what;
    }
    EXPECT_EQ(areas().size(), 3) << "back to the default areas";
    EXPECT_FALSE(rect(0)->currentSPL[0].isSet());
}

// An ear height beyond any venue in a project file fails the load with a message naming the
// attribute, and is neither kept nor saved again; one within the bound opens, and saved it opens
// the same.
// Guards 1.7e308 being taken, saved again, and refused only later by a calculation that could not
// say where it came from.
TEST_F(AudAreaProject, EarHeightsBeyondAnyVenueFailTheProjectLoad)
{
    venue->newProject(true);
    const std::string file = path("ears.prj");
    venue->saveProjectToFile(file);
    const std::string text = readText(file);
    struct Case {
        const char* attribute;
        const char* value;
        bool opens;
        double taken; // the height in use after opening
    };
    const Case cases[] = {
        {"StandingEarHeight", "1.7e308", false, 0}, {"SittingEarHeight", "-1.7e308", false, 0},
        {"StandingEarHeight", "100000.5", false, 0}, {"SittingEarHeight", "-200000", false, 0},
        {"StandingEarHeight", "100000", true, 100000}, {"SittingEarHeight", "-0.5", true, -0.5},
        // Beyond any double, so not read at all: as for an older file without it, the new
        // project's height stays.
        {"StandingEarHeight", "1.8e308", true, 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        const std::string from = std::string(c.attribute) + "=\"" +
                                 (std::string(c.attribute) == "StandingEarHeight" ? "1.8" : "1.4") + "\"";
        std::string edited = text;
        const std::size_t at = edited.find(from);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, from.size(), std::string(c.attribute) + "=\"" + c.value + "\"");
        writeText(file, edited);
        venue->newProject(true);
        if (!c.opens) {
            try {
                venue->loadProjectFormFile(file);
                ADD_FAILURE() << "loaded";
            } catch (const RethrowableE& e) {
                EXPECT_EQ(std::string(e.what()), std::string("The attribute \"") + c.attribute +
                                                     "\" of element \"AudAreas\" must be a height within 100 km.");
            }
            EXPECT_EQ(AudienceArea::standingEarHeight, 1.8) << "the new project's heights";
            EXPECT_EQ(AudienceArea::sittingEarHeight, 1.4);
            continue;
        }
        const double expected = c.taken;
        const double& height = std::string(c.attribute) == "StandingEarHeight" ? AudienceArea::standingEarHeight
                                                                                : AudienceArea::sittingEarHeight;
        venue->loadProjectFormFile(file);
        EXPECT_EQ(height, expected);
        // Saved and opened again, it is the same.
        const std::string again = path("ears-again.prj");
        venue->saveProjectToFile(again);
        venue->newProject(true);
        venue->loadProjectFormFile(again);
        EXPECT_EQ(height, expected);
    }
}

} // namespace
