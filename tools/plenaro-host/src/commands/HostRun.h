#pragma once
// What every command runs with. A command is two functions of one signature each, which its row in
// CommandTable.cpp names: `R parseXArgs(const std::vector<std::string>& words)` reads its words (its name
// first) into its request, a CommandLineError for a wrong command line, and `int runX(const R& request,
// const HostRun& host)` does what was asked and gives the exit status.

#include "shared/ConsoleCallBacks.h"
#include "shared/HostSettings.h"

#include <ostream>

// The program's own options, read before the command's: --yes/--no, --config-dir, --data-dir, --threads.
struct HostOptions {
    Answer answer = Answer::cancel;
    HostPaths paths;
    // 0: every CPU the process may use.
    unsigned threads = 0;
    // --version: the program prints its version and runs no command.
    bool version = false;
};

// Where a command writes, the program's options and the settings the host made for it.
struct HostRun {
    std::ostream& out;
    std::ostream& err;
    const HostOptions& options;
    // Null for a command that makes none (the session's presenter library makes its own).
    const HostSettings* settings = nullptr;
};
