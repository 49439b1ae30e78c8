#pragma once
// The host's commands, one row each (CommandTable.cpp): its name, its lines of the help, the function
// that reads its words and the function that runs what they asked for. The help, the usage a wrong
// command line shows and the dispatch all come from the rows.

#include "commands/HostRun.h"

#include <string>
#include <vector>

// Takes the program's own options out of the command line and gives the command's words: "help" for -h
// and --help, "help COMMAND" for -h and --help after a command's name. A CommandLineError for a missing or
// bad value.
std::vector<std::string> readHostOptions(const std::vector<std::string>& words, HostOptions& options);

// The help: how the program is called, every command's lines (`help COMMAND` prints one command's), the
// options and the exit status.
std::string helpText();

// Runs the command the words name (`info` when there are none; with --version none, the version printed)
// and gives the exit status: 0 done, 1 the work failed, 2 a wrong command line (said on stderr with the
// command's usage and where its help is).
int runCommand(const std::vector<std::string>& words, const HostOptions& options);

// A wrong command line of the program's own options: what is wrong, how the program is called and where
// the commands are listed, on stderr; 2.
int wrongCommandLine(const std::string& what);
