/*
 * Turns a printer's paper, resolution, orientation and colour setting into the figures that
 * drawing code asks of a device context. Two tables hold the upright sheets, in pixels at 600 dpi
 * and in points for the PDF. deviceCapsFor scales and turns the pixel sheet, and GetDeviceCaps
 * picks one figure out of the caps its printer reports at that moment.
 */
#include <printer/DeviceCaps.h>
#include <printer/TPrinter.h>

#include "DeviceContext.h"

#include <utility>

PaperPixels paperPixelsAt600Dpi(PaperSize paper)
{
    switch (paper) {
    case PaperSize::A3: return {7016, 9921};
    case PaperSize::A4: return {4960, 7016};
    case PaperSize::A5: return {3496, 4960};
    case PaperSize::Letter: return {5100, 6600};
    case PaperSize::Legal: return {5100, 8400};
    }
    return {4960, 7016};
}

PaperPoints paperPoints(PaperSize paper)
{
    // A point is 1/72 inch and an inch 25.4 mm, so A4's 210 mm come to about 595.28 points.
    constexpr double pointsPerMm = 72.0 / 25.4;
    switch (paper) {
    case PaperSize::A3: return {297 * pointsPerMm, 420 * pointsPerMm};
    case PaperSize::A4: return {210 * pointsPerMm, 297 * pointsPerMm};
    case PaperSize::A5: return {148 * pointsPerMm, 210 * pointsPerMm};
    case PaperSize::Letter: return {612, 792};
    case PaperSize::Legal: return {612, 1008};
    }
    return {210 * pointsPerMm, 297 * pointsPerMm};
}

DeviceCaps deviceCapsFor(const PrinterSettings& printer)
{
    const PaperPixels sheet = paperPixelsAt600Dpi(printer.paper);
    // Multiplied before divided, or any dpi below 600 would give 0: A4 at 300 dpi is 4960 * 300 /
    // 600 = 2480 pixels wide.
    int width = sheet.width * printer.dpi / 600;
    int height = sheet.height * printer.dpi / 600;
    if (printer.landscape)
        std::swap(width, height);
    // A sixth of an inch on each side: 50 pixels at 300 dpi, which leaves 2380 of upright A4's
    // 2480 printable.
    const int margin = printer.dpi / 6;
    DeviceCaps caps;
    caps.physicalWidth = width;
    caps.physicalHeight = height;
    caps.physicalOffsetX = margin;
    caps.physicalOffsetY = margin;
    caps.horzRes = width - 2 * margin;
    caps.vertRes = height - 2 * margin;
    caps.logPixelsX = printer.dpi;
    caps.logPixelsY = printer.dpi;
    caps.numColors = printer.colour ? trueColours : greyColours;
    return caps;
}

int GetDeviceCaps(HDC dc, int index)
{
    // No context, no printer and an unknown index all give 0, so check a result before dividing by
    // it.
    if (!dc || !dc->printer)
        return 0;
    const DeviceCaps caps = dc->printer->Caps();
    switch (index) {
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    case NUMCOLORS: return caps.numColors;
    case LOGPIXELSX: return caps.logPixelsX;
    case LOGPIXELSY: return caps.logPixelsY;
    case PHYSICALWIDTH: return caps.physicalWidth;
    case PHYSICALHEIGHT: return caps.physicalHeight;
    case PHYSICALOFFSETX: return caps.physicalOffsetX;
    case PHYSICALOFFSETY: return caps.physicalOffsetY;
    }
    return 0;
}
