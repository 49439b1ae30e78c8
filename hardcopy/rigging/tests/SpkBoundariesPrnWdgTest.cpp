#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include <GroupPrintVenue.h>

#include <canvas/TBitmap.h>
#include <modelcore/Cabinet.h>

#include <basetools/NumVal2Str.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

struct BoundsBlockClass {
    const std::string& viewTarget;
    SpkBoundariesSpecPrnWdgBase* (*create)();
};

template <class W>
BoundsBlockClass boundsRow()
{
    return {W::getViewTarget(), W::create};
}

const std::vector<BoundsBlockClass>& boundsClasses()
{
    static const std::vector<BoundsBlockClass> rows = {
        boundsRow<Q4NArraySpkBoundariesPrnWdg>(),        boundsRow<Q4NCArraySpkBoundariesPrnWdg>(),
        boundsRow<Q4NMArraySpkBoundariesPrnWdg>(),       boundsRow<Q4NDArraySpkBoundariesPrnWdg>(),
        boundsRow<Q4NMDArraySpkBoundariesPrnWdg>(),      boundsRow<Q4NMDMixedArraySpkBoundariesPrnWdg>(),
        boundsRow<Q4NDMixedArraySpkBoundariesPrnWdg>(),  boundsRow<Q4NCDArraySpkBoundariesPrnWdg>(),
        boundsRow<Q4NCDMixedArraySpkBoundariesPrnWdg>(), boundsRow<Q4NStackSpkBoundariesPrnWdg>(),
        boundsRow<Q4NMStackSpkBoundariesPrnWdg>(),       boundsRow<Q4NCStackSpkBoundariesPrnWdg>(),
        boundsRow<Q4NMDStackSpkBoundariesPrnWdg>(),      boundsRow<Q4NMDMixedStackSpkBoundariesPrnWdg>(),
        boundsRow<Q4NBArraySpkBoundariesPrnWdg>(),       boundsRow<Q4NBDMixedArraySpkBoundariesPrnWdg>(),
        boundsRow<Q4NCDStackSpkBoundariesPrnWdg>(),      boundsRow<Q4NCDMixedStackSpkBoundariesPrnWdg>(),
        boundsRow<Q4NBStackSpkBoundariesPrnWdg>(),
    };
    return rows;
}

std::unique_ptr<SpkBoundariesBlockPrnWdg> boundsBlockFor(const std::string& groupClass)
{
    for (const BoundsBlockClass& b : boundsClasses())
        if (b.viewTarget == groupClass)
            return std::unique_ptr<SpkBoundariesBlockPrnWdg>(dynamic_cast<SpkBoundariesBlockPrnWdg*>(b.create()));
    return nullptr;
}

// The lowest and highest corner of the group's cabinets, found from the cabinets themselves.
std::pair<double, double> cabinetHeights(SpeakerGroup& g)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int i = 0; i < g.cabinetsSize(); ++i) {
        double x[8], y[8], z[8];
        if (g.cabinetAt(i)->getCornersWorldCoord(x, y, z) != 0)
            continue;
        for (double v : z) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    return {low, high};
}

class SpkBoundariesBlock : public GroupVenue {
protected:
    std::vector<PrintingWdgBase::WdgVar> printedFor(SpeakerGroup* g)
    {
        std::unique_ptr<SpkBoundariesBlockPrnWdg> w = boundsBlockFor(g->getClassType());
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        w->setBoSpeakerGroup(g);
        w->targetBitmap = &page;
        w->measure();
        w->draw();
        EXPECT_EQ(w->printedTitle(), "Bounds:");
        return w->printedRows();
    }
    void SetUp() override
    {
        GroupVenue::SetUp();
        makeWhitePage(page, 900, 600);
    }
    TBitmap page;
};

