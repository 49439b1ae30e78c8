#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host vspl` is asked for.
struct VsplRequest {
    std::string projectFile;
    // The group's number from 1, as the reports number them; 0 for the selected group (else the first).
    int group = 0;
    // Rows of ISO3CenterFreqTable, one per slot, at most four.
    std::vector<int> rows{14, 17, 20, 23};
    std::string outDir;
    bool json = false;
};

// Reads `vspl FILE [--group N] [--freq HZ[,HZ...]] [--out DIR] [--json]` (words[0] is "vspl"); each
// frequency as every command reads one. Throws CommandLineError otherwise.
VsplRequest parseVsplArgs(const std::vector<std::string>& words);

// Opens the project, selects the group and calculates its vertical SPL plane at the frequencies, with
// the colour scale fitted to the levels (the project file is not changed); prints each slot's plane
// and levels, writes vspl-S.png per slot (S from 1) and vspl-scene.png, the venue from the side with
// the first slot's plane. A project without audience areas or groups, a group number beyond the list
// or a group whose aiming line misses the areas' box fails with a message.
int runVspl(const VsplRequest& request, const HostRun& host);
