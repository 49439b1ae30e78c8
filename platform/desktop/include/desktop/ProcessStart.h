#pragma once
// Starting another program beside the host, as the Windows run time's no-wait start did: no shell,
// no wait and no handle for the caller, yet no zombie: a thread of this layer reaps the child when
// it ends. The process's signal handling is left as it is.

#include <string>
#include <sys/types.h>
#include <vector>

// The program at `program` (a path, not searched in PATH) with `arguments` as its argv, the first of
// which is by custom the program's path; the environment is the host's. The child's id, or -errno
// when the program could not be started (missing, not executable, no arguments).
pid_t startDetached(const std::string& program, const std::vector<std::string>& arguments);
