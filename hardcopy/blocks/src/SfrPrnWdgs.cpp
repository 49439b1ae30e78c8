#include "SfrPrnWdgs.h"

#include <hardcopy/PageGeometry.h>
#include "ProjectKind.h"

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <chartgen/LineDashes.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>

#include <canvas/TBitmap.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The analysis points of a spot frequency response.
constexpr int analysisPoints = 6;

int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

// The label of a smoothing row; empty for a row outside the table.
std::string smoothingLabelOf(int index)
{
    if (index < 0 || index >= SmoothingTableLength)
        return {};
    return SmoothingTable[index].label;
}

} // namespace

// The graph --------------------------------------------------------------------------------

SfrPrnWdg::SfrPrnWdg() = default;

SfrPrnWdg::~SfrPrnWdg() = default;

void SfrPrnWdg::draw()
{
    if (targetBitmap == nullptr || width <= 0 || height <= 0 || venue == nullptr ||
        venue->spotFreqResponse == nullptr)
        return;
    TBitmap graph;
    graph.SetSize(width, height);
    const int points = graph.Canvas->Font->Size();
    graph.Canvas->Font->PixelsPerInch = pageDpi;
    graph.Canvas->Font->SetSize(points);
    venue->spotFreqResponse->copyGraphToPrnBmp(&graph);
    targetBitmap->Canvas->CopyRect(TRect(xWdg2Canv(0), yWdg2Canv(0), xWdg2Canv(width), yWdg2Canv(height)),
                                   graph.Canvas, TRect(0, 0, graph.Width(), graph.Height()));
}

// One marker --------------------------------------------------------------------------------

SfrLegendPlotPrnWdg::SfrLegendPlotPrnWdg() = default;

SfrLegendPlotPrnWdg::~SfrLegendPlotPrnWdg() = default;

void SfrLegendPlotPrnWdg::setColor(TColor c) { colour = c; }

void SfrLegendPlotPrnWdg::setPoint(int p) { point = p; }

void SfrLegendPlotPrnWdg::setCoordinates(std::string x, std::string y, std::string z)
{
    xCoord = std::move(x);
    yCoord = std::move(y);
    zCoord = std::move(z);
}

void SfrLegendPlotPrnWdg::measure()
{
    if (targetBitmap == nullptr)
        return;
    const TCanvas* canvas = targetBitmap->Canvas;
    firstRowY = 2;
    titleX = labelX = truncated(canvas->TextHeight(" Smoothing: ") * 1.2);
    valueX = canvas->TextWidth("X: ") + labelX;
    const int line = canvas->TextHeight(" X: 1000 ");
    rowHeight = line;
    width = truncated(canvas->TextWidth(" X: 1000 ") * 1.7);
    height = (hardcopy::projectIs2D() ? 3 : 4) * line;
}

void SfrLegendPlotPrnWdg::draw()
{
    if (targetBitmap == nullptr)
        return;
    title.clear();
    if (hardcopy::projectIs2D())
        rows = {{xText, xCoord}, {zText, zCoord}};
    else
        rows = {{xText, xCoord}, {yText, yCoord}, {zText, zCoord}};
    TCanvas* canvas = targetBitmap->Canvas;
    canvas->Brush->Color = colour;
    // The marker stands on the legend's top line: the dot keeps clear of it.
    const int gap = frameGap(*canvas);
    canvas->Ellipse(xWdg2Canv(2), yWdg2Canv(gap), xWdg2Canv(rowHeight + 1), yWdg2Canv(gap + rowHeight - 1));
    canvas->Brush->Color = clWhite;
    PrintingWdgBase::draw();
    // The line's sample on the free line under the coordinates, every pattern whole.
    const int period = std::max(1, longestDashPeriod());
    const int unit = std::clamp(rowHeight / 12, 1, std::max(1, (width - 4) / period));
    const int y = yWdg2Canv(firstRowY + static_cast<int>(rows.size()) * rowHeight + rowHeight / 2);
    const TColor pen = canvas->Pen->Color;
    const int penWidth = canvas->Pen->Width;
    canvas->Pen->Color = colour;
    canvas->Pen->Width = unit;
    // The sample takes a solid line's end pixel and leaves a dash's out: a solid one ends a pixel
    // short, so that every pattern spans the same pixels.
    const chartgen::DashLengths dash = chartgen::pointDash(point, unit);
    const int end = xWdg2Canv(2 + period * unit) - (dash.empty() ? 1 : 0);
    chartgen::drawDashSample(*canvas, TPoint(xWdg2Canv(2), y), TPoint(end, y), dash);
    canvas->Pen->Color = pen;
    canvas->Pen->Width = penWidth;
}

