#pragma once
// The page calls of a print job on the printer's device context, in the place of the Windows ones:
// a page is begun and ended, the drawing state saved and restored, and an abort procedure asked
// at the end of each page.

#include <printer/DeviceCaps.h>

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Asked at the end of each page with the context and 0; FALSE cancels the job (its output is
// then not written).
using ABORTPROC = BOOL (*)(HDC, int);

// What the page calls return on failure.
constexpr int SP_ERROR = -1;

// A rectangle of device pixels, right and bottom exclusive.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Installs `procedure` on the context (null removes it); returns a positive value, or SP_ERROR
// for a null context.
int SetAbortProc(HDC dc, ABORTPROC procedure);

// Begins a page of the document the printer of `dc` has begun: the paper's size and orientation,
// drawing in device pixels from the printable area's corner. Returns a positive value, or
// SP_ERROR without a document or while a page is open.
int StartPage(HDC dc);
// Ends the open page (restoring every saved state) and asks the abort procedure; returns a
// positive value, or SP_ERROR without an open page or when the job was cancelled.
int EndPage(HDC dc);

// Saves the drawing state of the open page; returns its level (1, 2, ...), or 0 without a page.
int SaveDC(HDC dc);
// Restores the state of `level` (negative: that many levels back), dropping those above it;
// returns TRUE, or FALSE for a level that was never saved.
BOOL RestoreDC(HDC dc, int level);

// Sends what is drawn so far; nothing is held back on this printer, so it has nothing to do.
BOOL GdiFlush();

// Waits `milliseconds` on the calling thread.
void Sleep(unsigned milliseconds);
