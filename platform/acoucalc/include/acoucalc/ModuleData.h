#pragma once

#include <string>
#include <vector>

// What one section of a source is fed with: the input transfer function over the grid rows
// first .. last that DataProc::getFreqIndexes chose (last - first + 1 values each).
struct SectionData {
    // |H| per grid row.
    std::vector<double> magnitude;
    // arg H in degrees per grid row; 0 where the magnitude is 0.
    std::vector<double> phase;
};

// Where one calculation point lies as seen from one source (its data frame: x forward along the
// aiming ray, y to the left, z up).
struct ModuleAngularData {
    // Azimuth in degrees: angle of the point's projection on the x-y plane from the x axis.
    double phi = 0.0;
    // Angle between the point's direction and the z axis, degrees (90 = level with the source).
    double theta = 0.0;
    // Metres.
    double distance = 0.0;
};

// One acoustical source (one cabinet reference): its data file, the points seen from it and the
// feed of each of its sections, in the file's section order.
struct ModuleData {
    std::string dataFilePath;
    // Scales the source's pressure (1.0 from the model).
    double levelFactor = 1.0;
    // Reserved, never read.
    double reserved = 0.0;
    std::vector<ModuleAngularData> angular;
    std::vector<SectionData> sections;
};

static_assert(sizeof(SectionData) == 48, "the layout of the section record is interface");
static_assert(sizeof(ModuleAngularData) == 24, "the layout of the angle record is interface");
// The fields keep their order; libstdc++'s std::string is 32 bytes, not 24, so every field after
// the path lies 8 bytes further on than in the 88-byte layout the records were first drawn for.
static_assert(sizeof(ModuleData) == 96, "the layout of the source record is interface");
