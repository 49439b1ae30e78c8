// One SPL distribution as the analyses ask for it: 24 Q4NC cabinets (72 sections) over 40,000
// points at one frequency, through DataProc::calculateSPLDistrib on 1, 2, 4, 8 and all the threads
// the process may use, against a bare loop of the same formula (the point moved to the sections'
// acoustic centre, directivity looked up bilinearly, 1/r spreading, propagation phase, air
// absorption) over flat arrays, split over the same numbers of threads, in the same run. Reported
// in ns per source-point pair; the ratios, each side's scaling with the threads (time on one
// thread over time on n, over n) and the largest level difference are printed after the table.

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

#include <sched.h>

namespace {

constexpr int kCabinets = 24;
constexpr int kSide = 200;     // 200 x 200 points
constexpr int kRow = 202 + 36; // 2 kHz
constexpr double kPi = 3.14159265358979323846;
const std::string kDataFile = (prefstore::dataFolder() / "acoustics" / "Q4NC.dat").string();

// The engine's time over the bare loop's that the engine's own code may cost at one thread.
constexpr double kGoalOneThread = 1.05;

double pairs() { return static_cast<double>(kCabinets) * kSide * kSide; }

// Every CPU the process may run on.
unsigned usableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

// The thread counts of the rows: 1, 2, 4, 8 where the machine has them, and all.
std::vector<unsigned> threadCounts()
{
    std::vector<unsigned> counts;
    for (unsigned n : {1u, 2u, 4u, 8u})
        if (n < usableCpus())
            counts.push_back(n);
    counts.push_back(usableCpus());
    return counts;
}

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

// What the bare loop reads, made once as the engine's data file is read once: the wave number and
// absorption of the row, each section's on-axis response turned by its phase, and each section's
// pattern at the row (between the stored rows around it) as a flat grid.
struct BareInputs {
    double k = 0.0, loss = 0.0;
    int nPhi = 0, nTheta = 0;
    double pStep = 0.0, tStep = 0.0;
    double centre[3] = {0.0, 0.0, 0.0};
    std::vector<std::complex<double>> onAxis;
    std::vector<std::vector<float>> slice;
};

const BareInputs& bareInputs()
{
    static const BareInputs in = [] {
        const auto data = CabinetAcoustics::load(kDataFile);
        const PlaneData& p = plane();
        BareInputs b;
        b.k = 2.0 * kPi * p.centreFreq / airacoustics::speedOfSound(p.temperature);
        b.loss = airacoustics::absorptionDbPerMetre(p.centreFreq, p.temperature, p.relHumidity, p.staticPressure) *
                 std::log(10.0) / 20.0;
        b.nPhi = data->phiCount();
        b.nTheta = data->thetaCount();
        for (int s = 0; s < 3; ++s)
            b.onAxis.push_back(std::polar(1.0, 15.0 * s * kPi / 180.0) *
                               data->sections()[static_cast<std::size_t>(s)].response[kRow]);
        b.slice.resize(3);
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < b.nTheta; ++t)
                for (int c = 0; c < b.nPhi; ++c)
                    b.slice[static_cast<std::size_t>(s)].push_back(static_cast<float>(
                        data->directivity(static_cast<std::size_t>(s), kRow, -180.0 + 360.0 * c / (b.nPhi - 1),
                                          180.0 * t / (b.nTheta - 1))));
        b.pStep = 360.0 / (b.nPhi - 1);
        b.tStep = 180.0 / (b.nTheta - 1);
        std::copy(data->sections()[0].position, data->sections()[0].position + 3, b.centre);
        return b;
    }();
    return in;
}

