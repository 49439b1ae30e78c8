#pragma once
// Ranges, spacings and colours of the graphs. Each table has an exported int holding its row count.

#include <basetools/TableRow.h>

#include <cstdint>

// Upper and lower ends of the SPL colour scale (dB), descending. The defaults, upper row 0 and
// lower row 4, are 140 dB and 110 dB.
extern const TableRow SPLMaxDbTable[];
extern const int SPLMaxDbTableLength;
extern const TableRow SPLMinDbTable[];
extern const int SPLMinDbTableLength;

// Upper and lower ends of the frequency-response amplitude axis (dB), descending. The defaults,
// upper row 0 and lower row 4, are 140 dB and 80 dB.
extern const TableRow SFRMaxDbTable[];
extern const int SFRMaxDbTableLength;
extern const TableRow SFRMinDbTable[];
extern const int SFRMinDbTableLength;

// Outer and inner level of the polar patterns (dB relative to the reference), descending. The
// defaults, outer row 3 and inner row 5, are 0 dB and -30 dB.
extern const TableRow PPMaxDbTable[];
extern const int PPMaxDbTableLength;
extern const TableRow PPMinDbTable[];
extern const int PPMinDbTableLength;

// Spacing of the level lines and circles (dB); row 1 is 5 dB, row 2 is 6 dB.
extern const TableRow AmplDistTable[];
extern const int AmplDistTableLength;

// Spacing of the polar patterns' angle lines (degrees); row 3 is 30 degrees.
extern const TableRow PPAngleDistTable[];
extern const int PPAngleDistTableLength;

// One colour per analysis point, 0x00BBGGRR.
extern const std::uint32_t GraphsColorTable[];
extern const int GraphsColorTableLength;

// The line of an analysis point's curves beside its colour: the lengths of its dashes and gaps in
// turn, in pen widths, repeating along the curve; no lengths is a solid line. Curves whose colours
// print as like greys stay apart by it, and the legends show it.
struct DashPattern {
    int count = 0;
    int lengths[6] = {};
};

// One dash pattern per analysis point, each its own.
extern const DashPattern GraphsDashTable[];
extern const int GraphsDashTableLength;
// The longest pattern's length, in pen widths: a legend's sample of a line is as long, so that it
// shows every pattern whole.
int longestDashPeriod();
