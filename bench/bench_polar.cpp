// The polar patterns and the spot frequency response, on one engine thread, each against what it is
// made of, in the same run:
// - a horizontal pattern of 24 cabinets (two 12-cabinet Q4NC arrays seen from one circle, 72 sections)
//   at four frequencies, the engine against a bare loop over the same 181 points x 72 sections (spread
//   and phase only) over each frequency's rows;
// - the horizontal animation from 250 Hz to 2 kHz twelve frames an octave (37 frames, on the shared
//   frame arithmetic, which has no range of exactly 36) against as many single 1 kHz patterns, pictures
//   included;
// - the spot response at six points (72 sections, 50 Hz .. 20 kHz) against a bare loop of the same sums.

#include "BenchVenue.h"
#include "RatioReporter.h"

#include <modelcore/PolarPattern.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SpotFreqResponse.h>

#include <acoucalc/DataProc.h>
#include <basetools/FrequencyTables.h>
#include <orbscene/CoordSystem.h>
#include <prefstore/Locations.h>
#include <prefstore/Settings.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

namespace {

struct System : BenchVenue {
    SpeakerGroup* a = nullptr;
    SpeakerGroup* b = nullptr;
    // One record per frequency, 24 cabinets' modules each, fed.
    std::vector<PolarPattenData> records;

