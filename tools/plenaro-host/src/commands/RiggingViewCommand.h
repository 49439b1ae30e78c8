#pragma once

#include "HostRun.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host rigging-view` is asked for.
struct RiggingViewRequest {
    // Only the registries, as JSON; no project.
    bool list = false;
    std::string projectFile;
    std::string outDir;
    // The rigging window's bitmaps.
    int width = 800;
    int height = 600;
    int dpi = 96;
    bool imperial = false;
    // Newtons set on every ground stack first, as `rigging --force` does.
    std::optional<int> force;
    bool json = false;
};

// Reads `rigging-view FILE OUTDIR [--size WxH] [--dpi DPI] [--imperial] [--force N] [--json]` or
// `rigging-view --list` (words[0] is the command); CommandLineError otherwise.
RiggingViewRequest parseRiggingViewArgs(const std::vector<std::string>& words);

// With --list, prints both registries of RiggingViewFactory as JSON (`gridViews`, `sideViews`: key ->
// view class). Otherwise opens the project, recalculates its rigging (under the force given) and draws
// every speaker group as the rigging-information window does: the grid view and the side view
// registered under the group's class name, each on a context of its own at the size and resolution
// asked (feet on the ruler with --imperial), cleared, bound and drawn. Writes OUTDIR/N-side.png and
// OUTDIR/N-grid.png (N the group's number from 1; the folder made when missing) and prints per group
// its number, name, class, the two views and their files. A group whose class has no views fails
// the command, naming the class.
int runRiggingView(const RiggingViewRequest& request, const HostRun& host);
