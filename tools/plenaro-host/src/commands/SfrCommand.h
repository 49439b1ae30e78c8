#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host sfr` is asked for.
struct SfrRequest {
    std::string projectFile;
    struct Point {
        double x = 0.0, y = 0.0, z = 0.0;
        bool hasZ = false;
    };
    // At most six; none for the default points.
    std::vector<Point> points;
    // Row of SmoothingTable; -1 keeps the project's.
    int smoothingRow = -1;
    std::string outDir;
    bool json = false;
};

// Reads `sfr FILE [--point X,Y[,Z]]... [--smoothing N] [--out DIR] [--json]`: N a smoothing of 1/N
// octave the table holds; more than six points are refused.
SfrRequest parseSfrArgs(const std::vector<std::string>& words);

// Places the points (without Z locked onto the ear planes, with Z where given), calculates the spot
// response, prints each point's band average and writes sfr.png (1200 x 600). No groups fail.
int runSfr(const SfrRequest& request, const HostRun& host);
