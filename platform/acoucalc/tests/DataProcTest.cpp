#include "AcoucalcTestSupport.h"

#include <acoucalc/AcousticDataE.h>
#include <acoucalc/AirAcoustics.h>
#include <acoucalc/CabinetAcoustics.h>
#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <thread>

#include <sched.h>

namespace {

using acoutest::TempFolder;
using acoutest::unitModule;

constexpr int row1k = 202; // 1000 Hz on the grid
constexpr double onePascalDb = 93.979400087;

// A plane at one grid frequency without smoothing, in still 20 degC air without absorption.
PlaneData planeAt(double hz)
{
    PlaneData p;
    p.centreFreq = hz;
    p.smoothing = 0.0;
    p.temperature = 20.0;
    return p;
}

int rowsFor(DataProc& dp, const PlaneData& p)
{
    double lo = 0, hi = 0;
    int a = 0, b = 0;
    dp.getMinMaxFreqs(p.centreFreq, p.smoothing, lo, hi);
    dp.getFreqIndexes(lo, hi, a, b);
    return b - a + 1;
}

class DataProcTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string omni = folder.write("omni.dat", acoutest::omniText());
    DataProc dp;
};

// Guards against a wrong spreading law: a point source in free field loses 6.02 dB per doubling of
// distance, and a 1 Pa-at-1 m source reads 94 dB at 1 m.
TEST_F(DataProcTest, OmniSourceLosesSixDbPerDoubling)
{
    PlaneData p = planeAt(1000.0);
    p.spkArrays.push_back({0, {unitModule(omni, {1.0, 2.0, 4.0, 8.0, 16.0}, rowsFor(dp, p))}});
    dp.calculateSPLDistrib(&p);
    ASSERT_EQ(p.splValues.size(), 5u);
    EXPECT_NEAR(p.splValues[0], onePascalDb, 1e-6);
    for (std::size_t i = 1; i < p.splValues.size(); ++i)
        EXPECT_NEAR(p.splValues[i - 1] - p.splValues[i], 20.0 * std::log10(2.0), 1e-6);
}

// Guards against sources being added by power or without their propagation phase: two in-phase
// sources half a wavelength apart cancel on their axis and add 6 dB on their bisector.
TEST_F(DataProcTest, TwoInPhaseSourcesInterfere)
{
    PlaneData p = planeAt(1000.0);
    const double lambda = airacoustics::speedOfSound(20.0) / Plenaro36CenterFreqTable[row1k].value;
    const double r = 50.0;
    // Point 0 on the line through the sources, beyond them; point 1 on the perpendicular bisector.
    const double half = lambda / 4.0;
    const double onBisector = std::sqrt(r * r + half * half);
    const int rows = rowsFor(dp, p);
    p.spkArrays.push_back(
        {0, {unitModule(omni, {r - half, onBisector}, rows), unitModule(omni, {r + half, onBisector}, rows)}});
    dp.calculateSPLDistrib(&p);

    PlaneData single = planeAt(1000.0);
    single.spkArrays.push_back({0, {unitModule(omni, {r, onBisector}, rows)}});
    dp.calculateSPLDistrib(&single);

    EXPECT_LT(p.splValues[0] - single.splValues[0], -30.0);
    EXPECT_NEAR(p.splValues[1] - single.splValues[1], 20.0 * std::log10(2.0), 1e-6);
}

// Guards against the sections' acoustic centres being ignored: two in-phase sections of one
// cabinet, half a wavelength apart one above the other, cancel straight above and add 6 dB ahead.
TEST_F(DataProcTest, SectionCentresInterfere)
{
    const double lambda = airacoustics::speedOfSound(20.0) / Plenaro36CenterFreqTable[row1k].value;
    const std::string pair =
        folder.write("pair.dat", acoutest::omniText(2, onePascalDb, {lambda / 4.0, -lambda / 4.0}));
    PlaneData p = planeAt(1000.0);
    ModuleData m = unitModule(pair, {}, rowsFor(dp, p), 2);
    m.angular = {{0.0, 0.0, 50.0}, {0.0, 90.0, 50.0}};
    p.spkArrays.push_back({0, {m}});
    dp.calculateSPLDistrib(&p);
    const double one = onePascalDb - 20.0 * std::log10(50.0);
    EXPECT_LT(p.splValues[0] - one, -30.0);
    EXPECT_NEAR(p.splValues[1] - one, 20.0 * std::log10(2.0), 1e-3);
}

