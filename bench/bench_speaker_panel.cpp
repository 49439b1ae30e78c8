// The 3D speaker panel's read-out of a 16-cabinet Q4NC array, which the host asks for on every panel
// refresh: getSpkArrayListSel3D through the presenter against the same model getters, label reads,
// conversions and geometry-link search called directly.

#include "PresenterBenchMain.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/Q4NCArrayEntryView.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/Cabinet.h>
#include <modelcore/LinkGroup.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/NumVal2Str.h>
#include <glcontext/HostWindow.h>
#include <hookrelay/CallBacks.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Sets the array's size and the check at the end of started(); the title printed by main spells
// out 16 itself, so the two change together.
constexpr int kCabinets = 16;

HostWindow& window()
{
    // Built on the first call and kept until the program ends, so the pointer handed to init stays
    // valid through both benchmarks.
    static HostWindow w(kWidth, kHeight);
    return w;
}

// A 3D venue whose selected group is a Q4NC array of 16 cabinets following another's geometry.
bool started()
{
    // The lambda runs once, on the first call from either benchmark; its result is kept, so a
    // failed set-up is not tried again and both benchmarks skip.
    static const bool ok = [] {
        if (mainScreenView == nullptr)
            return false;
        mainScreenView->init(&window(), kWidth, kHeight);
        mainScreenView->new2DProject();
        mainScreenView->changeTo3D();
        Speakers& s = *venue->speakers;
        s.clearAll();
        SpeakerGroup* master = s.add("Q4NCSpeakerArray");
        SpeakerGroup* array = s.add("Q4NCSpeakerArray");
        array->setCabinetsNo(kCabinets);
        // Follower first, master second. The link makes the read-out's search find a group, so the
        // master's name is read as well.
        s.linkGrps.geometryLinks.link(array, master);
        // Both benchmarks read the selected group, so a selection left on the master, or another
        // cabinet count, skips the run instead of timing the wrong array.
        return s.selected == array && array->cabinetsSize() == kCabinets;
    }();
    return ok;
}

// Both benchmarks fill one of these, declared outside the timed loop, so the vector's storage is
// reused from one iteration to the next.
struct Panel {
    int groupIndex = 0;
    std::string groupName, x, y, z, bottomZ, tilt, rotation, maxHeight, minHeight, covStart, covStop, master;
    bool topCoord = false, maxOk = false, minOk = false, manual = false, linked = false;
    std::vector<std::string> splayAngles;
};

void BM_ReadOut3DThroughPresenter(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    SpeakerEntryViewBase* base = nullptr;
    mainScreenView->venueEntryView.speakerEntryViews.getSpecializedView("Q4NCSpeakerArray", base);
    // The cast is to a reference, so a view of another type throws std::bad_cast before timing
    // starts.
    auto& view = dynamic_cast<Q4NCArrayEntryView&>(*base);
    Panel p;
    for (auto _ : state) {
        // Clearing keeps the capacity; the direct loop does the same, so neither side pays for
        // regrowing the list.
        p.splayAngles.clear();
        view.getSpkArrayListSel3D(p.groupIndex, p.groupName, p.topCoord, p.x, p.y, p.z, p.bottomZ, p.tilt, p.rotation,
                                  p.maxHeight, p.minHeight, p.maxOk, p.minOk, p.covStart, p.covStop, p.manual,
                                  p.splayAngles, p.linked, p.master);
        benchmark::DoNotOptimize(p.splayAngles.data());
    }
}
BENCHMARK(BM_ReadOut3DThroughPresenter)->Unit(benchmark::kMicrosecond);

// The baseline: the same refresh request, getters, conversions and search, written out.
void BM_ReadOut3DDirectly(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    Speakers& s = *venue->speakers;
    Panel p;
    for (auto _ : state) {
        // Part of the timed work: dropping it would make the baseline cheaper and shift the ratio.
        callBacks->riggingInfoCallBacks.updateFrame();
        SpeakerGroup* g = s.selected;
        p.splayAngles.clear();
        p.groupIndex = s.getSelectedIndex();
        p.groupName = g->getName();
        p.topCoord = g->getTopCoord();
        p.x = NumVal2Str::convDist2Str(g->getX());
        p.y = NumVal2Str::convDist2Str(g->getY());
        p.z = NumVal2Str::convDist2Str(g->getZ());
        // Read once for two uses: the text below and the minimum-height test, which compares the
        // number and not its converted string.
        const double bottom = g->getBottomZ();
        p.bottomZ = NumVal2Str::convDist2Str(bottom);
        // The sign is turned for display: a model tilt of 3 is converted as -3. Rotation keeps its
        // sign.
        p.tilt = NumVal2Str::convAng2Str(-g->getTilt());
        p.rotation = NumVal2Str::convAng2Str(g->getRotation());
        p.maxHeight = NumVal2Str::convDist2Str(g->getMaxHeight());
        p.minHeight = NumVal2Str::convDist2Str(g->getMinHeight());
        p.covStart = NumVal2Str::convDist2Str(g->getCovStart());
        p.covStop = NumVal2Str::convDist2Str(g->getCovStop());
        p.manual = g->getManualDesign();
        // Each cabinet gives an index into the splay table, whose label is copied as a string; 16
        // cabinets give 16 entries, in cabinet order.
        for (int i = 0; i < g->cabinetsSize(); ++i)
            p.splayAngles.emplace_back(Q4NCCabinet::SplayAngleTable[g->cabinetAt(i)->getSplayAngleIndex()].label);
        // Both limits are inclusive: a top at 8.0 with a maximum of 8.0 passes.
        p.maxOk = g->getTopZ() <= g->getMaxHeight();
        p.minOk = bottom >= g->getMinHeight();
        // Null means the group follows no master; the name is then left empty.
        LinkGroup<SpeakerGroup*>* followed = s.linkGrps.geometryLinks.findFollowingGroup(g);
        p.linked = followed != nullptr;
        p.master = followed != nullptr ? followed->getMaster()->getName() : "";
        benchmark::DoNotOptimize(p.splayAngles.data());
    }
}
BENCHMARK(BM_ReadOut3DDirectly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return presenterBenchMain(argc, argv, "bench_speaker_panel", [](const RatioReporter& r) {
        // The names must match the registered functions, and "us" the microsecond unit set on
        // both.
        r.printRatio("the 3D panel read-out of a 16-cabinet array through the presenter against the model directly",
                     "presenter", "BM_ReadOut3DThroughPresenter", "direct", "BM_ReadOut3DDirectly", "us");
    });
}
