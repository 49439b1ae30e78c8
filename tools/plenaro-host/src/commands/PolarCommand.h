#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host polar` is asked for.
struct PolarRequest {
    std::string projectFile;
    // The group's number from 1; 0 for every group.
    int group = 0;
    bool horizontal = true;
    bool vertical = true;
    // Rows of ISO3CenterFreqTable, one per slot (at most four); empty keeps the pattern's defaults.
    std::vector<int> rows;
    // Metres; 0 keeps the pattern's.
    double distance = 0.0;
    bool normalize = false;
    bool anim = false;
    int animFrom = 0;
    int animTo = 0;
    // Row of FreqDistTable.
    int perOctaveRow = 1;
    std::string outDir;
    bool json = false;
};

// Reads `polar FILE [--group N] [--plane h|v|both] [--freq HZ[,HZ...]] [--distance M] [--normalize]
// [--anim FROM TO [--per-octave V]] [--out DIR] [--json]`; CommandLineError otherwise.
PolarRequest parsePolarArgs(const std::vector<std::string>& words);

// Calculates the polar patterns of the groups as the polar screen does (clears the plane's curves,
// re-centres, draws) or their animation, prints every slot's beam width and writes polar-G-h.png /
// polar-G-v.png (frames polar-G-P-frame-NNN.png). No groups or a group beyond the list fail.
int runPolar(const PolarRequest& request, const HostRun& host);
