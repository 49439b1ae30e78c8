#pragma once
// The size, resolution and colour depth of every page bitmap, taken from the printer each time a
// print-out is built.

// Width and height of every page bitmap in pixels; 0 until the first build.
extern int pageWidth;
extern int pageHeight;
// The resolution the pages stand for, in dots per inch: the font resolution of every page canvas.
extern int pageDpi;
// 24-bit colour pages when true, 8-bit grey pages when false.
extern bool pageInColour;

// Sets the four values from the printer's device capabilities: the pages keep the printable
// area's proportions at a little under half the printer's resolution (about 45 % at 300 dpi
// and below); grey when the printer reports 2 colours or fewer.
void setupPageGeometry();
