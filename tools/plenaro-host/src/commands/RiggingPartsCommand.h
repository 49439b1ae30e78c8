#pragma once

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host rigging-parts` is asked for.
struct RiggingPartsRequest {
    std::string out;
    int dpi = 96;
    bool imperial = false;
};

// Reads `rigging-parts OUT.png [--dpi DPI] [--imperial]` (words[0] is the command); CommandLineError
// otherwise.
RiggingPartsRequest parseRiggingPartsArgs(const std::vector<std::string>& words);

// Draws the sheet of every cabinet profile, flying grid and lifting bar (RiggingPartsSheet) in the
// units asked, writes it as PNG and says what it wrote. The unit setting is put back afterwards.
int runRiggingParts(const RiggingPartsRequest& request, const HostRun& host);
