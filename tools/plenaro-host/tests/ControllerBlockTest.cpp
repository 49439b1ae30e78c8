#include "support/HostScene.h"

#include "commands/ControllerBlock.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

class ControllerBlockTest : public HostScene {
protected:
    ControllerBlockTest() : HostScene("plenaro-ctrl-block-") {}

    void open(const std::string& sample)
    {
        system = std::make_unique<HostSystem>();
        system->openProject(std::string(PLENARO_EXAMPLES_DIR) + "/" + sample);
    }
};

// The block of the user's third controller is what the controller page prints of it: its title,
// six channels numbered 1 to 6 with their state, gain and trim, the disc of the one channel that
// feeds an amplifier coloured, five filter blocks each, and the PNG the block's size.
TEST_F(ControllerBlockTest, ThirdControllerOfTheUserSampleAsPrinted)
{
    open("q4nd-mixed-user-patch.prj");
    const std::string png = (dir / "controller-3.png").string();
    const ControllerBlockReport r = controllerBlock(1, 3, png);
    EXPECT_EQ(r.patchConfClass, "Q4NDMixedArrayPatchConf");
    EXPECT_EQ(r.block.classType, "Q4NDMixedArrayControllerPrnWdg");
    EXPECT_EQ(r.block.title, "Controller 3");
    ASSERT_EQ(r.block.channels.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const hardcopy::PrintedChannelBlock& c = r.block.channels[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(c.title, "Channel " + std::to_string(k + 1));
        ASSERT_EQ(c.rows.size(), 3u);
        EXPECT_EQ(c.rows[1].label, "Gain:");
        EXPECT_EQ(c.rows[2].label, "Gain trim:");
        ASSERT_EQ(c.filters.size(), 5u);
        EXPECT_EQ(c.filters[4].title, "PEQS or Shelf 5");
        // Only channel 2 feeds an amplifier (the last one).
        if (k == 1)
            EXPECT_NE(c.discColour, clWhite);
        else
            EXPECT_EQ(c.discColour, clWhite);
    }
    const hardcopy::PrintedChannelBlock& third = r.block.channels[2];
    EXPECT_EQ(third.rows[0].label, "Enabled");
    EXPECT_EQ(third.rows[1].value, "-9.8");
    EXPECT_EQ(third.rows[2].value, "0.5");
    ASSERT_EQ(third.filters[2].rows.size(), 4u);
    EXPECT_EQ(third.filters[2].rows[0].label, "Enabled");
    EXPECT_EQ(third.filters[2].rows[3].value, "-1.5");

    ASSERT_EQ(r.png, png);
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), r.block.width + 1);
    EXPECT_EQ(cairo_image_surface_get_height(s), r.block.height + 1);
    cairo_surface_destroy(s);

    std::ostringstream json;
    printControllerBlockJson(r, json);
    for (const char* part : {"\"controller\": 3", "\"title\": \"Controller 3\"", "{\"title\": \"Channel 1\", \"rows\": [",
                             "\"filters\": [{\"title\": \"PEQS or Shelf 1\", \"rows\": [{\"label\": \"Disabled\"",
                             "\"disc\": \"white\""})
        EXPECT_NE(json.str().find(part), std::string::npos) << part << " in\n" << json.str();
}

// A class without a controller block prints nothing and writes no picture; numbers naming nothing
// are refused with the count the project has.
TEST_F(ControllerBlockTest, UnboundClassAndNumbersNamingNothing)
{
    open("all-groups.prj");
    const ControllerBlockReport r = controllerBlock(8, 1, (dir / "never.png").string());
    EXPECT_EQ(r.patchConfClass, "Q4NCDArrayPatchConf");
    EXPECT_TRUE(r.block.classType.empty());
    EXPECT_EQ(r.block.width, 0);
    EXPECT_TRUE(r.png.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));
    std::ostringstream json;
    printControllerBlockJson(r, json);
    EXPECT_NE(json.str().find("\"png\": null"), std::string::npos) << json.str();

    try {
        controllerBlock(20, 1, (dir / "never.png").string());
        ADD_FAILURE() << "configuration 20 accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "there is no patch configuration 20 (the project has 19)");
    }
    EXPECT_THROW(controllerBlock(1, 2, (dir / "never.png").string()), std::runtime_error);
    EXPECT_THROW(controllerBlock(0, 1, (dir / "never.png").string()), std::runtime_error);
}

} // namespace
