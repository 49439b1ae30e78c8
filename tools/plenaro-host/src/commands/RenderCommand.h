#pragma once

#include "HostRun.h"

#include <string>
#include <vector>

// What `plenaro-host render` is asked for.
struct RenderRequest {
    std::string in;
    std::string out;
    int width = 640;
    int height = 480;
};

// Reads `render IN.xml OUT.png [--size WxH]` (words[0] is the command); CommandLineError otherwise.
RenderRequest parseRenderArgs(const std::vector<std::string>& words);

// Draws an entity-tree file as the venue window would and writes the shown frame as PNG.
// Throws std::runtime_error on failure.
int runRender(const RenderRequest& request, const HostRun& host);