// The legend -------------------------------------------------------------------------------

SfrLegendPrnWdg::SfrLegendPrnWdg() = default;

SfrLegendPrnWdg::~SfrLegendPrnWdg() = default;

void SfrLegendPrnWdg::setBoSpotFreqResponse(SpotFreqResponse* response)
{
    if (response == nullptr)
        return;
    smoothingText = smoothingLabelOf(response->getSmoothing());
    if (hardcopy::projectIs2D()) {
        // Without a selected configuration there is no input level to print.
        PatchConf* conf = venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
        inputLevelText = conf != nullptr ? convDbValue2String(conf->getCtrlInputLevel()) : std::string();
    }
    std::size_t enabled = 0;
    for (int i = 0; i < analysisPoints; ++i)
        enabled += response->getAnalysePointEnabled(i) ? 1 : 0;
    plotWdgs.resize(enabled);
    std::size_t k = 0;
    for (int i = 0; i < analysisPoints; ++i) {
        if (!response->getAnalysePointEnabled(i))
            continue;
        SfrLegendPlotPrnWdg& marker = plotWdgs[k++];
        marker.setColor(i < GraphsColorTableLength ? GraphsColorTable[i] : clBlack);
        marker.setPoint(i);
        marker.setCoordinates(convDist2Str(response->getAnalysePointX(i)), convDist2Str(response->getAnalysePointY(i)),
                              convDist2Str(response->getAnalysePointZ(i)));
    }
}

void SfrLegendPrnWdg::measure()
{
    if (targetBitmap == nullptr)
        return;
    const TCanvas* canvas = targetBitmap->Canvas;
    firstRowY = 2;
    // The legend's first column stands by its frame, which is the page's left edge.
    titleX = frameGap(*canvas);
    labelX = frameGap(*canvas);
    valueX = canvas->TextWidth(" Smoothing: ");
    rowHeight = canvas->TextHeight(" Smoothing: ");
    width = canvas->TextWidth(" Input level: -20.7 dBu 0");
    // The markers' line samples stand on the line under their rows, clear of the page's frame.
    height = (hardcopy::projectIs2D() ? 4 : 5) * canvas->TextHeight(" Smoothing: 1/12 oct. ");
}

void SfrLegendPrnWdg::draw()
{
    if (targetBitmap == nullptr)
        return;
    title.clear();
    if (hardcopy::projectIs2D())
        rows = {{smoothingLabel, smoothingText},
                {inputLevelLabel, inputLevelText.empty() ? std::string() : inputLevelText + dbuText}};
    else
        rows = {{smoothingLabel, smoothingText}};
    PrintingWdgBase::draw();
    drawFrame();
    const TCanvas* canvas = targetBitmap->Canvas;
    const int wi = canvas->TextWidth(" Input level: -20.7 dBu 0");
    const int d = truncated(canvas->TextWidth(" X: 1000 ") * 1.7);
    int k = 0;
    for (SfrLegendPlotPrnWdg& marker : plotWdgs) {
        marker.targetBitmap = targetBitmap;
        marker.measure();
        marker.setLeft(wi + 2 + k * d);
        marker.setTop(top);
        marker.draw();
        ++k;
    }
}
