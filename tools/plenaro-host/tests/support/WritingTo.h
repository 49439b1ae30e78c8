#pragma once
// A command run as the program runs it, its output going to the test's streams: the program's default
// options and no settings of the host's own (the test makes what the command needs).

#include "commands/HostRun.h"

#include <iostream>

inline HostRun writingTo(std::ostream& out, std::ostream& err = std::cerr)
{
    static const HostOptions defaults;
    return {.out = out, .err = err, .options = defaults};
}
