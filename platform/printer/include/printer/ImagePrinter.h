#pragma once

#include <printer/GlobalMemory.h>
#include <printer/PrintCalls.h>

#include <functional>

// A palette handle; this printer has no palettes, so it is always null.
using HPALETTE = void*;
// Asked after each band with the done share in percent; false stops the print.
using ImagePrintProgress = bool (*)(void* data, int percent);

// The image-printing component a print job prints its pages with: a device-independent bitmap,
// given as its header-and-colour-table block and its pixel block (GlobalAlloc blocks, which it
// neither keeps nor frees), is drawn into a destination rectangle of the printer's open page. On
// this printer the page is a PDF page: the image is embedded whole, every pixel of the source
// rectangle, and scaled to the rectangle (device pixels turned into points); a printer set up in
// grey gets the grey levels a grey page has (canvas's greyLevelOf).
//
// The image goes as one band. A PDF scales the embedded image itself, so scaling the band in
// memory has nothing to do here and never drops pixels; flushing has nothing to send.
class ImagePrinter {
public:
    // Results of PrintDIB below 0, and their texts.
    static constexpr int BadParameter = -1;
    static constexpr int MemoryAllocFailed = -2;
    static constexpr int MemoryReadFailed = -3;
    static constexpr int MemoryWriteFailed = -4;
    static constexpr int UserAbortOrOtherError = -5;
    // "BAD_PARAMETER", "MEMORY_ALLOC_FAILED", "MEMORY_READ_FAILED", "MEMORY_WRITE_FAILED",
    // "USER_ABORT_OR_OTHER_ERROR!" for -1 to -5; empty for any other result.
    static const char* ResultText(int result);

    // Milliseconds to wait after each band sent (default none).
    int BandPauseMs = 0;
    // Scale each band to its printed size before sending it (default off).
    bool ScaleBandsInMemory = false;
    // GdiFlush after each band (default on).
    bool FlushEachBand = true;
    // How a pause waits; null: the printer layer's Sleep.
    std::function<void(unsigned milliseconds)> Pause;

    // Test seam: when set, PrintDIB asks it first and returns a negative answer at once, printing
    // nothing; 0 or more lets the print go on.
    std::function<int()> ResultForTesting;

    // Prints the source rectangle of the image into the destination rectangle of the open page
    // of `dc`, clipped to `clip`. `palette`, `backgroundPalette` and `paletteFromImage` have no
    // effect: there are no palettes. Returns the number of bands sent (0 or more), or
    //   -1 BAD_PARAMETER: no open page, a rectangle without area or outside the image, a block
    //      missing or not holding a header of a picture this printer takes;
    //   -2 MEMORY_ALLOC_FAILED: no memory for the band;
    //   -3 MEMORY_READ_FAILED: the pixel block is smaller than the picture;
    //   -4 MEMORY_WRITE_FAILED: the page could not be written into the job's file;
    //   -5 USER_ABORT_OR_OTHER_ERROR!: the progress callback stopped it, or any other failure.
    int PrintDIB(HDC dc, int dstLeft, int dstTop, int dstWidth, int dstHeight, int srcLeft, int srcTop,
                 int srcWidth, int srcHeight, HGLOBAL info, HGLOBAL bits, HPALETTE palette,
                 bool backgroundPalette, bool paletteFromImage, const RECT& clip, ImagePrintProgress progress,
                 void* progressData);
};