    System() : BenchVenue("bench_polar")
    {
        settings = new Settings(true, std::filesystem::temp_directory_path() / "bench_polar-settings",
                                prefstore::dataFolder().string());
        a = addRequired<SpeakerGroup>("Q4NCSpeakerArray");
        b = addRequired<SpeakerGroup>("Q4NCSpeakerArray");
        a->setZ(12.0);
        b->setZ(12.0);
        b->setY(6.0);
        dataProc = new DataProc();
        dataProc->setThreadCount(1);
        // The second array's sources seen from the first array's circle.
        PolarPattern& pa = *a->polarPattern;
        PolarPattern& pb = *b->polarPattern;
        pb.coordSystem.alignToOther(&pa.coordSystem);
        for (int row : {14, 17, 20, 23}) {
            PolarPattenData ra, rb;
            pa.initPolarPatternData(ra);
            pa.calculateModulesDataHPP(ra);
            pb.initPolarPatternData(rb);
            pb.calculateModulesDataHPP(rb);
            ra.centreFreq = rb.centreFreq = ISO3CenterFreqTable[row].value;
            pa.setControllerSysFunction(ra);
            pb.setControllerSysFunction(rb);
            ra.modules.insert(ra.modules.end(), rb.modules.begin(), rb.modules.end());
            records.push_back(std::move(ra));
        }
        b->geometryChanged();
    }
    ~System()
    {
        delete dataProc;
        dataProc = nullptr;
        delete settings;
        settings = nullptr;
    }
};

System& sys()
{
    static System s;
    return s;
}

int sections(const std::vector<ModuleData>& modules)
{
    int n = 0;
    for (const ModuleData& m : modules)
        n += static_cast<int>(m.sections.size());
    return n;
}

// The pressure sum at one point over rows first.., spread and phase only.
double bareLevel(const std::vector<const ModuleData*>& modules, std::size_t point, const std::vector<double>& k,
                 std::vector<std::complex<double>>& p)
{
    std::fill(p.begin(), p.end(), std::complex<double>());
    for (const ModuleData* m : modules) {
        const double r = std::max(0.1, m->angular[point].distance);
        for (const SectionData& s : m->sections)
            for (std::size_t j = 0; j < p.size() && j < s.magnitude.size(); ++j)
                p[j] += std::polar(s.magnitude[j] / r, s.phase[j] * std::numbers::pi / 180.0 - k[j] * r);
    }
    double sum = 0.0;
    for (const auto& v : p)
        sum += std::norm(v);
    return 10.0 * std::log10(sum / p.size() + 1e-30);
}

std::vector<double> wavenumbers(int first, int last)
{
    std::vector<double> k;
    for (int j = first; j <= last; ++j)
        k.push_back(2.0 * std::numbers::pi * Plenaro36CenterFreqTable[j].value / 343.2);
    return k;
}

void BM_PatternFourFrequencies(benchmark::State& state)
{
    for (auto _ : state)
        for (PolarPattenData& r : sys().records) {
            r.newReference = true;
            dataProc->calculatePolarPattern(&r);
            benchmark::DoNotOptimize(r.anglePoints.data());
        }
    state.counters["cabinets"] = sys().a->cabinetsSize() + sys().b->cabinetsSize();
    state.counters["sections"] = sections(sys().records[0].modules);
}
BENCHMARK(BM_PatternFourFrequencies)->Unit(benchmark::kMillisecond);

void BM_PatternBareLoop(benchmark::State& state)
{
    for (auto _ : state)
        for (PolarPattenData& r : sys().records) {
            double lo = 0.0, hi = 0.0;
            int first = 0, last = 0;
            dataProc->getMinMaxFreqs(r.centreFreq, r.smoothing, lo, hi);
            dataProc->getFreqIndexes(lo, hi, first, last);
            const std::vector<double> k = wavenumbers(first, last);
            std::vector<std::complex<double>> p(k.size());
            std::vector<const ModuleData*> modules;
            for (const ModuleData& m : r.modules)
                modules.push_back(&m);
            for (std::size_t i = 0; i < r.anglePoints.size(); ++i)
                benchmark::DoNotOptimize(bareLevel(modules, i, k, p));
        }
}
BENCHMARK(BM_PatternBareLoop)->Unit(benchmark::kMillisecond);

void BM_AnimationFrames(benchmark::State& state)
{
    PolarPattern& p = *sys().a->polarPattern;
    p.setMinFreq(11);
    p.setMaxFreq(20);
    p.setFreqDist(0);
    for (auto _ : state) {
        p.clacualteHorizontalAnim();
        benchmark::DoNotOptimize(p.horizontalFrames.data());
    }
    state.counters["frames"] = p.getAnimationSize();
    p.clearAnimation();
}
BENCHMARK(BM_AnimationFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SinglePatterns(benchmark::State& state)
{
    PolarPattern& p = *sys().a->polarPattern;
    // As many single-frequency patterns (1 kHz each; the cost hardly depends on the frequency).
    for (auto _ : state) {
        for (std::size_t i = 0; i < 37; ++i) {
            for (int s = 0; s < 4; ++s)
                p.centreFreqIndexes[s] = s == 0 ? 17 : 0;
            p.drawHorizontal();
        }
        benchmark::DoNotOptimize(p.horizontalGraph);
    }
    state.counters["patterns"] = 37;
    p.clearCurrentHorizontalGraph();
}
BENCHMARK(BM_SinglePatterns)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SpotSixPoints(benchmark::State& state)
{
    sys();
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    std::vector<bool> only{false, true, false};
    only.resize(static_cast<std::size_t>(venue->speakers->size()), false);
    only[static_cast<std::size_t>(venue->speakers->getIndexOf(sys().a))] = true;
    sfr.setSpkArrayList(only);
    sfr.setSmoothing(3);
    for (int i = 0; i < 6; ++i) {
        sfr.setAnalysePointEnabled(i, true);
        sfr.setAnalysePointLocked(i, false);
        sfr.setAnalysePointX(i, 10.0 + 8.0 * i);
        sfr.setAnalysePointZ(i, 1.7);
    }
    for (auto _ : state) {
        sfr.drawGraph();
        benchmark::DoNotOptimize(sfr.getAvrSpl(5));
    }
    state.counters["sections"] = sections(sfr.frequencyData.spkArrays.at(0).modules);
    state.counters["rows"] = static_cast<double>(sfr.frequencyData.responseCurve.size());
}
BENCHMARK(BM_SpotSixPoints)->Unit(benchmark::kMillisecond);

void BM_SpotBareLoop(benchmark::State& state)
{
    SpotFreqResponse& sfr = *venue->spotFreqResponse;
    int first = 0, last = 0;
    dataProc->getFreqIndexes(50.0, 20000.0, first, last);
    const std::vector<double> k = wavenumbers(first, last);
    std::vector<std::complex<double>> p(k.size());
    // The six points' records as the response last made them.
    std::vector<SpotFrequencyData> points;
    for (int i = 0; i < 6; ++i) {
        sfr.calcAnglesToSpeakers(i);
        sfr.setControllerSysFunction(sfr.frequencyData);
        points.push_back(sfr.frequencyData);
    }
    for (auto _ : state)
        for (const SpotFrequencyData& d : points) {
            std::vector<const ModuleData*> modules;
            for (const SpkArrayData& g : d.spkArrays)
                for (const ModuleData& m : g.modules)
                    modules.push_back(&m);
            benchmark::DoNotOptimize(bareLevel(modules, 0, k, p));
        }
}
BENCHMARK(BM_SpotBareLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("\nhorizontal pattern, 24 cabinets, 4 frequencies", "engine", "BM_PatternFourFrequencies",
                            "bare loop 181 x 72", "BM_PatternBareLoop");
        reporter.printRatio("animation 250 Hz .. 2 kHz, 37 frames", "frames", "BM_AnimationFrames", "37 single patterns",
                            "BM_SinglePatterns");
        reporter.printRatio("spot response, six points, 50 Hz .. 20 kHz", "drawGraph", "BM_SpotSixPoints", "bare loop",
                            "BM_SpotBareLoop");
    });
}
