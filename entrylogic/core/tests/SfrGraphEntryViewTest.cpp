#include "support/AnalysisFixture.h"

#include <entrylogic/SFRGraphEntryView.h>
#include <entrylogic/SfrGraphView.h>

#include <modelcore/SpotFreqResponse.h>

#include <basetools/GraphTables.h>
#include <canvas/TBitmap.h>
#include <canvas/TRect.h>
#include <chartgen/SpotFreqResponseGraph.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

class SfrGraphTest : public AnalysisTest {
protected:
    SFRGraphEntryView& v() { return analyses().sfrGraphEntryView; }
    SfrGraphView& graphView() { return *msv().sfrGraphView; }
    SpotFreqResponse& sfr() { return *venue->spotFreqResponse; }

    void drag(int x0, int y0, int x1, int y1)
    {
        graphView().mouseDown(x0, y0, MouseHandlerInterface::move);
        graphView().mouseMove((x0 + x1) / 2, (y0 + y1) / 2, MouseHandlerInterface::move);
        graphView().mouseUp(x1, y1, MouseHandlerInterface::move);
    }
    // The graph's visible area, as the zoom changes it.
    std::pair<double, double> edges() { return {sfr().getMinFreq(), sfr().getMaxFreq()}; }

    struct Params3D {
        std::vector<std::string> x, y, z, level;
        std::vector<bool> enabled, locked, groups;
        int smoothing = -7, spacing = -7, minA = -7, maxA = -7;
    };
    Params3D read3D(std::size_t size = 0)
    {
        Params3D p;
        p.x.assign(size, "?"), p.y = p.z = p.level = p.x;
        p.enabled.assign(size, true), p.locked = p.enabled, p.groups = p.enabled;
        v().getSfr3DParams(p.x, p.y, p.z, p.enabled, p.locked, p.level, p.smoothing, p.spacing, p.minA, p.maxA,
                           p.groups);
        return p;
    }
};

// A coordinate text equal to the point's coordinate calls nothing, so a disabled point stays
// disabled; any other value is set and enables the point.
TEST_F(SfrGraphTest, CoordinateSettersCallTheModelOnlyForANewValue)
{
    loadSample();
    struct Case {
        const char* name;
        void (SFRGraphEntryView::*set)(int, std::string);
        double (SpotFreqResponse::*get)(int) const;
    };
    const Case cases[] = {{"x", &SFRGraphEntryView::setDistX, &SpotFreqResponse::getAnalysePointX},
                          {"y", &SFRGraphEntryView::setDistY, &SpotFreqResponse::getAnalysePointY},
                          {"z", &SFRGraphEntryView::setDistZ, &SpotFreqResponse::getAnalysePointZ}};
    // Unlocked, so that no drop onto the audience moves it.
    sfr().setAnalysePointEnabled(2, true);
    sfr().setAnalysePointLocked(2, false);
    for (const Case& c : cases) {
        sfr().setAnalysePointX(2, 4.25), sfr().setAnalysePointY(2, 4.25), sfr().setAnalysePointZ(2, 4.25);
        sfr().setAnalysePointEnabled(2, false);
        ASSERT_EQ((sfr().*c.get)(2), 4.25) << c.name;
        (v().*c.set)(2, "4.25");
        EXPECT_FALSE(sfr().getAnalysePointEnabled(2)) << c.name;
        (v().*c.set)(2, "7.5");
        EXPECT_TRUE(sfr().getAnalysePointEnabled(2)) << c.name;
        EXPECT_EQ((sfr().*c.get)(2), 7.5) << c.name;
        EXPECT_EQ(thrown([&] { (v().*c.set)(2, "abc"); }).rfind("RethrowableE: ", 0), 0u) << c.name;
        EXPECT_EQ((sfr().*c.get)(2), 7.5) << c.name;
    }
}

