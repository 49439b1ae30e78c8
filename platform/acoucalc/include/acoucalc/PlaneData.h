#pragma once

#include <acoucalc/CalculationsData.h>
#include <acoucalc/SpkArrayData.h>
#include <acoucalc/point2d.h>
#include <acoucalc/point3d.h>

#include <vector>

class Texture;

// One calculation plane of an SPL distribution (one audience area at one frequency or band):
// the sources and where the points lie from each, in; one level per point, out.
struct PlaneData : CalculationsData {
    // Colour texture of the plane, made by the graph renderer; not the engine's.
    Texture* texture = nullptr;
    std::vector<point2d> texCoords;
    // Out: one level (dB SPL) per calculation point, in the order of the points.
    std::vector<double> splValues;
    int firstStepIndex = 0;
    std::vector<point3d> points;
    int areaIndex = 0;
    double extentV = 0.0;
    double extentU = 0.0;
    double originV = 0.0;
    double originU = 0.0;
    double spanV = 0.0;
    double spanU = 0.0;
    double offsetV = 0.0;
    double offsetU = 0.0;
    double resolution = 0.0;
    // Hz; a negative value is a weighting-curve code (DataProc::weightingFlat ...) and selects the
    // band bandMinFreq .. bandMaxFreq.
    double centreFreq = 0.0;
    double bandMinFreq = 0.0;
    double bandMaxFreq = 0.0;
    // N of a 1/N-octave band around centreFreq.
    double smoothing = 0.0;
    std::vector<SpkArrayData> spkArrays;
};

// The planes of one SPL distribution.
struct SPLDistributionData {
    std::vector<PlaneData> planes;
};

static_assert(sizeof(PlaneData) == 256, "the layout of the plane record is interface");
