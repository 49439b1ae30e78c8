#include "support/VenueFixture.h"

#include <modelcore/GridAndStage.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using venue_test::VenueScene;

class GridVenue : public VenueScene {};

// A project file whose audience area lies absurdly far away must open to a finished grid of bounded
// size: the extent comes from the file's coordinates, and the grid loops used to run for ever on them.
TEST_F(GridVenue, FarAwayAreaInFileOpensToBoundedGrid)
{
    const std::string file = path("far.prj");
    venue->saveProjectToFile(file);
    std::string text = readText(file);
    text = std::regex_replace(text, std::regex("XCoord=\"[^\"]*\""), "XCoord=\"1e300\"",
                              std::regex_constants::format_first_only);
    text = std::regex_replace(text, std::regex("Length=\"[^\"]*\""), "Length=\"1.7e308\"",
                              std::regex_constants::format_first_only);
    writeText(file, text);

    venue->loadProjectFormFile(file);

    GridAndStage& grid = *venue->gridAndStage;
    EXPECT_EQ(grid.xEnd, GridAndStage::maxExtent);
    EXPECT_LE(grid.getVenueXSize(), 2 * GridAndStage::maxExtent);
    EXPECT_LE(grid.getVenueYSize(), 2 * GridAndStage::maxExtent);
    EXPECT_LE(grid.xLabels->count, GridAndStage::maxSpacingsPerDirection + 1);
    EXPECT_LE(grid.yLabels->count, GridAndStage::maxSpacingsPerDirection + 1);
    EXPECT_EQ(static_cast<int>(grid.labelTextures.size()), grid.xLabels->count + grid.yLabels->count + 3);
}

// A venue's own grid follows its audience areas and is drawn in the scene.
TEST_F(GridVenue, GridFollowsAudienceAreas)
{
    GridAndStage& grid = *venue->gridAndStage;
    ASSERT_NE(grid.gridObject, nullptr);
    EXPECT_GT(grid.xLabels->count, 0);
    EXPECT_EQ(grid.getVenueXStart(), 0.0);
    EXPECT_GE(grid.getVenueXSize(), 2.0);
}

} // namespace