// In 2D the points lie in the section: Y is refused with the 2D text whatever the text, before any
// callback.
TEST_F(SfrGraphTest, YIsRefusedInTwoD)
{
    new2DWithArray();
    const double y = sfr().getAnalysePointY(1);
    for (const char* text : {"3", "abc"}) {
        EXPECT_EQ(thrown([&] { v().setDistY(1, text); }),
                  "RethrowableE: The Y coodinate for a spot frequency response can not be set while the project is in "
                  "2D mode.")
            << text;
        EXPECT_TRUE(rec.names.empty()) << text;
    }
    EXPECT_EQ(sfr().getAnalysePointY(1), y);
}

// Point numbers outside the six change nothing and read nothing past them.
TEST_F(SfrGraphTest, PointsOutsideTheSixChangeNothing)
{
    loadSample();
    for (int p : {-1, 6, 1000}) {
        EXPECT_EQ(thrown([&] {
                      v().setDistEnabled(p, true);
                      v().setDistX(p, "3");
                      v().setDistY(p, "3");
                      v().setDistZ(p, "3");
                      v().setDistLock(p);
                      v().peekDist(p);
                  }),
                  "")
            << p;
    }
    for (int i = 0; i < SFRGraphEntryView::pointsNo; ++i)
        EXPECT_FALSE(sfr().getAnalysePointEnabled(i)) << i;
}

// The lock toggles only on an enabled point: two calls give the first state back.
TEST_F(SfrGraphTest, LockTogglesOnAnEnabledPointOnly)
{
    loadSample();
    const bool first = sfr().getAnalysePointLocked(0);
    v().setDistLock(0);
    EXPECT_EQ(sfr().getAnalysePointLocked(0), first);
    v().setDistEnabled(0, true);
    v().setDistLock(0);
    EXPECT_EQ(sfr().getAnalysePointLocked(0), !first);
    v().setDistLock(0);
    EXPECT_EQ(sfr().getAnalysePointLocked(0), first);
}

// The limits are compared by their dB values: an equal pair is refused by both, after one frame
// refresh; the current row with a valid band calls nothing.
TEST_F(SfrGraphTest, AmplitudeLimitsAreComparedByTheirValues)
{
    loadSample();
    v().setMaxAmplIndex(2);
    ASSERT_EQ(SFRMaxDbTable[2].value, SFRMinDbTable[0].value);
    const int minBefore = sfr().getMinAmpl();
    forget();
    EXPECT_EQ(thrown([&] { v().setMinAmplIndex(0); }),
              "RethrowableE: The minimum amplitude can not be larger than the maximum amplitude.");
    EXPECT_EQ(fired(sfrRefresh), 1);
    EXPECT_EQ(sfr().getMinAmpl(), minBefore);

    const int maxBefore = sfr().getMaxAmpl();
    const int equalMax = 6;
    ASSERT_EQ(SFRMaxDbTable[equalMax].value, SFRMinDbTable[minBefore].value);
    forget();
    EXPECT_EQ(thrown([&] { v().setMaxAmplIndex(equalMax); }),
              "RethrowableE: The maximum amplitude can not be less than the minimum amplitude.");
    EXPECT_EQ(fired(sfrRefresh), 1);
    EXPECT_EQ(sfr().getMaxAmpl(), maxBefore);

    forget();
    v().setMinAmplIndex(minBefore);
    v().setMaxAmplIndex(maxBefore);
    EXPECT_TRUE(rec.names.empty());
    v().setMinAmplIndex(minBefore + 1);
    EXPECT_EQ(sfr().getMinAmpl(), minBefore + 1);
    // A row outside the tables has no value to compare: nothing happens.
    EXPECT_EQ(thrown([&] { v().setMinAmplIndex(SFRMinDbTableLength); }), "");
    EXPECT_EQ(thrown([&] { v().setMaxAmplIndex(-1); }), "");
    EXPECT_EQ(sfr().getMinAmpl(), minBefore + 1);
}

