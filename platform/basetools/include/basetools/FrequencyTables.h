#pragma once
// Frequency, smoothing and filter tables of the analyses and the controllers. Each table has an
// exported int holding its row count.

#include <basetools/TableRow.h>

// Third-octave centre frequencies of the analyses. Row 0 (value 0.0, label "---") marks an unused
// frequency slot; rows 1 to 30 are the ISO 266 series 25 Hz ... 20 kHz with their nominal labels
// ("31.5 Hz", "1 kHz") and the exact base-two values 1000 * 2^(n/3) Hz, so that each lies on a row
// of Plenaro36CenterFreqTable. Rows 14, 17, 20 and 23 are 500 Hz, 1 kHz, 2 kHz and 4 kHz.
extern const TableRow ISO3CenterFreqTable[];
extern const int ISO3FreqsTableLength;

// The analyses' frequency grid: 36 rows per octave, 1000 * 2^(k/36) Hz for k = -202 ... 168
// (20.5 Hz ... 25.4 kHz). Third-octave row i of ISO3CenterFreqTable is grid row 12 * i - 2.
extern const TableRow Plenaro36CenterFreqTable[];
extern const int Plenaro36FreqsTableLength;

// Controller filter frequencies: 36 rows per octave, 1000 * 2^(k/36) Hz for k = -240 ... 156
// (9.84 Hz ... 20.2 kHz); 1 kHz is row 240.
extern const TableRow Ctrl36CenterFreqTable[];
extern const int Ctrl36FreqsTableLength;

// Q values of the parametric filters, ascending from 0.4 to 16, then a -1.0 row ("---", no usable
// Q, which stepping passes over) and a -2.0 row ("Shelf", the high-shelf response).
extern const TableRow CtrlQTable[];
extern const int CtrlQTableLength;

// Smoothing of the analyses: value N for a 1/N-octave band, from 1/24 to 1/1 octave.
extern const TableRow SmoothingTable[];
extern const int SmoothingTableLength;

// Frequency steps of the animations: value N for a step of 1/N octave (36 / N grid rows, always
// whole): 1/12, 1/3 and 1/1 octave.
extern const TableRow FreqDistTable[];
extern const int FreqDistTableLength;
