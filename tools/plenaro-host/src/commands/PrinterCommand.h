#pragma once

#include "HostRun.h"

#include <prefstore/PrinterSettings.h>

#include <ostream>
#include <string>
#include <vector>

// What `plenaro-host printer` is asked for: the stored printer set-up with the options over it.
struct PrinterRequest {
    PrinterSettings setUp;
    bool json = false;
};

// Reads `printer [printer options] [--json]` (words[0] is "printer") over the stored set-up; a
// CommandLineError names what is wrong.
PrinterRequest parsePrinterArgs(const std::vector<std::string>& words);

// The printer's device capabilities, its device-mode fields and the page geometry derived from them,
// under the request's set-up for this command only, as text or one JSON object; a settings problem is
// said on `err`. Returns 0.
int runPrinter(const PrinterRequest& request, const HostRun& host);