// Guards against the meteorological switch being ignored: with it on, a 10 kHz tone loses the
// ISO 9613-1 absorption over 100 m on top of spreading (15.9 dB at 20 degC, 50 %).
TEST_F(DataProcTest, MeteoAddsAirAbsorption)
{
    PlaneData p = planeAt(Plenaro36CenterFreqTable[202 + 120].value);
    p.relHumidity = 50.0;
    p.staticPressure = 101.325;
    p.spkArrays.push_back({0, {unitModule(omni, {100.0}, rowsFor(dp, p))}});
    dp.calculateSPLDistrib(&p);
    const double dry = p.splValues[0];
    p.meteoEnabled = true;
    dp.calculateSPLDistrib(&p);
    const double expected =
        100.0 * airacoustics::absorptionDbPerMetre(Plenaro36CenterFreqTable[322].value, 20.0, 50.0, 101.325);
    EXPECT_NEAR(dry - p.splValues[0], expected, 1e-6);
    EXPECT_NEAR(expected, 15.9 * std::pow(Plenaro36CenterFreqTable[322].value / 10000.0, 2.0), 0.5);
}

struct RowsCase {
    const char* name;
    double minHz, maxHz;
    int first, last;
};

const RowsCase rowsCases[] = {
    {"GridFrequencyAlone", 1000.0, 1000.0, row1k, row1k},
    {"BetweenTwoRows", 1010.0, 1010.0, row1k, row1k + 1},
    {"ThirdOctaveBand", 1000.0 * std::pow(2.0, -1.0 / 6.0), 1000.0 * std::pow(2.0, 1.0 / 6.0), row1k - 6, row1k + 6},
    // The spot responses' range: from the nominal 50 Hz third octave to the nominal 20 kHz one.
    {"SpotRange", 50.0, 20000.0, 12 * 4 - 2, 12 * 30 - 2},
    {"EdgesSwapped", 2000.0, 1000.0, row1k, row1k + 36},
    {"BelowTheGrid", 1.0, 5.0, 0, 0},
    {"AboveTheGrid", 30000.0, 40000.0, 370, 370},
};

class FreqIndexes : public ::testing::TestWithParam<RowsCase> {};

