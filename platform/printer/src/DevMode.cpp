/*
 * Translates between the printer's set-up and the fixed device-mode record, in both directions.
 * Writing fills a zeroed record without checking ranges; reading checks each field it uses before
 * taking it over and stops at the first it refuses. Both directions go through the same paper
 * mapping, so a paper code written is recognised when read back.
 */
#include <printer/DevMode.h>
#include <printer/PrinterE.h>

#include <algorithm>
#include <cstring>

std::int16_t paperCode(PaperSize paper)
{
    switch (paper) {
    case PaperSize::A3: return DMPAPER_A3;
    case PaperSize::A4: return DMPAPER_A4;
    case PaperSize::A5: return DMPAPER_A5;
    case PaperSize::Letter: return DMPAPER_LETTER;
    case PaperSize::Legal: return DMPAPER_LEGAL;
    }
    // Reached only by a value outside the five enumerators.
    return DMPAPER_A4;
}

DEVMODE makeDevMode(const PrinterSettings& printer, const std::string& deviceName)
{
    DEVMODE mode;
    // Fields not set below stay 0, and so does the end of the device name.
    std::memset(&mode, 0, sizeof mode);
    // At most 31 bytes are copied, so a 40-byte name loses its last 9 and the 32nd byte remains
    // the terminating 0.
    std::memcpy(mode.dmDeviceName, deviceName.data(), std::min(deviceName.size(), CCHDEVICENAME - 1));
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmDriverVersion = 1;
    mode.dmSize = sizeof(DEVMODE);
    mode.dmDriverExtra = 0;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
    mode.dmOrientation = printer.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperSize = paperCode(printer.paper);
    mode.dmCopies = static_cast<std::int16_t>(printer.copies);
    mode.dmPrintQuality = static_cast<std::int16_t>(printer.dpi);
    mode.dmYResolution = static_cast<std::int16_t>(printer.dpi);
    mode.dmColor = printer.colour ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    return mode;
}

PrinterSettings settingsFromDevMode(const DEVMODE& mode)
{
    // Always throws, so the code after each check can rely on the value having passed.
    auto refuse = [](const std::string& field, int value) {
        throw PrinterE("the device mode's " + field + " " + std::to_string(value) + " is not one this printer takes");
    };
    if (mode.dmSize != sizeof(DEVMODE))
        refuse("size", mode.dmSize);
    PrinterSettings printer;
    bool paperKnown = false;
    // Finds the paper by trying each one's code: 9 matches A4. A paper added to the switch in
    // paperCode must join this list too, or its records are refused.
    for (PaperSize paper : {PaperSize::A3, PaperSize::A4, PaperSize::A5, PaperSize::Letter, PaperSize::Legal})
        if (paperCode(paper) == mode.dmPaperSize) {
            printer.paper = paper;
            paperKnown = true;
        }
    if (!paperKnown)
        refuse("paper size", mode.dmPaperSize);
    if (mode.dmOrientation != DMORIENT_PORTRAIT && mode.dmOrientation != DMORIENT_LANDSCAPE)
        refuse("orientation", mode.dmOrientation);
    printer.landscape = mode.dmOrientation == DMORIENT_LANDSCAPE;
    if (mode.dmCopies < PrinterSettings::minCopies || mode.dmCopies > PrinterSettings::maxCopies)
        refuse("number of copies", mode.dmCopies);
    printer.copies = mode.dmCopies;
    if (mode.dmPrintQuality < PrinterSettings::minDpi || mode.dmPrintQuality > PrinterSettings::maxDpi)
        refuse("print quality", mode.dmPrintQuality);
    printer.dpi = mode.dmPrintQuality;
    if (mode.dmColor != DMCOLOR_MONOCHROME && mode.dmColor != DMCOLOR_COLOR)
        refuse("colour mode", mode.dmColor);
    printer.colour = mode.dmColor == DMCOLOR_COLOR;
    return printer;
}
