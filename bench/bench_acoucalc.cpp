// One SPL distribution as the analyses ask for it: 24 Q4NC cabinets (72 sections) over 40,000
// points at one frequency, through DataProc::calculateSPLDistrib on one thread and on all threads,
// against a bare loop of the same formula (the point moved to the sections' acoustic centre,
// directivity looked up bilinearly, 1/r spreading, propagation phase, air absorption) over flat
// arrays, in the same run. Reported in ns per
// source-point pair; the ratios and the largest level difference are printed after the table.

#include "RatioReporter.h"

#include <acoucalc/AirAcoustics.h>
#include <acoucalc/CabinetAcoustics.h>
#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>

#include <prefstore/Locations.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCabinets = 24;
constexpr int kSide = 200;     // 200 x 200 points
constexpr int kRow = 202 + 36; // 2 kHz
constexpr double kPi = 3.14159265358979323846;
const std::string kDataFile = (prefstore::dataFolder() / "acoustics" / "Q4NC.dat").string();

double pairs() { return static_cast<double>(kCabinets) * kSide * kSide; }

// The plane: a line array hanging at x = 0 from 12 m, each cabinet tilted 1.5 degrees more than the
// one above, over a floor 5 .. 105 m ahead and 100 m wide.
PlaneData& plane()
{
    static PlaneData p = [] {
        PlaneData d;
        d.centreFreq = Plenaro36CenterFreqTable[kRow].value;
        d.smoothing = 0.0;
        d.temperature = 20.0;
        d.relHumidity = 50.0;
        d.staticPressure = 101.325;
        d.meteoEnabled = true;
        SpkArrayData g;
        for (int c = 0; c < kCabinets; ++c) {
            ModuleData m;
            m.dataFilePath = kDataFile;
            const double z0 = 12.0 - 0.37 * c;
            const double tilt = 1.5 * c * kPi / 180.0;
            for (int i = 0; i < kSide; ++i)
                for (int j = 0; j < kSide; ++j) {
                    const double x = 5.0 + 100.0 * i / (kSide - 1), y = -50.0 + 100.0 * j / (kSide - 1);
                    const double dz = 1.2 - z0;
                    // Into the cabinet's frame: turned down by the tilt about y.
                    const double fx = x * std::cos(tilt) - dz * std::sin(tilt);
                    const double fz = x * std::sin(tilt) + dz * std::cos(tilt);
                    const double r = std::sqrt(fx * fx + y * y + fz * fz);
                    m.angular.push_back({std::atan2(y, fx) * 180.0 / kPi, std::acos(fz / r) * 180.0 / kPi, r});
                }
            for (int s = 0; s < 3; ++s)
                m.sections.push_back({std::vector<double>(1, 1.0), std::vector<double>(1, 15.0 * s)});
            g.modules.push_back(std::move(m));
        }
        d.spkArrays.push_back(std::move(g));
        return d;
    }();
    return p;
}

