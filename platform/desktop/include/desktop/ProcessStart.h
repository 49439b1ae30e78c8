#pragma once
// Starting another program beside the host, as the Windows run time's no-wait start did: no shell,
// no wait for the program and no handle for the caller, yet no zombie. The process's signal
// handling is left as it is.

#include <string>
#include <vector>

// The program at `program` (a path, not searched in PATH) with `arguments` as its argv, the first of
// which is by custom the program's path; the environment is the host's. 0 when it started, -errno
// when it could not (missing, not executable, no arguments).
int startDetached(const std::string& program, const std::vector<std::string>& arguments);
