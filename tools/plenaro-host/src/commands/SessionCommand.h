#pragma once

#include "HostRun.h"

#include <string>
#include <vector>

// The session's command line as the host read it.
struct SessionArgs {
    // "-" for standard input; "?" runs only the line that lists the others.
    std::string script = "-";
    bool json = false;
    // --slots: each slot a line fired, in order, instead of their summary.
    bool slots = false;
    // --strict: a refused line makes the status 1.
    bool strict = false;
    int width = 640;
    int height = 480;
};

// Reads `session [SCRIPT|-|?] [--json] [--slots] [--strict] [--size WxH]` (words[0] is the command);
// CommandLineError otherwise.
SessionArgs parseSessionArgs(const std::vector<std::string>& words);

// `session`: refuses a script it cannot read (status 1) before anything is loaded; loads the presenter
// library through the session module (after the program's folders reach the environment the settings are
// made from), runs the script (its questions answered as --yes or --no answers them) and unloads the
// library, then says whether the system's seven globals are null (with --json as one object, like every
// other line of its output). The status of the session.
int runSession(const SessionArgs& args, const HostRun& host);
