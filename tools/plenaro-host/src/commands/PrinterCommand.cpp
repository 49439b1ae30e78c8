/*
 * Parses the `printer` command and reports the printer that results from it. The stored set-up is
 * the starting point, the options are laid over it, and a scoped override puts the result in force
 * while the device, its mode and the page geometry are read. The same values then go out either as
 * one JSON object or as text lines, and both forms walk one table of device capabilities. The
 * printer and the page geometry are globals, so the override has to stand before anything is read
 * from them.
 */
#include "PrinterCommand.h"

#include "shared/PrinterSetUp.h"
#include "reports/ReportText.h"

#include <hardcopy/PageGeometry.h>
#include <prefstore/Settings.h>
#include <printer/DevMode.h>
#include <printer/DeviceCaps.h>
#include <printer/TPrinter.h>

#include <cstdio>
#include <string>

namespace {

// Pairs the name that is printed with the index handed to GetDeviceCaps.
struct DeviceField {
    const char* name;
    int index;
};

// The row order is the output order of both the text and the JSON form, and a row added here
// appears in both.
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

// `digits` is a minimum width filled with zeros, so hex(0x401, 4) gives "0x0401"; a longer value
// is not cut. Eight digits with the prefix and the terminator take 11 of the 16 bytes.
std::string hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*x", digits, value);
    return text;
}

// Searches the known papers for the one whose code matches, the reverse of paperCode.
std::string paperOfCode(int code)
{
    for (PaperSize paper : paperSizes)
        if (paperCode(paper) == code)
            return prefstore::paperName(paper);
    // A code that no known paper has still prints, as a question mark.
    return "?";
}

// After the paper name a set-up reads, for example, "landscape, 2 copies, 600 dpi, grey"; exactly
// one copy takes the singular.
std::string setUpLine(const PrinterSettings& p)
{
    return std::string(prefstore::paperName(p.paper)) + ", " + (p.landscape ? "landscape" : "portrait") + ", "
        + std::to_string(p.copies) + (p.copies == 1 ? " copy, " : " copies, ") + std::to_string(p.dpi) + " dpi, "
        + (p.colour ? "colour" : "grey");
}

} // namespace

PrinterRequest parsePrinterArgs(const std::vector<std::string>& words)
{
    // Starts from the current settings, so an option that is not given keeps its stored value. The
    // options below are built over this object's members, which is why it exists before them.
    PrinterRequest request{.setUp = Printer()->CurrentSettings()};
    std::vector<args::Option> options = printerOptions(request.setUp);
    options.push_back(args::flag("--json", request.json));
    args::read(words, {.options = std::move(options), .unknownOption = args::naming("printer does not take \"", "\"")});
    return request;
}

int runPrinter(const PrinterRequest& request, const HostRun& host)
{
    std::ostream& out = host.out;
    // The settings object may be absent. A problem with it is reported and the command carries on.
    if (settings && !settings->lastError().empty())
        host.err << "plenaro-host: settings problem: " << settings->lastError() << '\n';
    // Must be a named object made before the reads below: it lives to the end of the function,
    // whereas a temporary would end with its own statement.
    const PrinterSetUpOverride forThisCommand(request.setUp);

    TPrinter* printer = Printer();
    std::string device, driver, port;
    HGLOBAL handle = nullptr;
    printer->GetPrinter(device, driver, port, handle);
    // Copies the structure out of the handle once, so both output forms read the same fields.
    const DEVMODE mode = *static_cast<const DEVMODE*>(handle);
    const PrinterSettings current = printer->CurrentSettings();
    HDC dc = printer->Handle();
    // Runs under the override, so the page values printed further down belong to the requested
    // set-up and not to the stored one.
    setupPageGeometry();

    if (request.json) {
        using report::jsonString;
        out << "{\n  " << report::jsonHead() << ",\n  \"printer\": {\"device\": " << jsonString(device) << ", \"driver\": " << jsonString(driver)
            << ", \"outputFile\": " << jsonString(port) << ", \"destination\": " << jsonString(current.destination)
            << ", \"paper\": " << jsonString(prefstore::paperName(current.paper))
            << ", \"orientation\": " << jsonString(current.landscape ? "landscape" : "portrait")
            << ", \"copies\": " << current.copies << ", \"dpi\": " << current.dpi
            << ", \"colour\": " << (current.colour ? "true" : "false") << "},\n  \"deviceCaps\": {";
        // Empty before the first entry and a comma afterwards, which leaves no trailing comma in
        // the JSON.
        const char* separator = "";
        for (const DeviceField& f : deviceFields) {
            out << separator << '"' << f.name << "\": " << GetDeviceCaps(dc, f.index);
            separator = ", ";
        }
        // The version and the field mask are plain decimal numbers here because JSON has no
        // hexadecimal form; the text output shows them in hex.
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
    // Text says "none" for an empty destination, while the JSON form keeps the empty string.
    out << "destination: " << (current.destination.empty() ? "none" : current.destination) << '\n';
    out << "set-up: " << setUpLine(current) << '\n';
    out << "device capabilities:\n";
    for (const DeviceField& f : deviceFields)
        out << "  " << f.name << ": " << GetDeviceCaps(dc, f.index) << '\n';
    out << "device mode (" << sizeof(DEVMODE) << " bytes):\n";
    out << "  dmDeviceName: " << mode.dmDeviceName << '\n';
    out << "  dmSpecVersion: " << hex(mode.dmSpecVersion, 4) << '\n';
    out << "  dmSize: " << mode.dmSize << '\n';
    out << "  dmDriverExtra: " << mode.dmDriverExtra << '\n';
    out << "  dmFields: " << hex(mode.dmFields, 8) << '\n';
    // Every value other than DMORIENT_LANDSCAPE is labelled portrait; the number in front shows
    // what the field really holds.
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
