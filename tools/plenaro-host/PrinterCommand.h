#pragma once

#include "CommandLine.h"

#include <prefstore/PrinterSettings.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>


// Reads the printer option at args[i] (--paper NAME, --landscape, --portrait, --copies N, --dpi N,
// --grey, --colour) into `setUp` and moves i past its value. False when args[i] is none of them;
// throws CommandLineError for a missing value or one the setting refuses (the message names it).
bool takePrinterOption(const std::vector<std::string>& args, std::size_t& i, PrinterSettings& setUp);

// The options the printing commands (print-test and print) share: the printer
// options over the stored set-up, --out FILE (the PDF of the print job), --preview DIR (the pages
// as page-<i>.png) and --json.
struct PrintOptions {
    PrinterSettings setUp;
    std::string outFile;
    std::string previewDir;
    bool json = false;
};

// Reads the shared option at args[i] into `options` and moves i past its value. False when
// args[i] is none of them; throws CommandLineError for a missing or refused value.
bool takePrintOption(const std::vector<std::string>& args, std::size_t& i, PrintOptions& options);

// The settings store's printer set-up with a command's options over it, for that command only:
// the store takes it in memory, never saves it, and gets its own set-up back when this goes.
class PrinterSetUpOverride {
public:
    explicit PrinterSetUpOverride(const PrinterSettings& setUp);
    ~PrinterSetUpOverride();
    PrinterSetUpOverride(const PrinterSetUpOverride&) = delete;
    PrinterSetUpOverride& operator=(const PrinterSetUpOverride&) = delete;

private:
    PrinterSettings stored;
};

// `printer [printer options] [--json]` (args[0] is "printer"): the printer's device capabilities,
// its device-mode fields and the page geometry derived from them, as text or one JSON object.
// Returns the exit status: 0, or 2 for a wrong command line (said on `err`).
int printerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