// The same sum written out over flat arrays, on one thread.
std::vector<double> bareLoop()
{
    static const auto data = CabinetAcoustics::load(kDataFile);
    const PlaneData& p = plane();
    const double k = 2.0 * kPi * p.centreFreq / airacoustics::speedOfSound(p.temperature);
    const double loss =
        airacoustics::absorptionDbPerMetre(p.centreFreq, p.temperature, p.relHumidity, p.staticPressure) *
        std::log(10.0) / 20.0;
    const int nPhi = data->phiCount(), nTheta = data->thetaCount();
    std::vector<std::complex<double>> onAxis;
    for (int s = 0; s < 3; ++s)
        onAxis.push_back(std::polar(1.0, 15.0 * s * kPi / 180.0) *
                         data->sections()[static_cast<std::size_t>(s)].response[kRow]);
    // Each section's pattern at the row, between the stored rows around it.
    std::vector<std::vector<float>> slice(3);
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < nTheta; ++t)
            for (int c = 0; c < nPhi; ++c)
                slice[static_cast<std::size_t>(s)].push_back(static_cast<float>(data->directivity(
                    static_cast<std::size_t>(s), kRow, -180.0 + 360.0 * c / (nPhi - 1), 180.0 * t / (nTheta - 1))));
    const double pStep = 360.0 / (nPhi - 1), tStep = 180.0 / (nTheta - 1);
    const double* centre = data->sections()[0].position;
    const std::size_t n = static_cast<std::size_t>(kSide) * kSide;
    std::vector<double> levels(n);
    const auto& modules = p.spkArrays[0].modules;
    for (std::size_t i = 0; i < n; ++i) {
        std::complex<double> sum(0.0, 0.0);
        for (const ModuleData& m : modules) {
            // From the reference point to the sections' shared acoustic centre in the front.
            const ModuleAngularData& a = m.angular[i];
            const double aph = a.phi * kPi / 180.0, ath = a.theta * kPi / 180.0;
            const double dx = a.distance * std::sin(ath) * std::cos(aph) - centre[0];
            const double dy = a.distance * std::sin(ath) * std::sin(aph) - centre[1];
            const double dz = a.distance * std::cos(ath) - centre[2];
            const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double phi = std::atan2(dy, dx) * 180.0 / kPi, theta = std::acos(dz / dist) * 180.0 / kPi;
            const double ph = std::fmod(phi + 180.0, 360.0) / pStep, th = theta / tStep;
            const int p0 = std::min(static_cast<int>(ph), nPhi - 2), t0 = std::min(static_cast<int>(th), nTheta - 2);
            const double fp = ph - p0, ft = th - t0;
            std::complex<double> src(0.0, 0.0);
            for (int s = 0; s < 3; ++s) {
                const float* d = slice[static_cast<std::size_t>(s)].data() + t0 * nPhi + p0;
                const double dir =
                    (1 - ft) * ((1 - fp) * d[0] + fp * d[1]) + ft * ((1 - fp) * d[nPhi] + fp * d[nPhi + 1]);
                src += onAxis[static_cast<std::size_t>(s)] * dir;
            }
            const double r = std::max(dist, 0.1);
            const double amp = std::exp(-loss * r) / r;
            sum += src * std::complex<double>(amp * std::cos(k * r), -amp * std::sin(k * r));
        }
        levels[i] = 10.0 * std::log10(std::norm(sum) / (20e-6 * 20e-6));
    }
    return levels;
}

void runEngine(benchmark::State& state, unsigned threads)
{
    DataProc dp;
    dp.setThreadCount(threads);
    PlaneData& p = plane();
    dp.calculateSPLDistrib(&p); // reads the data file once, outside the timing
    for (auto _ : state) {
        dp.calculateSPLDistrib(&p);
        benchmark::DoNotOptimize(p.splValues.data());
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = pairs();
}

void BM_EngineOneThread(benchmark::State& state) { runEngine(state, 1); }
BENCHMARK(BM_EngineOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineAllThreads(benchmark::State& state) { runEngine(state, 0); }
BENCHMARK(BM_EngineAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareLoop(benchmark::State& state)
{
    for (auto _ : state) {
        auto levels = bareLoop();
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = pairs();
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

double largestDifference()
{
    DataProc dp;
    PlaneData& p = plane();
    dp.calculateSPLDistrib(&p);
    const std::vector<double> bare = bareLoop();
    double worst = 0.0;
    for (std::size_t i = 0; i < bare.size(); ++i)
        worst = std::max(worst, std::abs(bare[i] - p.splValues[i]));
    return bare.size() == p.splValues.size() ? worst : 1e9;
}

void printSummary(const RatioReporter& reporter, double difference)
{
    auto one = reporter.time("BM_EngineOneThread");
    auto all = reporter.time("BM_EngineAllThreads");
    auto bare = reporter.time("BM_BareLoop");
    if (!one || !all || !bare)
        return;
    const double perPair = 1e6 / pairs(); // ms per iteration -> ns per pair
    std::printf("\n%d sources x %d points at %.0f Hz, ns per source-point pair: engine 1 thread %.2f, engine %u "
                "threads %.2f, bare loop %.2f\n",
                kCabinets, kSide * kSide, Plenaro36CenterFreqTable[kRow].value, *one * perPair,
                std::max(1u, std::thread::hardware_concurrency()), *all * perPair, *bare * perPair);
    std::printf(
        "engine 1 thread / bare loop: %.2f; engine all threads / bare loop: %.2f; speed-up of the threads: %.2f\n",
        *one / *bare, *all / *bare, *one / *all);
    std::printf("largest level difference between engine and bare loop: %.3g dB\n", difference);
}

} // namespace

int main(int argc, char** argv)
{
    return runComparison(argc, argv, largestDifference, printSummary);
}
