#pragma once
// The project commands: `info`, `new` and `resave`.

#include "HostRun.h"

#include <ostream>
#include <string>
#include <vector>


// What `info` is asked for: without a file the settings and data the system finds.
struct InfoRequest {
    std::string projectFile;
    bool json = false;
};

// Reads `info [FILE [--json]]` (words[0] is the command); CommandLineError otherwise.
InfoRequest parseInfoArgs(const std::vector<std::string>& words);

// Prints what the host's settings found, or opens the project as the presenter core does and prints its
// content (as one JSON object with --json).
int runInfo(const InfoRequest& request, const HostRun& host);

// What `new` is asked for: a 2D project, or one turned into 3D, saved to `out`; with `json` what it
// wrote as one JSON object.
struct NewRequest {
    bool threeD = false;
    std::string out;
    bool json = false;
};

// Reads `new [--3d] OUT [--json]`; CommandLineError otherwise.
NewRequest parseNewArgs(const std::vector<std::string>& words);
// Makes and saves the project, then says "wrote OUT" (or, with --json, what it wrote as JSON).
int runNew(const NewRequest& request, const HostRun& host);

// What `resave` is asked for: the project to open and the file to save it to.
struct ResaveRequest {
    std::string in;
    std::string out;
    bool json = false;
};

// Reads `resave IN OUT [--json]`; CommandLineError otherwise.
ResaveRequest parseResaveArgs(const std::vector<std::string>& words);
// Opens and saves the project, then says "wrote OUT" (or, with --json, what it wrote as JSON).
int runResave(const ResaveRequest& request, const HostRun& host);
