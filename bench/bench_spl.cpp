// The SPL distributions as the user asks for them, on one engine thread, each against what it is
// made of, in the same run:
// - single frequency: a 12-cabinet Q4NC array over a 60 x 40 m floor at 1 m resolution (2,604 points),
//   1 kHz; the whole calculation (sources' angles, the sections' feed, the engine, the colour texture
//   handed to the area) against the engine call alone on the same prepared record;
// - band: two 12-cabinet arrays (24 cabinets) over a 198 x 198 m floor at 1 m (40,000 points), the
//   band 500 Hz .. 2 kHz (73 grid rows) in one engine call, against a bare loop of the same weighted
//   sum (every fed section's pressure at every point and row, spread and phase only, no directivity)
//   and against 1 kHz alone;
// - animation: 16 frames (500 Hz .. 16 kHz a third of an octave apart) against 16 single-frequency
//   calculations at the same frequencies;
// - vertical plane: the array's plane at 1 kHz against the single frequency over an area of as many
//   points.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>

#include <acoucalc/DataProc.h>
#include <basetools/FrequencyTables.h>
#include <prefstore/Locations.h>
#include <prefstore/Settings.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <memory>
#include <numbers>

namespace {

// A single-frequency distribution whose plane preparation the benchmark can run on its own.
struct PreparedDistribution : NormalSplDist3D {
    using NormalSplDist3D::NormalSplDist3D;
    using SplDistributionBase::preparePlane;
};

struct System : BenchVenue {
    SpeakerGroup* array = nullptr;

    System() : BenchVenue("bench_spl")
    {
        settings = new Settings(true, std::filesystem::temp_directory_path() / "bench_spl-settings",
                                prefstore::dataFolder().string());
        array = addRequired<SpeakerGroup>("Q4NCSpeakerArray");
        array->setZ(12.0);
        venue->splDistributions->setResolution(1.0);
        dataProc = new DataProc();
        dataProc->setThreadCount(1);
        normal().centreFreqIndexes = {17, 0, 0, 0};
    }
    ~System()
    {
        delete dataProc;
        dataProc = nullptr;
        delete settings;
        settings = nullptr;
    }
    NormalSplDist& normal() { return *venue->splDistributions->normal; }
};

System& sys()
{
    static System s;
    return s;
}

void BM_Distribution(benchmark::State& state)
{
    NormalSplDist& normal = sys().normal();
    for (auto _ : state) {
        normal.calculate();
        benchmark::DoNotOptimize(normal.lastLevels.data());
    }
    if (normal.lastLevels.empty() || normal.lastLevels[0].points == 0)
        state.SkipWithError("the calculation gave no levels");
}
BENCHMARK(BM_Distribution)->Unit(benchmark::kMillisecond);

void BM_EngineOnly(benchmark::State& state)
{
    PreparedDistribution d(venue->splDistributions);
    d.refreshSpkGroupsIndexList();
    d.refreshAreasIndexList();
    PlaneData plane;
    d.preparePlane(plane, venue->audAreas->at(0));
    plane.centreFreq = 1000.0;
    d.setControllerSysFunction(plane);
    for (auto _ : state) {
        dataProc->calculateSPLDistrib(&plane);
        benchmark::DoNotOptimize(plane.splValues.data());
    }
}
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMillisecond);

// Band ------------------------------------------------------------------------------------------

// The band's record: 24 cabinets seeing 40,000 points, prepared once (on a second array and a floor
// of its own, which the other benchmarks do not see).
struct BandPlane {
    PlaneData band;
    PlaneData tone;
    int cabinets = 0;

