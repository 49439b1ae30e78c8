#pragma once

#include "HostSettings.h"

#include <string>

// The session's command line as the host read it.
struct SessionArgs {
    // "-" for standard input.
    std::string script = "-";
    bool json = false;
    int width = 640;
    int height = 480;
};

// `session`: loads the presenter library through the session module (after the folders reach the
// environment the settings are made from), runs the script and unloads the library, then says
// whether the system's seven globals are null. The status of the session.
int runSession(const SessionArgs& args, const HostPaths& paths, bool yes);
