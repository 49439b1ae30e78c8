// Editing a geometry master with 18 followers: setX through the speaker presenter (text read, selection
// tested, value compared, set, followers replicated through the link groups) against the model's setX on
// the master and copyGeometryFrom on each follower called directly. The two alternate between the same
// two positions, so every call changes the master.

#include "RatioReporter.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/SpeakerEntryViews.h>
#include <entrylogic/VenueEntryView.h>

#include <modelcore/LinkGroup.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <glcontext/HostWindow.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>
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
    // The library builds the system when the program loads, with the settings of PLENARO_CONFIG_DIR:
    // without one the program starts again with a folder of its own, never the user's.
    if (::getenv("PLENARO_CONFIG_DIR") == nullptr) {
        const std::string folder =
            (std::filesystem::temp_directory_path() / ("bench-speaker-entry-" + std::to_string(::getpid()))).string();
        ::setenv("PLENARO_CONFIG_DIR", folder.c_str(), 1);
        ::setenv("PLENARO_BENCH_OWN_CONFIG", "1", 1);
        ::execv("/proc/self/exe", argv);
        std::perror("bench_speaker_entry: cannot start again");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("setX on a master of 18 followers through the presenter against the model directly",
                        "presenter", "BM_SetXThroughPresenter", "direct", "BM_SetXAndCopyDirectly");
    benchmark::Shutdown();
    MainScreenView::destroyScreenViews();
    if (::getenv("PLENARO_BENCH_OWN_CONFIG") != nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(::getenv("PLENARO_CONFIG_DIR"), ec);
    }
    return 0;
}
