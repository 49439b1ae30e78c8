#pragma once

#include "HostRun.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What `add-group` is asked to make: the project to open, the group's class, the file to write, and
// the settings given (absent ones keep what the class's init gives).
struct AddGroupRequest {
    AddGroupRequest(std::string file, std::string className, std::string out)
        : file(std::move(file)), className(std::move(className)), out(std::move(out))
    {
    }

    std::string file;
    std::string className;
    std::string out;
    // The cabinets (a mixed class's main run) and a mixed class's down run.
    std::optional<int> cabinets;
    std::optional<int> down;
    std::optional<std::array<double, 3>> at;
    std::optional<double> rotation;
    std::optional<double> tilt;
    bool manual = false;
    // A ground stack's rise above its base level, metres.
    std::optional<double> subHeight;
    // What was made and written as one JSON object.
    bool json = false;
};

// The option values as `add-group` reads them; CommandLineError (a wrong command line) for text that is
// no whole count, no number, or a number beyond what any project holds (coordinates within 100 km,
// angles within 3600 degrees), naming the option.
int countOption(const std::string& option, const std::string& text);
double angleOption(const std::string& option, const std::string& text);
std::array<double, 3> pointOption(const std::string& option, const std::string& text);
// A height in metres within 100 km.
double heightOption(const std::string& option, const std::string& text);

// Reads `add-group FILE CLASS OUT [--cabinets N] [--down N] [--at X,Y,Z] [--rotation DEG] [--tilt DEG]
// [--manual] [--sub-height H] [--json]` (words[0] is the command); the values are read once the files are
// there. CommandLineError otherwise.
AddGroupRequest parseAddGroupArgs(const std::vector<std::string>& words);

// Opens the project as the presenter core does, adds a group of the class through the speaker
// collection (its init and its own patch configuration), applies the counts, place and angles
// through the class's setters and saves the project to `out`. A class the system does not make, or
// a count the class does not take (read back after its setter), fails with std::runtime_error naming
// it, and nothing is written. Tells what it made (as one JSON object with `json`).
int runAddGroup(const AddGroupRequest& request, const HostRun& host);
