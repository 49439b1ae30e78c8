#pragma once

#include "HostRun.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What `plenaro-host patch-view` is asked for.
struct PatchViewRequest {
    std::string projectFile;
    std::string outDir;
    // Both sizes when given; otherwise each kind its own (the patch window's).
    std::optional<std::pair<int, int>> size;
    bool diagram = true;
    bool table = true;
    bool json = false;
};

// The patch window's sizes of the two kinds; without --size they are the least, and a picture
// grows where its drawing needs more.
inline constexpr int patchDiagramWidth = 575;
inline constexpr int patchDiagramHeight = 365;
inline constexpr int patchTableWidth = 410;
inline constexpr int patchTableHeight = 210;

// Reads `patch-view FILE OUTDIR [--size WxH] [--table | --diagram] [--json]` (words[0] is the
// command); CommandLineError otherwise.
PatchViewRequest parsePatchViewArgs(const std::vector<std::string>& words);

// Opens the project and draws each of its patch configurations as the host's patch window does:
// the view PatchConnViewFactory makes for the configuration's class, sized, given the
// configuration and drawn. Writes OUTDIR/N-diagram.png and OUTDIR/N-table.png (N from 1; the
// folder made when missing) and prints per configuration its class, the groups it serves, its
// amplifier-cabinet groups, the glyphs the diagram drew and the slots that got an arrow.
int runPatchView(const PatchViewRequest& request, const HostRun& host);
