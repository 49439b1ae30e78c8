#pragma once

#include "HostRun.h"
#include "shared/CommandLine.h"

#include <prefstore/PrinterSettings.h>

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host print-block` is asked for.
struct PrintBlockRequest {
    std::string projectFile;
    // A block kind of the printing library (hardcopy::blockKinds).
    std::string kind;
    std::string outFile;
    // From 1, as `info` numbers the groups; 0: the selected group, else the first.
    int group = 0;
    // From 1, as `info` numbers the areas; 0: the selected area, else the first.
    int area = 0;
    // The controller block's configuration and controller, each from 1 (0: not given).
    int patchConf = 0;
    int controller = 0;
    bool showSplayAngles = false;
    bool json = false;
    // The printer set-up the page is laid out for.
    PrinterSettings setUp;
};

// Reads `print-block FILE KIND OUT.png [--group N] [--area N] [--splay] [--patch-conf N --controller K] [--json]
// [printer options]` (words[0] is "print-block") over the stored printer set-up; the controller block
// needs --patch-conf and --controller, which no other block takes, and a number option is taken only by
// the blocks that read it (--group by the group's blocks, --area by the area block). Throws
// CommandLineError with the problem.
PrintBlockRequest parsePrintBlockArgs(const std::vector<std::string>& words);

// Opens the project (as `info` does), selects the group, draws the block on a page bitmap of the
// page geometry the printer options give, as a page draws it at (0, 0), and writes the block's
// rectangle with its frame as OUT.png; prints what the block holds (one JSON object with --json).
// A group or area number naming none, a project without groups for the speaker block or without
// areas for the area block, or a file that cannot be written throws (exit 1).
int runPrintBlock(const PrintBlockRequest& request, const HostRun& host);
