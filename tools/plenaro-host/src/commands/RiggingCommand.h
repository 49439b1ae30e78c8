#pragma once

#include "HostRun.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host rigging` is asked for.
struct RiggingRequest {
    std::string projectFile;
    // Newtons set on every ground stack first.
    std::optional<int> force;
    bool json = false;
};

// Reads `rigging FILE [--force N] [--json]` (words[0] is the command); CommandLineError otherwise.
RiggingRequest parseRiggingArgs(const std::vector<std::string>& words);

// Opens the project (as `info` does), recalculates the rigging of every flown array and ground stack
// under the force given and prints it, as text or one JSON object.
int runRigging(const RiggingRequest& request, const HostRun& host);
