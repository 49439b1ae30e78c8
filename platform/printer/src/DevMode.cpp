#include <printer/DevMode.h>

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
    return DMPAPER_A4;
}

DEVMODE makeDevMode(const PrinterSettings& printer, const std::string& deviceName)
{
    DEVMODE mode;
    std::memset(&mode, 0, sizeof mode);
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
