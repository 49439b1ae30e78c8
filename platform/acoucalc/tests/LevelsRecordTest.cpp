// The levels of two real sources (Q4NC, three sections each, fed with their own magnitudes and
// phases) over planes of points at single grid rows, and the whole spot responses at analysis
// points, with and without air absorption, as the record in data/engine-levels.txt holds them to
// the last bit. The record was taken before the engine was made faster; setting
// PLENARO_RECORD_LEVELS to a file writes the record there instead of comparing.

#include "AcoucalcTestSupport.h"

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Points all round the sources and close to them: below the nearest distance the engine takes,
// on the axes, behind, far.
std::vector<ModuleAngularData> pointsSeenFrom(int source)
{
    std::vector<ModuleAngularData> points;
    for (int i = 0; i < 150; ++i) {
        const double phi = -180.0 + std::fmod(i * 37.3 + source * 11.0, 360.0);
        const double theta = std::fmod(i * 13.7 + source * 5.0, 180.0);
        const double distance = i % 25 == 0 ? 0.05 * (i / 25) : 0.3 + i * 0.41 + source * 0.37;
        points.push_back({phi, theta, distance});
    }
    points.push_back({0.0, 90.0, 12.0});
    points.push_back({180.0, 90.0, 12.0});
    points.push_back({-90.0, 0.0, 3.0});
    points.push_back({90.0, 180.0, 3.0});
    return points;
}

// A source of the committed Q4NC data over `rows` grid rows, each section fed with a magnitude and
// phase of its own that change from row to row.
ModuleData source(int index, int rows, std::vector<ModuleAngularData> points)
{
    ModuleData m;
    m.dataFilePath = acoutest::committedDataFile("Q4NC.dat");
    m.levelFactor = index == 0 ? 1.0 : 0.7;
    m.angular = std::move(points);
    for (int s = 0; s < 3; ++s) {
        SectionData d;
        for (int j = 0; j < rows; ++j) {
            d.magnitude.push_back(0.5 + 0.25 * s + 0.01 * ((j * 7 + index) % 13));
            d.phase.push_back(std::fmod(30.0 * s + 17.0 * j + 45.0 * index, 360.0) - 180.0);
        }
        m.sections.push_back(std::move(d));
    }
    return m;
}

void setAir(CalculationsData& air, bool meteo)
{
    air.temperature = 18.5;
    air.meteoEnabled = meteo;
    air.relHumidity = 35.0;
    air.staticPressure = 98.0;
}

// Every level the cases give, in order, each as the exact text of its double ("%a").
std::vector<std::string> currentLevels()
{
    std::vector<std::string> out;
    auto add = [&](const std::string& what, double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%a", v);
        out.push_back(what + " " + text);
    };
    DataProc dp;
    for (bool meteo : {false, true})
        for (int row : {120, 202, 238, 290}) {
            PlaneData p;
            setAir(p, meteo);
            p.centreFreq = Plenaro36CenterFreqTable[row].value;
            SpkArrayData g;
            g.groupIndex = 0;
            for (int s = 0; s < 2; ++s)
                g.modules.push_back(source(s, 1, pointsSeenFrom(s)));
            p.spkArrays.push_back(std::move(g));
            dp.calculateSPLDistrib(&p);
            for (std::size_t i = 0; i < p.splValues.size(); ++i)
                add("plane meteo " + std::to_string(meteo) + " row " + std::to_string(row) + " point " +
                        std::to_string(i),
                    p.splValues[i]);
        }
    int first = 0, last = 0;
    dp.getFreqIndexes(50.0, 20000.0, first, last);
    const std::vector<ModuleAngularData> seen = pointsSeenFrom(0);
    for (bool meteo : {false, true})
        for (std::size_t point : {0u, 3u, 40u, 77u, 150u, 152u}) {
            SpotFrequencyData spot;
            setAir(spot, meteo);
            spot.smoothing = 0.0;
            spot.averageRequested = false;
            SpkArrayData g;
            g.groupIndex = 0;
            for (int s = 0; s < 2; ++s)
                g.modules.push_back(source(s, last - first + 1, {seen[point]}));
            spot.spkArrays.push_back(std::move(g));
            dp.calculateSpotFreqResponse(&spot);
            for (const SpotFreqPointData& v : spot.responseCurve)
                add("spot meteo " + std::to_string(meteo) + " point " + std::to_string(point) + " at " +
                        std::to_string(v.frequency),
                    v.level);
        }
    return out;
}

std::filesystem::path recordPath()
{
    return std::filesystem::path(PLENARO_TEST_RECORDS_DIR) / "engine-levels.txt";
}

// Guards every shortcut of the engine (the directivity read once per block, the spreading taken once
// where the air absorbs nothing, the kept threads) against changing a level by as little as one bit:
// each level is compared as the exact double the engine gave before.
TEST(LevelsRecord, LevelsAreThoseOfTheRecordBitForBit)
{
    const std::vector<std::string> levels = currentLevels();
    if (const char* out = std::getenv("PLENARO_RECORD_LEVELS")) {
        std::ofstream file(out);
        for (const std::string& line : levels)
            file << line << '\n';
        ASSERT_TRUE(file.good()) << out;
        GTEST_SKIP() << "record written to " << out;
    }
    std::ifstream file(recordPath());
    ASSERT_TRUE(file.good()) << recordPath();
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);)
        recorded.push_back(line);
    ASSERT_EQ(levels.size(), recorded.size());
    int differences = 0;
    for (std::size_t i = 0; i < levels.size() && differences < 20; ++i)
        if (levels[i] != recorded[i]) {
            ADD_FAILURE() << "now " << levels[i] << ", recorded " << recorded[i];
            ++differences;
        }
}

} // namespace
