/*
 * Reads printer options into a set-up, puts a set-up over the settings store for the length of one
 * command, and prints what the printer then reports. Option reading is layered: takePrintOption
 * handles the output options and hands the rest to takePrinterOption, and both move the caller's
 * index past a value they take. printerCommand starts from the printer's current settings, applies
 * the options, installs the result through PrinterSetUpOverride and only then queries the printer.
 * The store is the global `settings`, which may be null.
 */
#include "PrinterCommand.h"

#include "ReportText.h"

#include <hardcopy/PageGeometry.h>
#include <prefstore/PrefStoreE.h>
#include <prefstore/Settings.h>
#include <printer/DevMode.h>
#include <printer/DeviceCaps.h>
#include <printer/TPrinter.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char* printerUsage =
    "usage: plenaro-host printer [--paper A3|A4|A5|Letter|Legal] [--landscape|--portrait] [--copies N]\n"
    "                            [--dpi N] [--grey|--colour] [--json]\n";

// Pairs an index for GetDeviceCaps with the name printed for it.
struct DeviceField {
    const char* name;
    int index;
};

// The text and JSON reports both walk this table, so a row added here appears in both, in this
// order.
constexpr DeviceField deviceFields[] = {
    {"HORZRES", HORZRES},
    {"VERTRES", VERTRES},
    {"LOGPIXELSX", LOGPIXELSX},
    {"LOGPIXELSY", LOGPIXELSY},
    {"NUMCOLORS", NUMCOLORS},
    {"PHYSICALWIDTH", PHYSICALWIDTH},
    {"PHYSICALHEIGHT", PHYSICALHEIGHT},
    {"PHYSICALOFFSETX", PHYSICALOFFSETX},
    {"PHYSICALOFFSETY", PHYSICALOFFSETY},
};

std::string hex(unsigned value, int digits)
{
    // The digits are a minimum width: 0x401 with 4 gives "0x0401", and a longer value is not cut.
    // A 32-bit value at the widths used here (4 and 8) takes at most 10 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", digits, value);
    return text;
}

// Inverts paperCode by trying each listed size. A code that matches none gives "?", so a new paper
// size has to be added to this list as well.
std::string paperOfCode(int code)
{
    for (PaperSize paper : {PaperSize::A3, PaperSize::A4, PaperSize::A5, PaperSize::Letter, PaperSize::Legal})
        if (paperCode(paper) == code)
            return prefstore::paperName(paper);
    return "?";
}

// Gives a line such as "A4, portrait, 2 copies, 600 dpi, grey".
std::string setUpLine(const PrinterSettings& p)
{
    return std::string(prefstore::paperName(p.paper)) + ", " + (p.landscape ? "landscape" : "portrait") + ", "
        + std::to_string(p.copies) + (p.copies == 1 ? " copy, " : " copies, ") + std::to_string(p.dpi) + " dpi, "
        + (p.colour ? "colour" : "grey");
}

} // namespace

bool takePrinterOption(const std::vector<std::string>& args, std::size_t& i, PrinterSettings& setUp)
{
    // Refers to the word itself, not to the index, so it still names the option after value() has
    // moved i.
    const std::string& option = args[i];
    // Called only for options that take a value, so a flag leaves i where it is. The next word is
    // taken whatever it looks like: `--paper --dpi` hands "--dpi" to parsePaper.
    auto value = [&]() -> std::string {
        if (i + 1 >= args.size())
            throw CommandLineError(option + " needs a value");
        return args[++i];
    };
    // Parsing comes before the assignment, so a refused value leaves its field unchanged. An
    // unknown option returns false with i and setUp untouched, and the caller can then refuse it
    // or try it otherwise.
    try {
        if (option == "--paper")
            setUp.paper = prefstore::parsePaper(value());
        else if (option == "--landscape")
            setUp.landscape = true;
        else if (option == "--portrait")
            setUp.landscape = false;
        else if (option == "--copies")
            setUp.copies = prefstore::parseCopies(value());
        else if (option == "--dpi")
            setUp.dpi = prefstore::parseResolution(value());
        else if (option == "--grey")
            setUp.colour = false;
        else if (option == "--colour")
            setUp.colour = true;
        else
            return false;
    } catch (const PrefStoreE& e) {
        // Turned into the type the commands catch, so a refused value ends in the usage text and
        // status 2 with the store's message kept.
        throw CommandLineError(e.what());
    }
    return true;
}

bool takePrintOption(const std::vector<std::string>& args, std::size_t& i, PrintOptions& options)
{
    const std::string& option = args[i];
    // Refuses an empty value too, unlike the reader of the printer options, because an empty
    // outFile or previewDir means that the option was not given.
    auto value = [&](const char* what) -> std::string {
        if (i + 1 >= args.size() || args[i + 1].empty())
            throw CommandLineError(option + " needs " + what);
        return args[++i];
    };
    if (option == "--out")
        options.outFile = value("a file");
    else if (option == "--preview")
        options.previewDir = value("a folder");
    else if (option == "--json")
        options.json = true;
    else
        return takePrinterOption(args, i, options.setUp);
    return true;
}

PrinterSetUpOverride::PrinterSetUpOverride(const PrinterSettings& setUp)
{
    // The old set-up is read first, because setPrinter replaces it. Without a store nothing is
    // changed.
    if (settings) {
        stored = settings->printer();
        settings->setPrinter(setUp);
    }
}

PrinterSetUpOverride::~PrinterSetUpOverride()
{
    // Runs however the scope is left, by an exception too, so a failing command does not leave its
    // options in the store.
    if (settings)
        settings->setPrinter(stored);
}

int printerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    PrinterSettings setUp = Printer()->CurrentSettings();
    bool json = false;
    try {
        for (std::size_t i = 1; i < args.size(); ++i) {
            // Tested first because takePrinterOption does not know it and would return false.
            if (args[i] == "--json")
                json = true;
            else if (!takePrinterOption(args, i, setUp))
                throw CommandLineError("printer does not take \"" + args[i] + "\"");
        }
    } catch (const CommandLineError& e) {
        err << "plenaro-host: " << e.what() << '\n' << printerUsage;
        return 2;
    }
    // A problem in the store is only reported, and the command goes on. A wrong command line has
    // returned before this.
    if (settings && !settings->lastError().empty())
        err << "plenaro-host: settings problem: " << settings->lastError() << '\n';
    // In place before the queries below and until the return, so device, mode and geometry are
    // read under the options given.
    const PrinterSetUpOverride forThisCommand(setUp);

    TPrinter* printer = Printer();
    std::string device, driver, port;
    HGLOBAL handle = nullptr;
    printer->GetPrinter(device, driver, port, handle);
    const DEVMODE mode = *static_cast<const DEVMODE*>(handle);
    // Read back instead of printing setUp, so the report shows what the printer itself holds.
    const PrinterSettings current = printer->CurrentSettings();
    HDC dc = printer->Handle();
    // Has to run before the page globals are printed, so that they match the set-up in force.
    setupPageGeometry();

    if (json) {
        using report::jsonString;
        out << "{\n  \"printer\": {\"device\": " << jsonString(device) << ", \"driver\": " << jsonString(driver)
            << ", \"outputFile\": " << jsonString(port) << ", \"destination\": " << jsonString(current.destination)
            << ", \"paper\": " << jsonString(prefstore::paperName(current.paper))
            << ", \"orientation\": " << jsonString(current.landscape ? "landscape" : "portrait")
            << ", \"copies\": " << current.copies << ", \"dpi\": " << current.dpi
            << ", \"colour\": " << (current.colour ? "true" : "false") << "},\n  \"deviceCaps\": {";
        // Empty before the first entry and a comma from then on, since JSON allows no trailing
        // comma.
        const char* separator = "";
        for (const DeviceField& f : deviceFields) {
            out << separator << '"' << f.name << "\": " << GetDeviceCaps(dc, f.index);
            separator = ", ";
        }
        // Version and flags are decimal here because JSON has no hexadecimal numbers; a version
        // printed as 1025 reads 0x0401 in the text report.
        out << "},\n  \"devMode\": {\"dmDeviceName\": " << jsonString(mode.dmDeviceName)
            << ", \"dmSpecVersion\": " << mode.dmSpecVersion << ", \"dmSize\": " << mode.dmSize
            << ", \"dmDriverExtra\": " << mode.dmDriverExtra << ", \"dmFields\": " << mode.dmFields
            << ", \"dmOrientation\": " << mode.dmOrientation << ", \"dmPaperSize\": " << mode.dmPaperSize
            << ", \"dmCopies\": " << mode.dmCopies << ", \"dmPrintQuality\": " << mode.dmPrintQuality
            << ", \"dmYResolution\": " << mode.dmYResolution << ", \"dmColor\": " << mode.dmColor
            << "},\n  \"pageGeometry\": {\"pageWidth\": " << pageWidth << ", \"pageHeight\": " << pageHeight
            << ", \"pageDpi\": " << pageDpi << ", \"pageInColour\": " << (pageInColour ? "true" : "false")
            << "}\n}\n";
        return 0;
    }
    out << "printer: " << device << " (driver " << driver << ")\n";
    out << "output file: " << port << '\n';
    out << "destination: " << (current.destination.empty() ? "none" : current.destination) << '\n';
    out << "set-up: " << setUpLine(current) << '\n';
    out << "device capabilities:\n";
    for (const DeviceField& f : deviceFields)
        out << "  " << f.name << ": " << GetDeviceCaps(dc, f.index) << '\n';
    // This is the structure's size as compiled; dmSize below is the size the structure states
    // itself.
    out << "device mode (" << sizeof(DEVMODE) << " bytes):\n";
    out << "  dmDeviceName: " << mode.dmDeviceName << '\n';
    out << "  dmSpecVersion: " << hex(mode.dmSpecVersion, 4) << '\n';
    out << "  dmSize: " << mode.dmSize << '\n';
    out << "  dmDriverExtra: " << mode.dmDriverExtra << '\n';
    out << "  dmFields: " << hex(mode.dmFields, 8) << '\n';
    // Any value but DMORIENT_LANDSCAPE is labelled portrait, so the raw number is printed beside
    // it. dmColor below falls back to grey in the same way.
    out << "  dmOrientation: " << mode.dmOrientation << (mode.dmOrientation == DMORIENT_LANDSCAPE ? " (landscape)\n" : " (portrait)\n");
    out << "  dmPaperSize: " << mode.dmPaperSize << " (" << paperOfCode(mode.dmPaperSize) << ")\n";
    out << "  dmCopies: " << mode.dmCopies << '\n';
    out << "  dmPrintQuality: " << mode.dmPrintQuality << '\n';
    out << "  dmYResolution: " << mode.dmYResolution << '\n';
    out << "  dmColor: " << mode.dmColor << (mode.dmColor == DMCOLOR_COLOR ? " (colour)\n" : " (grey)\n");
    out << "page geometry:\n";
    out << "  pageWidth: " << pageWidth << '\n';
    out << "  pageHeight: " << pageHeight << '\n';
    out << "  pageDpi: " << pageDpi << '\n';
    out << "  pageInColour: " << (pageInColour ? "yes" : "no") << '\n';
    return 0;
}
