#include "support/VenueFixture.h"

#include <modelcore/GridAndStage.h>
#include <modelcore/RethrowableE.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using venue_test::VenueScene;

class GridVenue : public VenueScene {};

// A project file whose audience area lies absurdly far away is refused, and leaves a finished grid of
// bounded size; one whose area reaches the end of the distance range opens to such a grid. The extent
// comes from the file's coordinates, and the grid loops used to run for ever on them.
TEST_F(GridVenue, FarAwayAreaInFileOpensToBoundedGrid)
{
    const std::string file = path("far.prj");
    venue->saveProjectToFile(file);
    const std::string text = readText(file);
    const auto withArea = [&text](const char* x, const char* length) {
        std::string far = std::regex_replace(text, std::regex("XCoord=\"[^\"]*\""), std::string("XCoord=\"") + x + "\"",
                                             std::regex_constants::format_first_only);
        return std::regex_replace(far, std::regex("Length=\"[^\"]*\""), std::string("Length=\"") + length + "\"",
                                  std::regex_constants::format_first_only);
    };
    writeText(file, withArea("1e300", "1.7e308"));
    EXPECT_THROW(venue->loadProjectFormFile(file), RethrowableE);
    EXPECT_LE(venue->gridAndStage->getVenueXSize(), 2 * GridAndStage::maxExtent);

    writeText(file, withArea("0", "100000"));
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
