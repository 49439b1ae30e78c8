// plenaro-host: plays the host application's part without a GUI, so that a user can run the system from a
// terminal and tests can drive it as a host would. Its commands are the rows of CommandTable.cpp.

#include "shared/CommandLine.h"
#include "CommandTable.h"
#include "shared/HostSystem.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    HostOptions options;
    std::vector<std::string> words;
    try {
        words = readHostOptions(std::vector<std::string>(argv + 1, argv + argc), options);
    } catch (const CommandLineError& e) {
        return wrongCommandLine(e.what());
    }
    HostSystem::setEngineThreads(options.threads);
    return runCommand(words, options);
}