// Guards against a band that misses its edge rows or runs past the table.
TEST_P(FreqIndexes, CoverTheBand)
{
    DataProc dp;
    int first = -1, last = -1;
    dp.getFreqIndexes(GetParam().minHz, GetParam().maxHz, first, last);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(last, GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(Bands, FreqIndexes, ::testing::ValuesIn(rowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against a band result that averages levels (dB) or pressures instead of power, or that
// counts the rows at or beyond the band's edges whole: a third-octave result is the mean power over
// exactly 1000 * 2^(-/+1/6) Hz. With a feed whose power grows as a parabola over the grid rows, that
// is the parabola's mean over the band: 0.61 here, where the thirteen covering rows counted alike
// gave 0.63.
TEST_F(DataProcTest, BandIsPowerMeanOverTheBand)
{
    PlaneData p = planeAt(1000.0);
    p.smoothing = 3.0;
    int first = 0, last = 0;
    double lo = 0, hi = 0;
    dp.getMinMaxFreqs(1000.0, 3.0, lo, hi);
    dp.getFreqIndexes(lo, hi, first, last);
    EXPECT_EQ(first, row1k - 6);
    EXPECT_EQ(last, row1k + 6);
    ModuleData m = unitModule(omni, {1.0}, last - first + 1);
    for (int j = 0; j <= last - first; ++j)
        m.sections[0].magnitude[static_cast<std::size_t>(j)] = 0.1 * (j + 1);
    // The mean of 0.01 (x + 1)^2 over x = 0 .. 12 rows.
    const double meanSquare = 0.01 * (std::pow(13.0, 3) - 1.0) / 3.0 / 12.0;
    p.spkArrays.push_back({0, {m}});
    dp.calculateSPLDistrib(&p);
    EXPECT_NEAR(p.splValues[0], onePascalDb + 10.0 * std::log10(meanSquare), 1e-9);
}

struct NullBandCase {
    const char* name;
    // N of the 1/N-octave band.
    double smoothing;
};

const NullBandCase nullBands[] = {{"TwelfthOctave", 12.0}, {"TwentyFourthOctave", 24.0}};

class NullBand : public ::testing::TestWithParam<NullBandCase> {
protected:
    TempFolder folder;
    std::string omni = folder.write("omni.dat", acoutest::omniText());
    DataProc dp;
};

// Guards against the rows at and beyond a band's edges counting whole: two in-phase sources whose
// paths differ by half a wavelength at 1 kHz cancel there, and a 1/N-octave result at 1 kHz must
// be the mean power over exactly 1000 * 2^(-/+1/(2N)) Hz. With every covering row counted alike the
// 1/12-octave result read -21.4 dB against one source where the band holds -25.6 dB, and the
// 1/24-octave one -26.1 dB where it holds -31.6 dB.
TEST_P(NullBand, IsTheIntegralOverTheBand)
{
    const double c = airacoustics::speedOfSound(20.0);
    const double lambda = c / 1000.0;
    const double r = 50.0, half = lambda / 4.0;
    PlaneData pair = planeAt(1000.0);
    pair.smoothing = GetParam().smoothing;
    const int rows = rowsFor(dp, pair);
    pair.spkArrays.push_back({0, {unitModule(omni, {r - half}, rows), unitModule(omni, {r + half}, rows)}});
    dp.calculateSPLDistrib(&pair);
    PlaneData single = pair;
    single.spkArrays = {{0, {unitModule(omni, {r}, rows)}}};
    dp.calculateSPLDistrib(&single);

    // The band's mean of |p|^2 against one source at r, over log frequency (the grid's measure).
    const double lnLo = std::log(1000.0) - std::log(2.0) / (2.0 * GetParam().smoothing);
    const double lnHi = std::log(1000.0) + std::log(2.0) / (2.0 * GetParam().smoothing);
    const int steps = 20000;
    double sum = 0.0;
    for (int i = 0; i < steps; ++i) {
        const double k = 2.0 * std::acos(-1.0) * std::exp(lnLo + (lnHi - lnLo) * (i + 0.5) / steps) / c;
        const std::complex<double> p = std::polar(1.0 / (r - half), -k * (r - half)) +
                                       std::polar(1.0 / (r + half), -k * (r + half));
        sum += std::norm(p) * r * r;
    }
    const double expected = 10.0 * std::log10(sum / steps);
    EXPECT_NEAR(pair.splValues.at(0) - single.splValues.at(0), expected, 0.05);
    EXPECT_LT(expected, -25.0);
}

INSTANTIATE_TEST_SUITE_P(Bands, NullBand, ::testing::ValuesIn(nullBands),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against results that depend on how the points are shared among the threads.
TEST_F(DataProcTest, ThreadCountDoesNotChangeResults)
{
    const std::string q4nc = acoutest::committedDataFile("Q4NC.dat");
    PlaneData p = planeAt(2000.0);
    p.smoothing = 12.0;
    p.meteoEnabled = true;
    const int rows = rowsFor(dp, p);
    SpkArrayData g;
    for (int m = 0; m < 6; ++m) {
        ModuleData mod = unitModule(q4nc, {}, rows, 3);
        for (int i = 0; i < 3000; ++i)
            mod.angular.push_back({-170.0 + std::fmod(i * 7.3 + m, 340.0), std::fmod(i * 3.1 + 10 * m, 180.0),
                                   1.0 + std::fmod(i * 0.37 + m * 0.2, 60.0)});
        mod.sections[1].phase.assign(static_cast<std::size_t>(rows), 30.0 * m);
        g.modules.push_back(mod);
    }
    p.spkArrays.push_back(g);
    dp.setThreadCount(1);
    dp.calculateSPLDistrib(&p);
    const std::vector<double> one = p.splValues;
    for (unsigned t : {2u, 7u, 0u}) {
        dp.setThreadCount(t);
        dp.calculateSPLDistrib(&p);
        EXPECT_EQ(p.splValues, one) << t << " threads";
    }
}

// Guards against a cancel that is never seen: the flag set while a calculation runs (here from
// the per-point hook, and from a second thread) ends it with DPCUserAbortedE within a bounded
// number of further points, and leaves the old results alone.
TEST_F(DataProcTest, AbortEndsTheCalculation)
{
    PlaneData p = planeAt(1000.0);
    std::vector<double> far(20000, 10.0);
    p.spkArrays.push_back({0, {unitModule(omni, far, rowsFor(dp, p))}});
    p.splValues = {1.0};
    for (unsigned threads : {1u, 4u}) {
        dp.setThreadCount(threads);
        dp.abortRequested = false;
        std::atomic<int> afterAbort{0};
        std::atomic<bool> set{false};
        dp.setPointHook([&](std::size_t i) {
            if (set)
                ++afterAbort;
            if (i == 100) {
                set = true;
                dp.abortRequested = true;
            }
        });
        EXPECT_THROW(dp.calculateSPLDistrib(&p), DPCUserAbortedE);
        // Each other worker finishes at most the point it was on.
        EXPECT_LE(afterAbort.load(), static_cast<int>(threads));
        EXPECT_EQ(p.splValues, std::vector<double>{1.0});
    }

    // From another thread, as the host's cancel button would.
    dp.setThreadCount(2);
    dp.abortRequested = false;
    std::atomic<bool> started{false};
    // The worker on the first point waits until the other thread has asked to stop.
    dp.setPointHook([&](std::size_t i) {
        if (i != 0)
            return;
        started = true;
        while (!dp.abortRequested)
            std::this_thread::yield();
    });
    std::thread canceller([&] {
        while (!started)
            std::this_thread::yield();
        dp.abortRequested = true;
    });
    p.spkArrays[0].modules[0].angular.assign(200000, ModuleAngularData{0.0, 90.0, 10.0});
    EXPECT_THROW(dp.calculateSPLDistrib(&p), DPCUserAbortedE);
    canceller.join();

    // A flag already set stops every calculation at once.
    dp.setPointHook({});
    PolarPattenData polar;
    polar.centreFreq = 1000.0;
    EXPECT_THROW(dp.calculatePolarPattern(&polar), DPCUserAbortedE);
    SpotFrequencyData spot;
    EXPECT_THROW(dp.calculateSpotFreqResponse(&spot), DPCUserAbortedE);
}

// Guards against a plane without sources getting a wrong number of values, and against silence
// being reported as a number the renderer would take for sound.
TEST_F(DataProcTest, PlaneWithoutSourcesIsSilentPerPoint)
{
    PlaneData p = planeAt(1000.0);
    p.resolution = 5.0;
    p.spanU = 20.0;
    p.spanV = 10.0;
    dp.calculateSPLDistrib(&p);
    EXPECT_EQ(p.splValues, std::vector<double>(5 * 3, DataProc::silentLevel));
    p.points.resize(4);
    dp.calculateSPLDistrib(&p);
    EXPECT_EQ(p.splValues.size(), 4u);
}

struct BadRecordCase {
    const char* name;
    // A piece of the message.
    const char* says;
    std::function<void(PlaneData&)> spoil;
};

class BadRecord : public DataProcTest, public ::testing::WithParamInterface<BadRecordCase> {};

// Guards against records filled wrongly by a caller being calculated into nonsense or read out of
// bounds: each is refused with an exception naming what is wrong.
TEST_P(BadRecord, IsRefused)
{
    PlaneData p = planeAt(1000.0);
    p.spkArrays.push_back({3, {unitModule(omni, {1.0, 2.0}, rowsFor(dp, p))}});
    GetParam().spoil(p);
    try {
        dp.calculateSPLDistrib(&p);
        FAIL() << "calculated";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

ModuleData& firstModule(PlaneData& p) { return p.spkArrays[0].modules[0]; }

const BadRecordCase badRecords[] = {
    {"FeedOfWrongLength", "Group 3, source 0, section 0: the feed holds 2 magnitudes",
     [](PlaneData& p) { firstModule(p).sections[0].magnitude.push_back(1.0); }},
    {"MoreSectionsThanFile", "feeds 2 sections",
     [](PlaneData& p) { firstModule(p).sections.resize(2, firstModule(p).sections[0]); }},
    {"AngularCountsDiffer", "sees 1 points, the others 2",
     [](PlaneData& p) {
         p.spkArrays[0].modules.push_back(firstModule(p));
         p.spkArrays[0].modules[1].angular.pop_back();
     }},
    {"NaNDistance", "point 1: angles and distance must be finite",
     [](PlaneData& p) { firstModule(p).angular[1].distance = std::nan(""); }},
    {"MissingFile", "\"/nonexistent.dat\" can not be opened",
     [](PlaneData& p) { firstModule(p).dataFilePath = "/nonexistent.dat"; }},
    {"UnknownWeighting", "Weighting-curve code -9 is not known",
     [](PlaneData& p) {
         p.centreFreq = -9.0;
         p.bandMinFreq = 100.0;
         p.bandMaxFreq = 1000.0;
     }},
    {"HumidityOutOfRange", "Relative humidity 300 %",
     [](PlaneData& p) {
         p.meteoEnabled = true;
         p.relHumidity = 300.0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Records, BadRecord, ::testing::ValuesIn(badRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against the data-file error losing its file name on the way out of the engine.
TEST_F(DataProcTest, BadDataFileReachesCallerNamed)
{
    const std::string bad = folder.write("bad.dat", "PLENARO-ACOUSTICS 1\ncabinet X\ngrid 12\n");
    PlaneData p = planeAt(1000.0);
    p.spkArrays.push_back({0, {unitModule(bad, {1.0}, rowsFor(dp, p))}});
    try {
        dp.calculateSPLDistrib(&p);
        FAIL();
    } catch (const AcousticDataE& e) {
        EXPECT_NE(std::string(e.what()).find(bad + "\", line 3"), std::string::npos) << e.what();
    }
}

// Guards against weighting codes being ignored or swapped: at 100 Hz the A curve takes about 19 dB
// off a flat source and the C curve about 0.3 dB.
TEST_F(DataProcTest, WeightingCurvesShapeTheBand)
{
    PlaneData p = planeAt(0.0);
    p.bandMinFreq = 100.0;
    p.bandMaxFreq = 100.0;
    int first = 0, last = 0;
    dp.getFreqIndexes(100.0, 100.0, first, last);
    p.spkArrays.push_back({0, {unitModule(omni, {1.0}, last - first + 1)}});
    std::vector<double> level;
    for (int code : {DataProc::weightingFlat, DataProc::weightingA, DataProc::weightingC}) {
        p.centreFreq = code;
        dp.calculateSPLDistrib(&p);
        level.push_back(p.splValues[0]);
    }
    EXPECT_NEAR(level[0], onePascalDb, 1e-9);
    EXPECT_NEAR(level[1] - level[0], -19.1, 0.2);
    EXPECT_NEAR(level[2] - level[0], -0.3, 0.1);
}

struct WeightingCase {
    const char* name;
    int code;
    // Level at 100 Hz against the flat band, dB; NaN for a code the engine must refuse.
    double relativeDb;
};

// The codes as the band-averaged distribution stores them (a new one starts at -3) and its print-out
// names them: -3 flat, -2 A, -1 C. With the old order a default band average came out C-weighted.
const WeightingCase weightingCases[] = {
    {"MinusThreeIsFlat", -3, 0.0},
    {"MinusTwoIsA", -2, -19.1},
    {"MinusOneIsC", -1, -0.3},
    {"MinusFourIsRefused", -4, std::nan("")},
};

class WeightingCodes : public ::testing::TestWithParam<WeightingCase> {
protected:
    TempFolder folder;
    std::string omni = folder.write("omni.dat", acoutest::omniText());
    DataProc dp;
};

// Guards against the engine reading the codes in another order than the model writes them.
TEST_P(WeightingCodes, NameTheCurveTheModelStores)
{
    PlaneData p = planeAt(0.0);
    p.bandMinFreq = 100.0;
    p.bandMaxFreq = 100.0;
    int first = 0, last = 0;
    dp.getFreqIndexes(100.0, 100.0, first, last);
    p.spkArrays.push_back({0, {unitModule(omni, {1.0}, last - first + 1)}});
    p.centreFreq = GetParam().code;
    if (std::isnan(GetParam().relativeDb)) {
        EXPECT_THROW(dp.calculateSPLDistrib(&p), std::invalid_argument);
        return;
    }
    dp.calculateSPLDistrib(&p);
    EXPECT_NEAR(p.splValues.at(0) - onePascalDb, GetParam().relativeDb, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Codes, WeightingCodes, ::testing::ValuesIn(weightingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against the polar results missing their reference: the loudest point is the reference
// (0 dB relative) and a kept reference is used as given.
TEST_F(DataProcTest, PolarPatternIsRelativeToReference)
{
    PolarPattenData d;
    d.centreFreq = 1000.0;
    d.temperature = 20.0;
    std::vector<double> distances;
    for (int k = 0; k < 181; ++k) {
        d.anglePoints.push_back({k - 90, 0.0, 0.0});
        distances.push_back(1.0 + std::abs(k - 90) / 30.0);
    }
    d.modules.push_back(unitModule(omni, distances, 1));
    d.newReference = true;
    dp.calculatePolarPattern(&d);
    EXPECT_NEAR(d.referenceLevel, onePascalDb, 1e-9);
    EXPECT_NEAR(d.anglePoints[90].firstResult, 0.0, 1e-9);
    EXPECT_NEAR(d.anglePoints[0].secondResult, onePascalDb - 20.0 * std::log10(4.0), 1e-9);
    EXPECT_NEAR(d.anglePoints[0].firstResult, -20.0 * std::log10(4.0), 1e-9);
    d.newReference = false;
    d.referenceLevel = 100.0;
    dp.calculatePolarPattern(&d);
    EXPECT_NEAR(d.anglePoints[90].firstResult, onePascalDb - 100.0, 1e-9);
}

// Guards against a spot response over the wrong rows or an average that is not kept: one value
// per grid row of 50 Hz .. 20 kHz, and the flat band average of a flat source is its level.
TEST_F(DataProcTest, SpotResponseCoversFixedRangeAndAverages)
{
    int first = 0, last = 0;
    dp.getFreqIndexes(50.0, 20000.0, first, last);
    SpotFrequencyData d;
    d.temperature = 20.0;
    d.smoothing = 3.0;
    d.averageRequested = true;
    d.avrMinFreq = 100.0;
    d.avrMaxFreq = 10000.0;
    d.weightingCurve = DataProc::weightingFlat;
    d.spkArrays.push_back({0, {}}); // a group without sources
    d.spkArrays.push_back({1, {unitModule(omni, {2.0}, last - first + 1)}});
    dp.calculateSpotFreqResponse(&d);
    ASSERT_EQ(d.responseCurve.size(), static_cast<std::size_t>(last - first + 1));
    EXPECT_NEAR(d.responseCurve.front().frequency, Plenaro36CenterFreqTable[first].value, 1e-9);
    for (const auto& v : d.responseCurve)
        EXPECT_NEAR(v.level, onePascalDb - 20.0 * std::log10(2.0), 1e-9);
    EXPECT_TRUE(d.averageRequested);
    EXPECT_NEAR(d.avrSpl, onePascalDb - 20.0 * std::log10(2.0), 1e-9);

    // A band outside the calculated range yields no average, and says so.
    d.avrMinFreq = 21000.0;
    d.avrMaxFreq = 24000.0;
    dp.calculateSpotFreqResponse(&d);
    EXPECT_FALSE(d.averageRequested);
}

// Guards against an unfed section (zero magnitude) or a section left out contributing sound.
TEST_F(DataProcTest, UnfedSectionsAreSilent)
{
    const std::string two = folder.write("two.dat", acoutest::omniText(2));
    PlaneData p = planeAt(1000.0);
    const int rows = rowsFor(dp, p);
    ModuleData m = unitModule(two, {1.0}, rows, 2);
    m.sections[1].magnitude.assign(static_cast<std::size_t>(rows), 0.0);
    p.spkArrays.push_back({0, {m}});
    dp.calculateSPLDistrib(&p);
    EXPECT_NEAR(p.splValues[0], onePascalDb, 1e-9);
    p.spkArrays[0].modules[0].sections[0].magnitude.assign(static_cast<std::size_t>(rows), 0.0);
    dp.calculateSPLDistrib(&p);
    EXPECT_EQ(p.splValues[0], DataProc::silentLevel);
}

} // namespace

namespace {

// Guards against the directivity being read in the wrong frame: a real cabinet (Q4NC) at 4 kHz is
// loudest straight ahead, far softer 60 degrees below its axis, and softer still behind it.
TEST_F(DataProcTest, RealCabinetRadiatesForward)
{
    PlaneData p = planeAt(Plenaro36CenterFreqTable[row1k + 72].value);
    ModuleData m = unitModule(acoutest::committedDataFile("Q4NC.dat"), {}, rowsFor(dp, p), 3);
    m.angular = {{0.0, 90.0, 10.0}, {0.0, 150.0, 10.0}, {180.0, 90.0, 10.0}, {40.0, 90.0, 10.0}};
    p.spkArrays.push_back({0, {m}});
    dp.calculateSPLDistrib(&p);
    EXPECT_GT(p.splValues[0], p.splValues[1] + 15.0);
    EXPECT_GT(p.splValues[0], p.splValues[2] + 10.0);
    // Wide horizontally: 40 degrees to the side within 6 dB.
    EXPECT_GT(p.splValues[3], p.splValues[0] - 6.0);
}

} // namespace

namespace {

// The power of one Q4NC source at one point, row by row, written out from the data file: each row's
// directivity looked up afresh, as the engine did before it read a block once for the rows that
// share it.
std::vector<double> rowByRowPowers(const CabinetAcoustics& data, const ModuleData& m, const ModuleAngularData& a, int first,
                     int last, const PlaneData& air)
{
    constexpr double pi = 3.14159265358979323846;
    const double c = airacoustics::speedOfSound(air.temperature);
    const double ph = a.phi * pi / 180.0, th = a.theta * pi / 180.0;
    const double px = a.distance * std::sin(th) * std::cos(ph), py = a.distance * std::sin(th) * std::sin(ph),
                 pz = a.distance * std::cos(th);
    std::vector<double> powers;
    for (int row = first; row <= last; ++row) {
        const double f = Plenaro36CenterFreqTable[row].value;
        const double loss = air.meteoEnabled ? airacoustics::absorptionDbPerMetre(f, air.temperature, air.relHumidity,
                                                                                  air.staticPressure) *
                                                   std::log(10.0) / 20.0
                                             : 0.0;
        std::complex<double> p(0.0, 0.0);
        for (std::size_t s = 0; s < m.sections.size(); ++s) {
            const double* centre = data.sections()[s].position;
            const double dx = px - centre[0], dy = py - centre[1], dz = pz - centre[2];
            const double r = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), 0.1);
            const double theta = std::acos(std::clamp(dz / r, -1.0, 1.0)) * 180.0 / pi;
            const double d = data.directivity(s, row, std::atan2(dy, dx) * 180.0 / pi, theta);
            const std::size_t j = static_cast<std::size_t>(row - first);
            const std::complex<double> feed =
                std::polar(m.sections[s].magnitude[j], m.sections[s].phase[j] * pi / 180.0);
            p += feed * data.sections()[s].response[static_cast<std::size_t>(row)] * d * std::exp(-loss * r) / r *
                 std::polar(1.0, -2.0 * pi * f / c * r);
        }
        powers.push_back(std::norm(p));
    }
    return powers;
}

// The share of each row in a plane's band as the engine weighs it: one pascal at 1 m fed into that
// row alone.
std::vector<double> bandShares(DataProc& dp, const std::string& omni, const PlaneData& band, int rows)
{
    std::vector<double> shares;
    for (int k = 0; k < rows; ++k) {
        PlaneData p;
        p.centreFreq = band.centreFreq;
        p.smoothing = band.smoothing;
        p.temperature = 20.0;
        ModuleData m = acoutest::unitModule(omni, {1.0}, rows);
        for (int j = 0; j < rows; ++j)
            m.sections[0].magnitude[static_cast<std::size_t>(j)] = j == k ? 1.0 : 0.0;
        p.spkArrays.push_back({0, {m}});
        dp.calculateSPLDistrib(&p);
        const double level = p.splValues.at(0);
        shares.push_back(DataProc::hasLevel(level) ? std::pow(10.0, (level - onePascalDb) / 10.0) : 0.0);
    }
    return shares;
}

} // namespace

// Guards against the rows of a smoothed band reading a directivity block they do not blend, against
// a block shared by several rows being weighted for one of them only, and against the spreading
// taken once for all rows standing for another row's loss.
TEST_F(DataProcTest, SmoothedBandMatchesTheRowByRowSum)
{
    const std::string q4nc = acoutest::committedDataFile("Q4NC.dat");
    const auto data = CabinetAcoustics::load(q4nc);
    for (double smoothing : {3.0, 6.0, 12.0, -12.0}) {
        PlaneData p = planeAt(2500.0);
        // Negative: the band without absorption, whose rows take the spreading once per point.
        p.smoothing = std::abs(smoothing);
        p.meteoEnabled = smoothing > 0.0;
        p.relHumidity = 40.0;
        p.staticPressure = 101.325;
        const int rows = rowsFor(dp, p);
        ModuleData m = unitModule(q4nc, {}, rows, 3);
        for (int i = 0; i < 200; ++i)
            m.angular.push_back({-175.0 + i * 1.75, 2.0 + i * 0.88, 2.0 + i * 0.4});
        for (std::size_t s = 0; s < 3; ++s)
            m.sections[s].phase.assign(static_cast<std::size_t>(rows), 20.0 * static_cast<double>(s));
        p.spkArrays.push_back({0, {m}});
        dp.calculateSPLDistrib(&p);
        double lo = 0, hi = 0;
        int first = 0, last = 0;
        dp.getMinMaxFreqs(p.centreFreq, p.smoothing, lo, hi);
        dp.getFreqIndexes(lo, hi, first, last);
        ASSERT_EQ(p.splValues.size(), m.angular.size());
        const std::vector<double> shares = bandShares(dp, omni, p, rows);
        for (std::size_t i = 0; i < m.angular.size(); ++i) {
            const std::vector<double> powers = rowByRowPowers(*data, m, m.angular[i], first, last, p);
            double power = 0.0;
            for (std::size_t j = 0; j < powers.size(); ++j)
                power += shares[j] * powers[j];
            EXPECT_NEAR(p.splValues[i], 10.0 * std::log10(power / (20e-6 * 20e-6)), 1e-9)
                << "1/" << smoothing << " octave, point " << i;
        }
    }
}

// Guards against a thread count taken from the machine rather than from the CPUs the process may
// use (a container or a taskset limits them): the calling thread's affinity mask decides.
TEST(DataProcThreads, UsableThreadsFollowTheAffinityMask)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(DataProc::usableThreads(), static_cast<unsigned>(CPU_COUNT(&before)));
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(DataProc::usableThreads(), 1u);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}

// Guards against kept worker threads carrying one calculation's state into the next: the same
// plane calculated again and again, with the thread count changed between calls, gives the same
// levels each time, and a plane of another size its own.
TEST_F(DataProcTest, KeptThreadsGiveTheSameLevelsEveryCall)
{
    PlaneData p = planeAt(1000.0);
    std::vector<double> far;
    for (int i = 0; i < 5000; ++i)
        far.push_back(1.0 + i * 0.01);
    p.spkArrays.push_back({0, {unitModule(omni, far, rowsFor(dp, p))}});
    dp.setThreadCount(1);
    dp.calculateSPLDistrib(&p);
    const std::vector<double> expected = p.splValues;
    for (unsigned t : {4u, 4u, 3u, 0u, 4u, 1u}) {
        dp.setThreadCount(t);
        dp.calculateSPLDistrib(&p);
        EXPECT_EQ(p.splValues, expected) << t << " threads";
        PlaneData small = planeAt(1000.0);
        small.spkArrays.push_back({0, {unitModule(omni, {1.0, 2.0}, rowsFor(dp, small))}});
        dp.calculateSPLDistrib(&small);
        ASSERT_EQ(small.splValues.size(), 2u);
        EXPECT_EQ(small.splValues[0], expected[0]);
    }
}

namespace {

// Places every point where each source's angle list (copied) puts it, as a caller with the sources'
// frames does without the lists; `bad` puts point 2 where no number is.
class ListPlacement : public SourcePlacement {
public:
    explicit ListPlacement(const PlaneData& p, bool bad = false) : bad(bad)
    {
        for (const SpkArrayData& g : p.spkArrays)
            for (const ModuleData& m : g.modules)
                lists.push_back(m.angular);
    }
    std::size_t pointCount() const override { return lists.empty() ? 0 : lists[0].size(); }
    std::size_t sourceCount() const override { return lists.size(); }
    void place(std::size_t i, double* out) const override
    {
        constexpr double pi = 3.14159265358979323846;
        for (const std::vector<ModuleAngularData>& list : lists) {
            const ModuleAngularData& a = list[i];
            const double ph = a.phi * pi / 180.0, th = a.theta * pi / 180.0;
            *out++ = a.distance * std::sin(th) * std::cos(ph);
            *out++ = bad && i == 2 ? std::nan("") : a.distance * std::sin(th) * std::sin(ph);
            *out++ = a.distance * std::cos(th);
        }
    }

private:
    std::vector<std::vector<ModuleAngularData>> lists;
    bool bad;
};

struct PlacedCase {
    const char* name;
    double hz;
    double smoothing;
    bool meteo;
    // The omni file's sections at the reference point rather than the cabinet file's off it.
    bool atReference;
};

class PlacedPlane : public DataProcTest, public ::testing::WithParamInterface<PlacedCase> {};

// Guards against a placement that strays from the angle lists: the points placed where the lists
// put them give the levels of the lists, to the rounding of the sines and cosines, on one row and
// on a band, with and without air absorption, for sections off and at the reference point.
TEST_P(PlacedPlane, GivesTheLevelsOfTheAngleLists)
{
    const PlacedCase& c = GetParam();
    PlaneData p = planeAt(c.hz);
    p.smoothing = c.smoothing;
    p.meteoEnabled = c.meteo;
    const int rows = rowsFor(dp, p);
    const std::string file = c.atReference ? omni : acoutest::committedDataFile("Q4NC.dat");
    SpkArrayData g;
    for (int m = 0; m < 4; ++m) {
        ModuleData mod = unitModule(file, {}, rows, c.atReference ? 1 : 3);
        for (int i = 0; i < 500; ++i)
            mod.angular.push_back({-170.0 + std::fmod(i * 7.3 + m, 340.0), 0.5 + std::fmod(i * 3.1 + 10 * m, 179.0),
                                   0.05 + std::fmod(i * 0.37 + m * 0.2, 60.0)});
        g.modules.push_back(mod);
    }
    p.spkArrays.push_back(g);
    dp.calculateSPLDistrib(&p);
    const std::vector<double> listed = p.splValues;
    const ListPlacement placement(p);
    for (SpkArrayData& group : p.spkArrays)
        for (ModuleData& m : group.modules)
            m.angular.clear();
    for (unsigned t : {1u, 3u}) {
        dp.setThreadCount(t);
        dp.calculateSPLDistrib(&p, placement);
        ASSERT_EQ(p.splValues.size(), listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_NEAR(p.splValues[i], listed[i], 1e-9) << "point " << i << ", " << t << " threads";
    }
}

const PlacedCase placedCases[] = {
    {"OneRow", 2000.0, 0.0, true, false},
    {"Band", 1000.0, 6.0, true, false},
    {"BandWithoutAir", 1000.0, 6.0, false, false},
    {"AtTheReference", 500.0, 12.0, false, true},
};

INSTANTIATE_TEST_SUITE_P(Placements, PlacedPlane, ::testing::ValuesIn(placedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against a placement taken on trust: one that places another number of sources than the
// record holds, or a point where no number is, is refused, and the record's results stay.
TEST_F(DataProcTest, PlacementThatDoesNotFitIsRefused)
{
    PlaneData p = planeAt(1000.0);
    p.spkArrays.push_back({0, {unitModule(omni, {1.0, 2.0, 4.0}, 1), unitModule(omni, {3.0, 2.0, 1.0}, 1)}});
    p.splValues = {1.0, 2.0};
    const ListPlacement bad(p, true);
    try {
        dp.calculateSPLDistrib(&p, bad);
        FAIL() << "a point where no number is was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Point 2"), std::string::npos) << e.what();
    }
    PlaneData fewer = p;
    fewer.spkArrays[0].modules.pop_back();
    EXPECT_THROW(dp.calculateSPLDistrib(&fewer, ListPlacement(p)), std::invalid_argument);
    EXPECT_EQ(p.splValues, (std::vector<double>{1.0, 2.0}));
}

} // namespace
