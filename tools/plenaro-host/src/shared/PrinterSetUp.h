#pragma once
// What the printing commands (printer, print-test, print, print-block and a session's print line) share:
// the printer options over the stored set-up, where a print-out goes, and the set-up in place for one
// command.

#include "CommandArgs.h"

#include <prefstore/PrinterSettings.h>

#include <string>
#include <vector>

// The printer options: --paper NAME, --landscape, --portrait, --copies N, --dpi N, --grey, --colour (also
// spelt --gray, --color), each setting its field of `setUp`. A value the setting refuses is a
// CommandLineError naming it.
std::vector<args::Option> printerOptions(PrinterSettings& setUp);
// How the help, the usage and the manual write them:
// "[--paper A3|A4|A5|Letter|Legal] [--landscape|--portrait] [--copies N] [--dpi N] [--grey|--colour]".
std::string printerOptionsUsage();

// The options the print-outs share: the printer options over the stored set-up, --out FILE (the PDF
// of the print job), --preview DIR (the pages as page-<i>.png) and --json.
struct PrintOptions {
    PrinterSettings setUp;
    std::string outFile;
    std::string previewDir;
    bool json = false;
};

// The options of PrintOptions (without --json where the caller reports otherwise).
std::vector<args::Option> printOptions(PrintOptions& options, bool withJson = true);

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
