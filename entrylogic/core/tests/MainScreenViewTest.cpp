#include "support/SystemFixture.h"

#include <entrylogic/Handled.h>
#include <entrylogic/PatchDiagramView.h>
#include <entrylogic/RiggingInfoView.h>
#include <entrylogic/SfrGraphView.h>

#include <modelcore/AudAreas.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>
#include <basetools/RecoverableException.h>
#include <basetools/SiToImperialConst.h>
#include <basetools/UnrecoverableException.h>
#include <orbscene/GInterface.h>
#include <prefstore/PatchConfigSettings.h>
#include <prefstore/Settings.h>

#include <functional>
#include <stdexcept>

namespace entry_test {
namespace {

bool everyGlobalNull()
{
    return mainScreenView == nullptr && orbscene == nullptr && callBacks == nullptr && dataProc == nullptr &&
        settings == nullptr && patchConfigSettings == nullptr && venue == nullptr;
}

// Building and tearing the system down leaves nothing behind: a second system in the same process
// (as a host that reloads the library) finds no sub-view of the first one's engine.
TEST(MainScreenViewLifetime, BuildsAndTearsDownTwiceInOneProcess)
{
    ASSERT_TRUE(everyGlobalNull());
    for (int round = 0; round < 2; ++round) {
        MainScreenView::createScreenViews();
        MainScreenView* first = mainScreenView;
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(orbscene && callBacks && dataProc && settings && patchConfigSettings && venue);
        EXPECT_NE(first->venueView, nullptr);
        EXPECT_NE(first->patchDiagramView, nullptr);
        EXPECT_NE(first->sfrGraphView, nullptr);
        EXPECT_NE(first->riggingInfoView, nullptr);
        EXPECT_EQ(orbscene->sceneRoot->rootEntity, venue);
        EXPECT_EQ(first->venueView->size(), 5);
        MainScreenView::createScreenViews();
        EXPECT_EQ(mainScreenView, first);
        // A window and a drawn frame in every round: the context, the venue's collections and the
        // sub-views all go with the system.
        HostWindow window(320, 240);
        first->init(&window, 320, 240);
        first->venueView->show4Wiews();
        first->paintInterval();
        EXPECT_EQ(window.shownWidth(), 320);
        MainScreenView::destroyScreenViews();
        EXPECT_TRUE(everyGlobalNull());
        EXPECT_EQ(VenueMainView::sideView, nullptr);
        EXPECT_TRUE(VenueMainView::venueViewList.empty());
        MainScreenView::destroyScreenViews();
        EXPECT_TRUE(everyGlobalNull());
    }
}

using entry_test::SystemTest;

// Before init the system has filled only its own four slots: the host's are still empty.
TEST_F(SystemTest, OnlyTheVenueViewSlotsAreFilledAfterTheLoad)
{
    for (int i = 0; i < relay_slots::slotCount; ++i)
        EXPECT_EQ(relay_slots::isFilled(*callBacks, i), relay_slots::isVenueViewSlot(i)) << relay_slots::table[i].name;
    EXPECT_EQ(callBacks->venueViewCallBacks.resetViewsSlot, &VenueView::resetViews);
    EXPECT_EQ(callBacks->venueViewCallBacks.setNeedUpdateSlot, &VenueMainView::setNeedUpdate);
}

// init makes the window's context and the venue's collections and sizes the views to the window;
// the first tick draws.
TEST_F(SystemTest, InitSizesTheViewsAndTheFirstTickDraws)
{
    ASSERT_EQ(venue->audAreas, nullptr);
    start();
    ASSERT_NE(venue->audAreas, nullptr);
    int w = 0, h = 0, left = -1, top = -1;
    view().getViewsSizePos(w, h, left, top);
    EXPECT_EQ(w, windowWidth);
    EXPECT_EQ(h, windowHeight);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(VenueMainView::viewArrangement, VenueMainView::sideViewOnly);
    EXPECT_TRUE(VenueMainView::needUpdate);
    markFrame();
    msv().paintInterval();
    EXPECT_TRUE(swapped());
    EXPECT_FALSE(VenueMainView::needUpdate);
}

// The unit switch does nothing when the units are already in force; otherwise the host refreshes
// its forms (updateAll) before the views are asked to redraw.
TEST_F(SystemTest, UseSiUnitsActsOnlyOnAChange)
{
    start();
    const bool before = SiToImperialConst::siUnits;
    recorder.clear();
    VenueMainView::needUpdate = false;
    msv().useSiUnits(before);
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_FALSE(VenueMainView::needUpdate);

    msv().useSiUnits(!before);
    EXPECT_EQ(SiToImperialConst::siUnits, !before);
    ASSERT_FALSE(recorder.names.empty());
    EXPECT_EQ(recorder.count("venueEntryCallBacks.audAreaCallBacks.updateAudAreaListSlot"), 1);
    EXPECT_NE(recorder.names.front().rfind("venueViewCallBacks.", 0), 0u);
    EXPECT_TRUE(VenueMainView::needUpdate);
    msv().useSiUnits(before);
}

// The window events: paint asks for both updates; a resize asks for the delayed one, and its
// re-arrangement of the views asks for a normal one, so the next tick draws.
TEST_F(SystemTest, WindowEventsSetTheirFlags)
{
    start();
    struct Case {
        const char* name;
        std::function<void(MainScreenView&)> event;
        bool needUpdate;
        bool needExtUpdate;
    };
    const Case cases[] = {
        {"formPaint", [](MainScreenView& m) { m.formPaint(); }, true, true},
        {"formResize", [](MainScreenView& m) { m.formResize(400, 300); }, true, true},
        {"onIdle", [](MainScreenView& m) { m.onIdle(); }, false, false},
    };
    for (const Case& c : cases) {
        VenueMainView::needUpdate = VenueMainView::needExtUpdate = false;
        VenueMainView::extUpdateCounter = 7;
        recorder.clear();
        c.event(msv());
        EXPECT_EQ(VenueMainView::needUpdate, c.needUpdate) << c.name;
        EXPECT_EQ(VenueMainView::needExtUpdate, c.needExtUpdate) << c.name;
        EXPECT_EQ(VenueMainView::extUpdateCounter, c.needExtUpdate ? 0 : 7) << c.name;
    }
    EXPECT_EQ(recorder.names, std::vector<std::string>{"refreshMainWinSlot"});
    int w = 0, h = 0, left = 0, top = 0;
    view().getViewsSizePos(w, h, left, top);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
}

// The working directory is the settings' first string and the window placement goes through
// unchanged.
TEST_F(SystemTest, SettingsAreForwarded)
{
    EXPECT_EQ(msv().getPrgWorkingDir(), settings->stringAt(0));
    EXPECT_FALSE(msv().getPrgWorkingDir().empty());
    msv().setMainWinAtribs(1, 2, 3, 4, 5);
    int a[5] = {};
    msv().getMainWinAtribs(a[0], a[1], a[2], a[3], a[4]);
    EXPECT_EQ(std::vector<int>(a, a + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    settings->getMainWinAtribs(a[0], a[1], a[2], a[3], a[4]);
    EXPECT_EQ(a[4], 5);
}

// The handled operations pass every std::exception on as RethrowableE with the first message,
// and anything else unchanged.
TEST(HandledOperation, PassesFailuresOnByTheirKind)
{
    struct Case {
        const char* name;
        std::function<void()> body;
        const char* rethrown; // null: passes unchanged
    };
    const Case cases[] = {
        {"a refusal", [] { throw UserInputE("technical", "Bad value."); }, "Bad value."},
        {"a model failure", [] { throw std::runtime_error("disk full"); }, "disk full"},
        {"a rethrown failure", [] { throw RethrowableE("first"); }, "first"},
        {"an unrecoverable failure", [] { throw MechCalcE(); }, nullptr},
        {"a plain value", [] { throw 7; }, nullptr},
    };
    for (const Case& c : cases) {
        try {
            handled(c.body);
            ADD_FAILURE() << c.name << " was not thrown";
        } catch (const RethrowableE& e) {
            ASSERT_NE(c.rethrown, nullptr) << c.name;
            EXPECT_STREQ(e.what(), c.rethrown) << c.name;
        } catch (const MechCalcE&) {
            EXPECT_EQ(c.rethrown, nullptr) << c.name;
        } catch (int) {
            EXPECT_EQ(c.rethrown, nullptr) << c.name;
        }
    }
    EXPECT_EQ(handled([] { return 42; }), 42);
}

} // namespace
} // namespace entry_test