// Every class prints the heights the model gives: labels "Highest point:" and "Lowest point:",
// the lowest point below the venue's zero as a negative distance, and a group without cabinets
// (made but not set up) the conversion of 0 twice.
TEST_F(SpkBoundariesBlock, HighestAndLowestPointOfEveryClass)
{
    for (const std::string& groupClass : groupClasses()) {
        SCOPED_TRACE(groupClass);
        SpeakerGroup* g = add(groupClass);
        ASSERT_NE(g, nullptr);
        g->setZ(g->getZ() - 20.0);
        double minX, maxX, minY, maxY, minZ, maxZ;
        g->getSpkBoundaries(minX, maxX, minY, maxY, minZ, maxZ);
        ASSERT_LT(minZ, 0.0);
        const auto rows = printedFor(g);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].label, "Highest point:");
        EXPECT_EQ(rows[0].value, NumVal2Str::convDist2Str(maxZ));
        EXPECT_EQ(rows[1].label, "Lowest point:");
        EXPECT_EQ(rows[1].value, NumVal2Str::convDist2Str(minZ));
        EXPECT_EQ(rows[1].value.front(), '-');

        std::unique_ptr<SpeakerGroup> bare(venue->speakers->create(groupClass));
        ASSERT_NE(bare, nullptr);
        ASSERT_EQ(bare->cabinetsSize(), 0);
        const auto empty = printedFor(bare.get());
        ASSERT_EQ(empty.size(), 2u);
        EXPECT_EQ(empty[0].value, NumVal2Str::convDist2Str(0.0));
        EXPECT_EQ(empty[1].value, NumVal2Str::convDist2Str(0.0));
    }
}

// Tilted and rotated, the extremes are those of every corner after the turn: the lowest point is
// the lowest cabinet corner found from the cabinets themselves, the highest lies at or above the
// highest cabinet corner (a grid corner may stand higher). Flown arrays: a stack stands on its grid,
// whose corners are its lowest points.
TEST_F(SpkBoundariesBlock, TiltedAndRotatedGroupGivesItsExtremes)
{
    for (const char* groupClass : {"Q4NCSpeakerArray", "Q4NMDMixedSpeakerArray", "Q4NBSpeakerArray"}) {
        SCOPED_TRACE(groupClass);
        SpeakerGroup* g = add(groupClass);
        ASSERT_NE(g, nullptr);
        const std::string levelLowest = printedFor(g)[1].value;
        g->setManualDesign(true);
        g->setTilt(-12.0);
        g->setRotation(35.0);
        const auto [low, high] = cabinetHeights(*g);
        const auto rows = printedFor(g);
        EXPECT_EQ(rows[1].value, NumVal2Str::convDist2Str(low));
        EXPECT_GE(std::stod(rows[0].value), std::stod(NumVal2Str::convDist2Str(high)));
        EXPECT_NE(rows[1].value, levelLowest) << "the tilt moves the lowest corner";
    }
}

// 3.2 lines truncated, or the three lines with the rows' offset above and below them where a fifth
// of a line is less (lines under 20 pixels); as wide as " PlHighest point: 100.00 "; unbound it prints
// the labels with empty values, and drawing twice keeps two rows.
TEST_F(SpkBoundariesBlock, SizesUnboundAndRedrawn)
{
    struct Case {
        int rowHeight;
        int height;
    };
    for (const Case& c : std::vector<Case>{{36, 115}, {13, 43}, {10, 34}}) {
        ASSERT_TRUE(fontOfHeight(page, c.rowHeight, {" PlZ position: "}));
        for (const BoundsBlockClass& b : boundsClasses()) {
            SCOPED_TRACE(b.viewTarget + " " + std::to_string(c.rowHeight));
            std::unique_ptr<SpkBoundariesBlockPrnWdg> w(dynamic_cast<SpkBoundariesBlockPrnWdg*>(b.create()));
            w->targetBitmap = &page;
            w->measure();
            EXPECT_EQ(w->getHeight(), c.height);
            EXPECT_EQ(w->getWidth(), page.Canvas->TextWidth(" PlHighest point: 100.00 "));
            w->draw();
            w->draw();
            const auto& rows = w->printedRows();
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0].label, "Highest point:");
            EXPECT_EQ(rows[1].label, "Lowest point:");
            EXPECT_EQ(rows[0].value, "");
            EXPECT_EQ(rows[1].value, "");
        }
    }
}

} // namespace