    BandPlane()
    {
        SpeakerGroup* second = sys().addRequired<SpeakerGroup>("Q4NCSpeakerArray");
        second->setZ(12.0);
        second->setY(6.0);
        AudAreas& areas = *venue->audAreas;
        areas.addSimple(5.0, 0.0, 198.0, 0.0);
        AudienceArea* floor = areas.selected;
        floor->setY(-99.0);
        floor->setWidth(198.0);
        PreparedDistribution d(venue->splDistributions);
        // The two Q4NC arrays only: the new project's own array takes no part.
        d.spkGroupIndexes = {venue->speakers->getIndexOf(sys().array), venue->speakers->getIndexOf(second)};
        cabinets = sys().array->cabinetsSize() + second->cabinetsSize();
        d.preparePlane(band, floor);
        band.centreFreq = DataProc::weightingFlat;
        band.bandMinFreq = 500.0;
        band.bandMaxFreq = 2000.0;
        d.setControllerSysFunction(band);
        d.preparePlane(tone, floor);
        tone.centreFreq = 1000.0;
        tone.smoothing = 0.0;
        d.setControllerSysFunction(tone);
        // Back to the one array over the 60 x 40 m floor for the other benchmarks.
        venue->speakers->select(venue->speakers->getIndexOf(second));
        venue->speakers->remove();
        areas.select(areas.size() - 1);
        areas.remove();
    }
};

BandPlane& bandPlane()
{
    static BandPlane b;
    return b;
}

