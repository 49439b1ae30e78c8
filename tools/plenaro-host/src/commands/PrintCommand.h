#pragma once

#include "HostRun.h"
#include "shared/PrintDocuments.h"

#include <ostream>

// Opens the project file (as `info` does; for a document that shows the venue into the screen's
// venue view, arranged as the presenter arranges a project it opens) and prints it with
// printOpenProject; a project that cannot be opened throws (exit 1).
int runPrint(const PrintRequest& request, const HostRun& host);
