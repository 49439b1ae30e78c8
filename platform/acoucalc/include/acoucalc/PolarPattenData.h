#pragma once

#include <acoucalc/CalculationsData.h>
#include <acoucalc/ModuleData.h>

#include <string>
#include <vector>

// One point of a polar pattern's calculation circle and its two results.
struct PointData {
    // Degrees, -90 .. +90.
    int pointAngle = 0;
    // Out: level in dB relative to referenceLevel (0 at the reference).
    double firstResult = 0.0;
    // Out: absolute level in dB SPL at the point.
    double secondResult = 0.0;
};

// One frequency of one polar-pattern plane: the group's sources seen from the 181 circle points.
struct PolarPattenData : CalculationsData {
    double centreFreq = 0.0;
    std::string centreFreqLabel;
    double smoothing = 0.0;
    std::string smoothingLabel;
    std::vector<PointData> anglePoints;
    std::vector<ModuleData> modules;
    // True: the engine takes the loudest point's level as reference and writes it below.
    bool newReference = true;
    // dB SPL.
    double referenceLevel = 0.0;
};

static_assert(sizeof(PointData) == 24, "the layout of the circle point is interface");
// The fields keep their order; the two 32-byte strings of libstdc++ (not 24) move every field
// after centreFreqLabel 8 bytes and after smoothingLabel 16 bytes further on (176 bytes, not 160).
static_assert(sizeof(PolarPattenData) == 176, "the layout of the polar record is interface");
