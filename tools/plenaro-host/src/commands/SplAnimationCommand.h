#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host spl-anim` and `vspl-anim` are asked for.
struct AnimationRequest {
    std::string projectFile;
    // vspl-anim: the selected group's vertical plane.
    bool vertical = false;
    // The group's number from 1; 0 for the selected group (else the first). vspl-anim only.
    int group = 0;
    // Rows of ISO3CenterFreqTable of the first and the last frame.
    int fromRow = 0;
    int toRow = 0;
    // Row of FreqDistTable: the frames per octave (3 by default).
    int freqDist = 1;
    std::string outDir;
    bool json = false;
};

// Reads `spl-anim FILE --from HZ --to HZ [--per-octave V] [--out DIR] [--json]` or `vspl-anim FILE
// [--group N] --from HZ --to HZ [--per-octave V] [--out DIR] [--json]` (words[0] is the command); V is a
// value of FreqDistTable. Throws CommandLineError otherwise.
AnimationRequest parseAnimationArgs(const std::vector<std::string>& words);

// Opens the project, calculates every frame (the colour scale fitted to their levels; the project
// file is not changed), shows each with goToFrame and writes it: frame-NNN-AREA.png per area in 3D,
// frame-NNN.png (the graph, or the plane's texture) in 2D and on the plane, NNN and AREA from 1; prints
// each frame's levels. No frames is no failure.
int runAnimation(const AnimationRequest& request, const HostRun& host);
