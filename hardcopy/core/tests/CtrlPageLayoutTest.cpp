#include <hardcopy/CtrlPageLayout.h>

#include <gtest/gtest.h>

#include <vector>

#include <ostream>

namespace hardcopy {
void PrintTo(const CtrlBlockPlace& p, std::ostream* os)
{
    *os << "{page " << p.page << ", top " << p.top << ", left " << p.left << "}";
}
} // namespace hardcopy

namespace {

using hardcopy::CtrlBlockPlace;
using hardcopy::CtrlBlockSize;
using hardcopy::layOutControllers;

// Every controller lands whole on paper: one centred, two in halves by the page's shape, and a
// third (which halves would put below or right of the page) in a third when all fit, else alone on
// a further page.
TEST(CtrlPageLayout, EveryControllerLandsWholeOnPaper)
{
    struct Case {
        const char* name;
        int pageW, pageH, header;
        std::vector<CtrlBlockSize> blocks;
        std::vector<CtrlBlockPlace> places;
    };
    const std::vector<Case> cases = {
        {"one, centred both ways", 1000, 1400, 100, {{600, 332}}, {{0, 100 + 484, 200}}},
        // Area 1300 x 1000: 1.3 >= 1, halves of 650 one above the other.
        {"two stacked", 1000, 1400, 100, {{600, 332}, {500, 300}}, {{0, 100 + 159, 200}, {0, 100 + 650 + 175, 250}}},
        // Area 900 x 1400: side by side in halves of 700.
        {"two side by side", 1400, 1000, 100, {{600, 332}, {500, 300}}, {{0, 100 + 284, 50}, {0, 100 + 300, 700 + 100}}},
        {"three stacked in thirds", 1000, 1600, 100, {{600, 300}, {600, 300}, {600, 300}},
         {{0, 100 + 100, 200}, {0, 100 + 500 + 100, 200}, {0, 100 + 1000 + 100, 200}}},
        {"three side by side in thirds", 1500, 1000, 100, {{400, 300}, {400, 300}, {400, 300}},
         {{0, 100 + 300, 50}, {0, 100 + 300, 500 + 50}, {0, 100 + 300, 1000 + 50}}},
        {"three too big for thirds: the third on a further page", 1400, 1000, 100,
         {{600, 332}, {600, 332}, {600, 332}}, {{0, 100 + 284, 50}, {0, 100 + 284, 750}, {1, 100 + 284, 400}}},
        // Blocks 800 wide overrun halves of 700: the two would be cut at the page's edges.
        {"three too big for halves: each on a page of its own", 1400, 1000, 100,
         {{800, 332}, {800, 332}, {800, 332}}, {{0, 100 + 284, 300}, {1, 100 + 284, 300}, {2, 100 + 284, 300}}},
        {"three too tall for stacked halves", 1000, 1500, 100,
         {{600, 800}, {600, 300}, {600, 300}}, {{0, 100 + 300, 200}, {1, 100 + 550, 200}, {2, 100 + 550, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layOutControllers(c.pageW, c.pageH, c.header, c.blocks), c.places);
    }
    EXPECT_TRUE(layOutControllers(1000, 1000, 100, {}).empty());
}

} // namespace
