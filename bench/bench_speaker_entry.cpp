// Editing a geometry master with 18 followers: setX through the speaker presenter (text read, selection
// tested, value compared, set, followers replicated through the link groups) against the model's setX on
// the master and copyGeometryFrom on each follower called directly. The two alternate between the same
// two positions, so every call changes the master.

#include "PresenterBenchMain.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/LinkGroup.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <glcontext/HostWindow.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFollowers = 18;

HostWindow& window()
{
    static HostWindow w(kWidth, kHeight);
    return w;
}

// A 3D venue of 19 Q4NC arrays, the last one the selected master of the other 18 by geometry.
bool started()
{
    static const bool ok = [] {
        if (mainScreenView == nullptr)
            return false;
        mainScreenView->init(&window(), kWidth, kHeight);
        mainScreenView->new2DProject();
        mainScreenView->changeTo3D();
        Speakers& s = *venue->speakers;
        s.clearAll();
        std::vector<SpeakerGroup*> followers;
        for (int i = 0; i < kFollowers; ++i)
            followers.push_back(s.add("Q4NCSpeakerArray"));
        SpeakerGroup* master = s.add("Q4NCSpeakerArray");
        for (SpeakerGroup* f : followers)
            s.linkGrps.geometryLinks.link(f, master);
        return s.selected == master && s.linkGrps.geometryLinks.findGroup(master)->size() == kFollowers + 1;
    }();
    return ok;
}

void BM_SetXThroughPresenter(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    SpeakerEntryViewBase* view = nullptr;
    mainScreenView->venueEntryView.speakerEntryViews.getSpecializedView("Q4NCSpeakerArray", view);
    const std::string positions[2] = {"1.5", "2.5"};
    int n = 0;
    for (auto _ : state)
        view->setX(positions[n++ & 1]);
}
BENCHMARK(BM_SetXThroughPresenter)->Unit(benchmark::kMillisecond);

// The baseline: the same change and the same copies, made on the model directly.
void BM_SetXAndCopyDirectly(benchmark::State& state)
{
    if (!started()) {
        state.SkipWithError("the presenter library built no system");
        return;
    }
    Speakers& s = *venue->speakers;
    SpeakerGroup* master = s.selected;
    std::vector<SpeakerGroup*> followers;
    for (int i = 0; i < s.size(); ++i)
        if (s.at(i) != master)
            followers.push_back(s.at(i));
    const double positions[2] = {1.5, 2.5};
    int n = 0;
    for (auto _ : state) {
        master->setX(positions[n++ & 1]);
        for (SpeakerGroup* f : followers)
            f->copyGeometryFrom(master);
    }
}
BENCHMARK(BM_SetXAndCopyDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return presenterBenchMain(argc, argv, "bench_speaker_entry", [](const RatioReporter& r) {
        r.printRatio("setX on a master of 18 followers through the presenter against the model directly",
                     "presenter", "BM_SetXThroughPresenter", "direct", "BM_SetXAndCopyDirectly");
    });
}