// The calculation fills the enabled points' levels; the clear asks, Cancel keeps them, OK leaves
// the level of 0 dB; a disabled point reads "---".
TEST_F(SfrGraphTest, DrawAndClearTheResponses)
{
    loadSample();
    v().setDistEnabled(0, true);
    v().setDistX(0, "20");
    forget();
    v().drawGraph();
    EXPECT_GE(fired(sfrRefresh), 1);
    EXPECT_EQ(rec.names.back(), sfrRefresh.substr(0, sfrRefresh.size() - 1) + "2");
    EXPECT_EQ(fired(progressShown), 1);
    Params3D p = read3D();
    EXPECT_NE(p.level[0], NumVal2Str::convDbValue2String(0.0));
    EXPECT_EQ(p.level[1], "---");
    rec.answer = 0;
    v().clearGraph();
    EXPECT_EQ(read3D().level[0], p.level[0]);
    rec.answer = 1;
    v().clearGraph();
    EXPECT_EQ(read3D().level[0], NumVal2Str::convDbValue2String(0.0));
    EXPECT_EQ(rec.questions, std::vector<std::string>(2, "You are about to clear the spot frequency response graphs. "
                                                         "\n\nDo you want to continue?"));
}

// With no group taking part nothing is calculated and no progress window opens; the frame is
// still refreshed. A short list counts its missing flags as false.
TEST_F(SfrGraphTest, DrawingWithoutGroupsOnlyRefreshes)
{
    loadSample();
    v().setDistEnabled(0, true);
    v().setSpeakerList({});
    EXPECT_EQ(sfr().getSpkArrayList(), std::vector<bool>{false});
    forget();
    v().drawGraph();
    EXPECT_EQ(fired(progressShown), 0);
    EXPECT_EQ(fired(sfrRefresh), 1);
    v().setSpeakerList({true, true, true});
    EXPECT_EQ(sfr().getSpkArrayList(), std::vector<bool>{true});
}

// The point vectors come back with six entries whatever the host passed; the getter of the other
// kind touches nothing.
TEST_F(SfrGraphTest, GettersResizeToSixAndKeepToTheirKind)
{
    loadSample();
    Params3D p = read3D(10);
    for (auto* v : {&p.x, &p.y, &p.z, &p.level})
        EXPECT_EQ(v->size(), 6u);
    EXPECT_EQ(p.enabled.size(), 6u);
    EXPECT_EQ(p.locked.size(), 6u);
    EXPECT_EQ(p.groups, std::vector<bool>{true});
    EXPECT_EQ(p.minA, sfr().getMinAmpl());
    EXPECT_EQ(p.maxA, sfr().getMaxAmpl());
    std::vector<std::string> x(10, "?"), z = x, level = x;
    std::vector<bool> enabled(10, true), locked = enabled;
    int a = -7, b = -7, c = -7, d = -7;
    v().getSfr2DParams(x, z, enabled, locked, level, a, b, c, d);
    EXPECT_EQ(x.size(), 10u);
    EXPECT_EQ(a, -7);

    new2DWithArray();
    v().getSfr2DParams(x, z, enabled, locked, level, a, b, c, d);
    EXPECT_EQ(x.size(), 6u);
    EXPECT_EQ(level, std::vector<std::string>(6, "---"));
    EXPECT_EQ(a, sfr().getSmoothing());
    Params3D untouched = read3D(10);
    EXPECT_EQ(untouched.x, std::vector<std::string>(10, "?"));
    EXPECT_EQ(untouched.smoothing, -7);
}

// The zoom rectangle: armed once, a drag sets the graph's edges from its corners and disarms;
// armed and disarmed, or a drag outside zoom mode, zooms nothing.
TEST_F(SfrGraphTest, ZoomAreaTurnsOneDragIntoTheVisibleArea)
{
    loadSample();
    const auto start = edges();
    v().zoomArea();
    v().zoomArea();
    drag(10, 10, 200, 120);
    EXPECT_EQ(edges(), start);

    v().zoomArea();
    forget();
    graphView().mouseMove(50, 50, MouseHandlerInterface::move);
    EXPECT_EQ(fired(sfrMarkRect), 0);
    drag(10, 10, 200, 120);
    EXPECT_EQ(fired(sfrMarkRect), 1);
    EXPECT_GE(fired(sfrCanvas), 1);
    EXPECT_NE(edges(), start);
    EXPECT_FALSE(graphView().zoomMode);
    TRect r;
    graphView().getCurrentZoomRect(r);
    EXPECT_EQ(r.Left, 10);
    EXPECT_EQ(r.Top, 10);
    EXPECT_EQ(r.Right, 200);
    EXPECT_EQ(r.Bottom, 120);

    const auto zoomed = edges();
    drag(20, 20, 100, 100);
    EXPECT_EQ(edges(), zoomed);
}