// The same sum written out over flat arrays, the points split into equal runs over `threads`
// threads made for the call.
std::vector<double> bareLoop(unsigned threads = 1)
{
    const BareInputs& in = bareInputs();
    const std::size_t n = static_cast<std::size_t>(kSide) * kSide;
    std::vector<double> levels(n);
    const auto& modules = plane().spkArrays[0].modules;
    auto run = [&in, &modules, out = levels.data()](std::size_t from, std::size_t to) {
        // Each thread reads its own copies of the inputs: read through references, they are loaded
        // again after every maths call, and when they stood in the caller's frame those loads
        // shared a cache line with what the caller's own run wrote there (the loop did not scale).
        const double k = in.k, loss = in.loss;
        const int nPhi = in.nPhi, nTheta = in.nTheta;
        const double pStep = in.pStep, tStep = in.tStep;
        const double centre[3] = {in.centre[0], in.centre[1], in.centre[2]};
        const std::complex<double> onAxis[3] = {in.onAxis[0], in.onAxis[1], in.onAxis[2]};
        const float* const slice[3] = {in.slice[0].data(), in.slice[1].data(), in.slice[2].data()};
        for (std::size_t i = from; i < to; ++i) {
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
                const int p0 = std::min(static_cast<int>(ph), nPhi - 2);
                const int t0 = std::min(static_cast<int>(th), nTheta - 2);
                const double fp = ph - p0, ft = th - t0;
                std::complex<double> src(0.0, 0.0);
                for (int s = 0; s < 3; ++s) {
                    const float* d = slice[s] + t0 * nPhi + p0;
                    const double dir =
                        (1 - ft) * ((1 - fp) * d[0] + fp * d[1]) + ft * ((1 - fp) * d[nPhi] + fp * d[nPhi + 1]);
                    src += onAxis[s] * dir;
                }
                const double r = std::max(dist, 0.1);
                const double amp = std::exp(-loss * r) / r;
                sum += src * std::complex<double>(amp * std::cos(k * r), -amp * std::sin(k * r));
            }
            out[i] = 10.0 * std::log10(std::norm(sum) / (20e-6 * 20e-6));
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(run, n * t / threads, n * (t + 1) / threads);
        run(0, n / std::max(1u, threads));
    }
    return levels;
}

void BM_Engine(benchmark::State& state)
{
    DataProc dp;
    dp.setThreadCount(static_cast<unsigned>(state.range(0)));
    PlaneData& p = plane();
    dp.calculateSPLDistrib(&p); // reads the data file once, outside the timing
    for (auto _ : state) {
        dp.calculateSPLDistrib(&p);
        benchmark::DoNotOptimize(p.splValues.data());
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = pairs();
}

void BM_BareLoop(benchmark::State& state)
{
    bareInputs(); // made once, outside the timing
    for (auto _ : state) {
        auto levels = bareLoop(static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = pairs();
}

void registerRows()
{
    for (unsigned n : threadCounts()) {
        benchmark::RegisterBenchmark("BM_Engine", BM_Engine)
            ->Arg(n)
            ->ArgName("threads")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_BareLoop", BM_BareLoop)
            ->Arg(n)
            ->ArgName("threads")
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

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
    const double perPair = 1e6 / pairs(); // ms per iteration -> ns per pair
    std::printf("\n%d sources x %d points at %.0f Hz, %u CPUs usable:\n", kCabinets, kSide * kSide,
                Plenaro36CenterFreqTable[kRow].value, usableCpus());
    auto engineOne = reporter.time(threadsRow("BM_Engine", 1));
    auto bareOne = reporter.time(threadsRow("BM_BareLoop", 1));
    for (unsigned n : threadCounts()) {
        auto engine = reporter.time(threadsRow("BM_Engine", n));
        auto bare = reporter.time(threadsRow("BM_BareLoop", n));
        if (!engine || !bare)
            continue;
        std::printf("  %2u threads: ns per pair engine %.2f, bare loop %.2f; engine / bare loop %.2f", n,
                    *engine * perPair, *bare * perPair, *engine / *bare);
        if (n == 1)
            std::printf(" (goal %.2f: %s)", kGoalOneThread, *engine / *bare <= kGoalOneThread ? "met" : "not met");
        if (engineOne && bareOne && n > 1) {
            const double engineScaling = *engineOne / *engine / n, bareScaling = *bareOne / *bare / n;
            std::printf("; scaling engine %.2f x threads, bare loop %.2f x threads (goal: the bare loop's: %s)",
                        engineScaling, bareScaling, engineScaling >= bareScaling ? "met" : "not met");
        }
        std::printf("\n");
    }
    std::printf("largest level difference between engine and bare loop: %.3g dB\n", difference);
}

} // namespace

int main(int argc, char** argv)
{
    registerRows();
    return runComparison(argc, argv, largestDifference, printSummary);
}
