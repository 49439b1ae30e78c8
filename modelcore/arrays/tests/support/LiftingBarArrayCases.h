#pragma once
// Tables of cases the flown arrays on the family grid with the optional lifting bar (Q4NC, Q4NCD)
// share: the duplicate's link flags and the rigging hardware's place in the array's box.

#include <vector>

namespace q4nc_array_test {

// The links asked for when duplicating, and the lists the copies must then be in.
struct LinkCase {
    const char* name;
    bool input, geometry, patch;
    bool inInput, inGeometry, inPatch;
};

// A patch-configuration link is made only together with a geometry link.
inline const std::vector<LinkCase> duplicateLinkCases = {
    {"InputOnly", true, false, false, true, false, false},
    {"GeometryAndPatch", false, true, true, false, true, true},
    {"PatchWithoutGeometry", false, false, true, false, false, false},
    {"All", true, true, true, true, true, true},
};

// Rigging codes and the box edges their hardware gives in the array's frame (front x, rear x, top z);
// `hasHardware` false: codes that name no hardware, the box is the cabinets' alone.
struct HardwareCase {
    const char* name;
    bool bar;
    char grid;
    char barPosition;
    bool hasHardware;
    double xFront, xRear, zTop;
};

inline const std::vector<HardwareCase> hardwareCases = {
    {"NoBarFront", false, 'f', 'x', true, 0.14996, -0.80304, 0.10402},
    {"NoBarRear", false, 'r', 'x', true, 0.39996, -0.55304, 0.10402},
    {"BarFrontGridFrontBar", true, 'f', 'f', true, 0.14996, -0.81004, 0.205},
    {"BarFrontGridRearBar", true, 'f', 'r', true, 0.14996, -1.05304, 0.205},
    {"BarRearGridRearBar", true, 'r', 'r', true, 0.39996, -0.80304, 0.205},
    {"BarRearGridFrontBar", true, 'r', 'f', true, 0.39996, -0.56004, 0.205},
};

} // namespace q4nc_array_test
