#pragma once
// The copy of a device-independent bitmap onto a page bitmap, in the place of the Windows call on
// a bitmap canvas's device context: the venue picture of the scene engine's printing context goes
// onto its page this way.

class TBitmap;

// How the colours of the pixel block are given: as colours (the only way here).
constexpr unsigned DIB_RGB_COLORS = 0;
// The raster operation that replaces the destination by the source (the only one here).
constexpr unsigned long SRCCOPY = 0x00CC0020;

// Copies the source rectangle (xSrc, ySrc, srcWidth, srcHeight) of the picture that `info` (a 40-byte
// header block, 24 or 32 bits a pixel, uncompressed) and `bits` describe onto the rectangle
// (xDest, yDest, destWidth, destHeight) of `destination`, pixel for pixel, through the bitmap's scan
// lines; a grey (pf8bit) bitmap takes the canvas's own grey of each colour. As on Windows, ySrc of a
// bottom-up picture counts from its bottom row. What falls outside the destination is cut off.
// Returns the number of source rows (srcHeight), or 0 when nothing is copied: a missing bitmap,
// block or pixel block, a header that describes no such picture, a source rectangle outside the picture, another
// usage or raster operation, or sides that differ (this copy does not scale).
int StretchDIBits(TBitmap* destination, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const void* info, unsigned usage, unsigned long rop);
