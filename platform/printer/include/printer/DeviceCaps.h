#pragma once
// The printer's device capabilities as the device-context query gives them: sizes in device pixels
// and the resolution, derived from the printer's set-up in the settings store.

#include <prefstore/PrinterSettings.h>

// A device context of the printer: what GetDeviceCaps and the page calls take. Only a printer
// object hands them out.
struct DeviceContext;
using HDC = DeviceContext*;

// The capabilities GetDeviceCaps answers; every other index gives 0.
constexpr int HORZRES = 8;          // printable width, pixels
constexpr int VERTRES = 10;         // printable height, pixels
constexpr int NUMCOLORS = 24;       // 2 for grey, 16777216 for colour
constexpr int LOGPIXELSX = 88;      // dots per inch across
constexpr int LOGPIXELSY = 90;      // dots per inch down
constexpr int PHYSICALWIDTH = 110;  // the whole sheet, pixels
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112; // unprintable margin at the left, pixels
constexpr int PHYSICALOFFSETY = 113; // unprintable margin at the top, pixels

// One printer's answers, all at once.
struct DeviceCaps {
    int horzRes = 0;
    int vertRes = 0;
    int logPixelsX = 0;
    int logPixelsY = 0;
    int numColors = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;

    bool operator==(const DeviceCaps&) const = default;
};

// The sheet's sides in portrait at 600 dpi: A3 7016 x 9921, A4 4960 x 7016, A5 3496 x 4960,
// Letter 5100 x 6600, Legal 5100 x 8400.
struct PaperPixels {
    int width;
    int height;
};
PaperPixels paperPixelsAt600Dpi(PaperSize paper);

// The sheet's exact sides in portrait, in PostScript points (1/72 inch): A3 841.89 x 1190.55,
// A4 595.28 x 841.89, A5 419.53 x 595.28, Letter 612 x 792, Legal 612 x 1008. A printed page has
// this size, the sides swapped in landscape.
struct PaperPoints {
    double width;
    double height;
};
PaperPoints paperPoints(PaperSize paper);

// Numbers of colours the printer reports.
constexpr int greyColours = 2;
constexpr int trueColours = 16777216;

// What a printer set up this way reports: the sheet scaled from 600 dpi to the resolution
// (truncated), sides swapped in landscape, an unprintable margin of 1/6 inch (truncated) on each
// side as the offsets, printable = sheet - 2 x margin.
DeviceCaps deviceCapsFor(const PrinterSettings& printer);

// The capability `index` of the device context; 0 for an index not listed above or a null context.
int GetDeviceCaps(HDC dc, int index);
