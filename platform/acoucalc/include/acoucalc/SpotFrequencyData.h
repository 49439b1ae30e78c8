#pragma once

#include <acoucalc/CalculationsData.h>
#include <acoucalc/SpkArrayData.h>

#include <vector>

// One value of a spot frequency response: a grid frequency and the level there.
struct SpotFreqPointData {
    // Hz.
    double frequency = 0.0;
    // dB SPL, smoothed over the record's band.
    double level = 0.0;
};

// The frequency response at one analysis point: the sources seen from it, in; the response and
// its band-averaged level, out.
struct SpotFrequencyData : CalculationsData {
    // Out: one value per grid row of the sections' range.
    std::vector<SpotFreqPointData> responseCurve;
    // Reserved, never read.
    double reserved = 0.0;
    double smoothing = 0.0;
    std::vector<SpkArrayData> spkArrays;
    // In true; left true when avrSpl holds the band average.
    bool averageRequested = true;
    double avrMinFreq = 0.0;
    double avrMaxFreq = 0.0;
    // Weighting-curve code (DataProc::weightingFlat ...).
    signed char weightingCurve = 0;
    // Out: dB SPL.
    double avrSpl = 0.0;
};

static_assert(sizeof(SpotFreqPointData) == 16, "a response value is two doubles");
static_assert(sizeof(SpotFrequencyData) == 136, "the layout of the spot record is interface");
