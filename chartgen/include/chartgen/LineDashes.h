#pragma once
// The analysis points' line patterns as the graphs and their printed legends draw them (LevelCurves.cpp).

#include <canvas/TCanvas.h>
#include <canvas/TRect.h>

#include <vector>

namespace chartgen {

// The lengths in pixels of a line's dashes and gaps in turn, repeating along it; empty: solid.
using DashLengths = std::vector<double>;

// The dashes of analysis point `point` (GraphsDashTable) for a pen `penWidth` pixels wide.
DashLengths pointDash(int point, int penWidth);

// A straight piece of line from `from` to `to` with the dashes, as a legend's sample of a curve.
void drawDashSample(TCanvas& c, TPoint from, TPoint to, const DashLengths& dash);

} // namespace chartgen