// Disarming during a drag ends the drag: armed again, a move or release before a new press must
// not zoom from the old corner.
TEST_F(SfrGraphTest, DisarmingEndsTheDrag)
{
    loadSample();
    const auto start = edges();
    v().zoomArea();
    graphView().mouseDown(10, 10, MouseHandlerInterface::move);
    v().zoomArea();
    EXPECT_FALSE(graphView().dragging);
    v().zoomArea();
    forget();
    graphView().mouseMove(100, 100, MouseHandlerInterface::move);
    graphView().mouseUp(200, 120, MouseHandlerInterface::move);
    EXPECT_EQ(fired(sfrMarkRect), 0);
    EXPECT_EQ(edges(), start);
    EXPECT_TRUE(graphView().zoomMode);
}

// The corners are returned as they are, neither ordered nor clipped.
TEST_F(SfrGraphTest, ZoomRectIsNotOrdered)
{
    loadSample();
    TRect r;
    graphView().getCurrentZoomRect(r);
    EXPECT_EQ(r.Left + r.Top + r.Right + r.Bottom, 0);
    v().zoomArea();
    graphView().mouseDown(300, 200, MouseHandlerInterface::move);
    graphView().mouseMove(-5, 10, MouseHandlerInterface::move);
    graphView().getCurrentZoomRect(r);
    EXPECT_EQ(r.Left, 300);
    EXPECT_EQ(r.Top, 200);
    EXPECT_EQ(r.Right, -5);
    EXPECT_EQ(r.Bottom, 10);
}

// Every resize refreshes the canvas twice, the same size too; a repaint redraws once.
TEST_F(SfrGraphTest, ResizedRefreshesTwiceEveryTime)
{
    loadSample();
    for (int round = 0; round < 2; ++round) {
        forget();
        graphView().resized(400, 300);
        EXPECT_EQ(fired(sfrCanvas), 2) << round;
    }
    TBitmap* bitmap = nullptr;
    graphView().getBuffer(bitmap);
    ASSERT_NE(bitmap, nullptr);
    forget();
    graphView().needsRepaint();
    EXPECT_EQ(fired(sfrCanvas), 1);
    EXPECT_EQ(bitmap->Width(), 400);
    EXPECT_EQ(graphView().width, 0);
}

// A new project makes a new graph; the host then gets the new one's bitmap.
TEST_F(SfrGraphTest, BufferFollowsTheNewProjectsGraph)
{
    loadSample();
    TBitmap* before = nullptr;
    graphView().getBuffer(before);
    msv().new2DProject();
    TBitmap* after = nullptr;
    graphView().getBuffer(after);
    EXPECT_EQ(after, &venue->spotFreqResponse->sfrGraph->getBitmap());
    EXPECT_NE(after, before);
}

// Each setting that compares reaches the model; the spacing is always set.
TEST_F(SfrGraphTest, SettingsReachTheModel)
{
    loadSample();
    v().setSmoothingIndex(2);
    v().setAmplDistIndex(2);
    v().setMinAvrFreq(6);
    v().setMaxAvrFreq(25);
    v().setAvrCCurve(false);
    EXPECT_EQ(sfr().getSmoothing(), 2);
    EXPECT_EQ(sfr().getAmplDistance(), 2);
    EXPECT_EQ(sfr().getMinAvrFreq(), 6);
    EXPECT_EQ(sfr().getMaxAvrFreq(), 25);
    EXPECT_FALSE(sfr().getAvrCurve());
    v().setDefaultAnalysisPoints();
    EXPECT_TRUE(sfr().getAnalysePointEnabled(0));
    const auto start = edges();
    v().zoomIn();
    EXPECT_NE(edges(), start);
    v().dezoom();
    EXPECT_EQ(edges(), start);
}

} // namespace
} // namespace entry_test
