#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `mech` is asked for: the chain file, and whether to print the results as one JSON object.
struct MechRequest {
    std::string chainFile;
    bool json = false;
};

// Reads `mech CHAINFILE [--json]` (words[0] is the command); CommandLineError otherwise.
MechRequest parseMechArgs(const std::vector<std::string>& words);

// Computes the rigging mechanics of the chain the file describes and prints forces and safety factors
// per joint, mass, centre of gravity, pick loads, the weakest joints and the safety level. A file that
// cannot be read or is no chain throws ChainFileError.
int runMech(const MechRequest& request, const HostRun& host);
