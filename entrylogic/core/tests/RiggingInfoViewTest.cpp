/*
 * Drives the rigging info view of a started system and checks which views it holds, what it draws
 * and what it reports. Its views are kept by speaker class name, and those of one side share a
 * context that owns the bitmap they draw into. A resize sets the sizes and bitmaps, a repaint
 * picks the views for the selected group, and getBuffers hands the bitmaps out. Drawing is judged
 * by counting pixels that are not white.
 */
#include "support/SystemFixture.h"

#include <entrylogic/RiggingInfoView.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <cstdint>

namespace entry_test {
namespace {

class RiggingInfoViewTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        start();
        venue->newProject(false);
        // Cleared last, so that nothing recorded during the set-up counts in a test.
        recorder.clear();
    }
    RiggingInfoView& rv() { return *msv().riggingInfoView; }

    // Reads four bytes a pixel and counts the pixel once if one of the first three is not 255; the
    // fourth is ignored. The bitmap must not be null.
    static int inkedPixels(TBitmap* b)
    {
        int n = 0;
        for (int row = 0; row < b->Height(); ++row) {
            const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(row));
            for (int x = 0; x < b->Width(); ++x)
                n += p[4 * x] != 255 || p[4 * x + 1] != 255 || p[4 * x + 2] != 255;
        }
        return n;
    }
};

TEST_F(RiggingInfoViewTest, MakesEveryViewOnceOnItsContext)
{
    EXPECT_EQ(rv().gridViews.size(), 19u);
    EXPECT_EQ(rv().sideViews.size(), 19u);
    for (auto& [name, view] : rv().gridViews) {
        EXPECT_EQ(view->getViewTarget(), name);
        EXPECT_EQ(view->getContext(), &rv().gridContext);
    }
    for (auto& [name, view] : rv().sideViews) {
        EXPECT_EQ(view->getViewTarget(), name);
        EXPECT_EQ(view->getContext(), &rv().sideContext);
    }
    TBitmap* grid = rv().gridContext.bitmap;
    TBitmap* side = grid;
    // No resize has come yet, so both pointers must be overwritten with null.
    rv().getBuffers(grid, side);
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(side, nullptr);
}

TEST_F(RiggingInfoViewTest, ResizeGivesEachHalfTheWidthRefreshesAndDraws)
{
    venue->speakers->add("Q4NCSpeakerArray");
    recorder.clear();
    // The odd width shows the rounding: 801 / 2 gives 400 for each half, and the side half starts
    // at 400. The second number of both places is the height, 300, not 0.
    rv().resized(801, 300);
    EXPECT_EQ(rv().width, 801);
    EXPECT_EQ(rv().height, 300);
    EXPECT_EQ(rv().gridPlace, std::make_pair(0, 300));
    EXPECT_EQ(rv().gridSize, std::make_pair(400, 300));
    EXPECT_EQ(rv().sidePlace, std::make_pair(400, 300));
    EXPECT_EQ(rv().sideSize, std::make_pair(400, 300));
    EXPECT_EQ(recorder.names, std::vector<std::string>{"riggingInfoCallBacks.riggingInfoDrawingSlot"});
    TBitmap* grid = nullptr;
    TBitmap* side = nullptr;
    rv().getBuffers(grid, side);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(grid->Width(), 400);
    EXPECT_EQ(grid->Height(), 300);
    EXPECT_EQ(side->Width(), 400);
    EXPECT_GT(inkedPixels(grid), 0);
    EXPECT_GT(inkedPixels(side), 0);

    // The same size again: nothing fired, nothing drawn.
    rv().gridContext.clear();
    recorder.clear();
    rv().resized(801, 300);
    EXPECT_TRUE(recorder.names.empty());
    // The context was cleared just before and grid still points to its bitmap, so a redraw would
    // show up as ink.
    EXPECT_EQ(inkedPixels(grid), 0);
}

TEST_F(RiggingInfoViewTest, FollowsTheSelectedGroupsClassWithTheSameBitmaps)
{
    rv().resized(600, 240);
    venue->speakers->add("Q4NCSpeakerArray");
    rv().needsRepaint();
    TBitmap* grid = nullptr;
    TBitmap* side = nullptr;
    rv().getBuffers(grid, side);
    ASSERT_NE(rv().currentGridView, nullptr);
    EXPECT_EQ(rv().currentGridView->getViewTarget(), "Q4NCSpeakerArray");
    EXPECT_EQ(rv().currentSideView->getViewTarget(), "Q4NCSpeakerArray");
    venue->speakers->add("Q4NBStack");
    // The added group is now the selected one, but the views change only with the repaint.
    rv().needsRepaint();
    EXPECT_EQ(rv().currentGridView->getViewTarget(), "Q4NBStack");
    EXPECT_EQ(rv().currentSideView->getViewTarget(), "Q4NBStack");
    EXPECT_EQ(rv().currentGridView, rv().gridViews["Q4NBStack"]);
    TBitmap* grid2 = nullptr;
    TBitmap* side2 = nullptr;
    rv().getBuffers(grid2, side2);
    // The bitmaps stay with the contexts, so pointers fetched earlier hold after a change of
    // class.
    EXPECT_EQ(grid2, grid);
    EXPECT_EQ(side2, side);
    EXPECT_GT(inkedPixels(side2), 0);

    // Without a selection nothing is drawn and the views stay.
    venue->speakers->clearAll();
    rv().gridContext.clear();
    rv().needsRepaint();
    EXPECT_EQ(inkedPixels(grid2), 0);
    EXPECT_EQ(rv().currentGridView->getViewTarget(), "Q4NBStack");
}

} // namespace
} // namespace entry_test