void BM_Band(benchmark::State& state)
{
    PlaneData& plane = bandPlane().band;
    for (auto _ : state) {
        dataProc->calculateSPLDistrib(&plane);
        benchmark::DoNotOptimize(plane.splValues.data());
    }
    state.counters["points"] = static_cast<double>(plane.splValues.size());
    std::size_t modules = 0;
    for (const SpkArrayData& g : plane.spkArrays)
        modules += g.modules.size();
    state.counters["cabinets"] = bandPlane().cabinets;
    state.counters["sources"] = static_cast<double>(modules);
}
BENCHMARK(BM_Band)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BandBareLoop(benchmark::State& state)
{
    const PlaneData& plane = bandPlane().band;
    int first = 0, last = 0;
    dataProc->getFreqIndexes(plane.bandMinFreq, plane.bandMaxFreq, first, last);
    const int rows = last - first + 1;
    std::vector<double> k(static_cast<std::size_t>(rows));
    const double c = 343.2;
    for (int j = 0; j < rows; ++j)
        k[static_cast<std::size_t>(j)] = 2.0 * std::numbers::pi * Plenaro36CenterFreqTable[first + j].value / c;
    const double weight = 1.0 / rows;
    std::size_t points = 0;
    for (const SpkArrayData& g : plane.spkArrays)
        for (const ModuleData& m : g.modules)
            points = m.angular.size();
    std::vector<double> levels(points);
    std::vector<std::complex<double>> p(static_cast<std::size_t>(rows));
    for (auto _ : state) {
        for (std::size_t i = 0; i < points; ++i) {
            std::fill(p.begin(), p.end(), std::complex<double>());
            for (const SpkArrayData& g : plane.spkArrays)
                for (const ModuleData& m : g.modules) {
                    const double r = std::max(0.1, m.angular[i].distance);
                    for (const SectionData& s : m.sections) {
                        if (s.magnitude.empty())
                            continue;
                        for (int j = 0; j < rows; ++j) {
                            const std::size_t jj = static_cast<std::size_t>(j);
                            const double kr = k[jj] * r;
                            p[jj] += std::polar(s.magnitude[jj] / r, s.phase[jj] * std::numbers::pi / 180.0 - kr);
                        }
                    }
                }
            double sum = 0.0;
            for (int j = 0; j < rows; ++j)
                sum += weight * std::norm(p[static_cast<std::size_t>(j)]);
            levels[i] = 10.0 * std::log10(sum / 4e-10 + 1e-30);
        }
        benchmark::DoNotOptimize(levels.data());
    }
}
BENCHMARK(BM_BandBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BandToneAlone(benchmark::State& state)
{
    PlaneData& plane = bandPlane().tone;
    for (auto _ : state) {
        dataProc->calculateSPLDistrib(&plane);
        benchmark::DoNotOptimize(plane.splValues.data());
    }
}
BENCHMARK(BM_BandToneAlone)->Unit(benchmark::kMillisecond);

// Animation ---------------------------------------------------------------------------------------

void BM_SixteenFrames(benchmark::State& state)
{
    AnimationSplDist& anim = *venue->splDistributions->animation;
    anim.setMinFreq(14);
    anim.setMaxFreq(29);
    anim.setFreqDist(1);
    for (auto _ : state) {
        anim.calculate();
        benchmark::DoNotOptimize(anim.frameLevels.data());
    }
    if (anim.getAnimationSize() != 16)
        state.SkipWithError("not 16 frames");
    anim.clearCurrent();
}
BENCHMARK(BM_SixteenFrames)->Unit(benchmark::kMillisecond);

void BM_SixteenTones(benchmark::State& state)
{
    NormalSplDist& normal = sys().normal();
    // The same smoothing as the frames' (a third of an octave).
    normal.setSmoothing(3);
    for (auto _ : state) {
        for (int row = 14; row <= 29; ++row) {
            normal.centreFreqIndexes = {row, 0, 0, 0};
            normal.calculate();
            benchmark::DoNotOptimize(normal.lastLevels.data());
        }
    }
    normal.setSmoothing(1);
    normal.centreFreqIndexes = {17, 0, 0, 0};
}
BENCHMARK(BM_SixteenTones)->Unit(benchmark::kMillisecond);

// Vertical plane ------------------------------------------------------------------------------------

int planePoints = 0;
int areaPoints = 0;

void BM_VerticalPlane(benchmark::State& state)
{
    venue->speakers->select(venue->speakers->getIndexOf(sys().array));
    NormalVerticalSplDist& vertical = *sys().array->normalVerticalSplDist;
    vertical.centreFreqIndexes = {17, 0, 0, 0};
    for (auto _ : state) {
        vertical.calculate();
        benchmark::DoNotOptimize(vertical.lastLevels.data());
    }
    planePoints = vertical.lastLevels.empty() ? 0 : static_cast<int>(vertical.currentPlanes[0].splValues.size());
    state.counters["points"] = planePoints;
}
BENCHMARK(BM_VerticalPlane)->Unit(benchmark::kMillisecond);

void BM_AreaOfAsManyPoints(benchmark::State& state)
{
    // A 38 m wide area inside the floor (40 x (L + 2) grid points at 1 m) as long as the plane needs.
    AudAreas& areas = *venue->audAreas;
    const double length = std::clamp(std::round(planePoints / 40.0) - 2.0, 1.0, 58.0);
    areas.addSimple(6.0, 0.0, length, 0.0);
    AudienceArea* area = areas.selected;
    area->setY(-19.0);
    area->setWidth(38.0);
    std::vector<bool> only(static_cast<std::size_t>(areas.size()), false);
    only.back() = true;
    venue->splDistributions->setAreasList(only);
    NormalSplDist& normal = sys().normal();
    for (auto _ : state) {
        normal.calculate();
        benchmark::DoNotOptimize(normal.lastLevels.data());
    }
    areaPoints = normal.lastLevels.empty() ? 0 : normal.lastLevels[0].points;
    state.counters["points"] = areaPoints;
    areas.select(areas.size() - 1);
    areas.remove();
    venue->splDistributions->setAreasList({true});
}
BENCHMARK(BM_AreaOfAsManyPoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("\nsingle-frequency SPL, one area", "whole calculation", "BM_Distribution", "engine alone",
                            "BM_EngineOnly");
        reporter.printRatio("band 500 Hz .. 2 kHz (73 rows), 24 cabinets, 40,000 points", "engine", "BM_Band",
                            "bare weighted sum", "BM_BandBareLoop");
        reporter.printRatio("the same band", "engine", "BM_Band", "1 kHz alone", "BM_BandToneAlone");
        reporter.printRatio("animation, 16 frames", "frames", "BM_SixteenFrames", "16 single-frequency runs",
                            "BM_SixteenTones");
        std::printf("vertical plane: %d points, area: %d points\n", planePoints, areaPoints);
        reporter.printRatio("vertical plane at 1 kHz", "plane", "BM_VerticalPlane", "area of as many points",
                            "BM_AreaOfAsManyPoints");
    });
}
