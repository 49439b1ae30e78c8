/*
 * Keeps band-averaged levels of three areas, one level per metre of distance, as a current result
 * and three memories, and draws the chosen one as curves over distance. results[0] is the current
 * result and results[1] to results[3] are the memories; `shown` is the index of the one on
 * display. draw takes its pixel positions from marginPixels, plotRows, xOfDistance and yOfLevel,
 * which share the canvas size and axis limits, so grid, curves and marks line up. createTextures
 * puts the same picture into a new scene texture. Area colours have to be set before the levels
 * they belong to.
 */
#include <chartgen/AverageSpl2DGraph.h>

#include <chartgen/ChartgenE.h>
#include <chartgen/GraphTexture.h>
#include <chartgen/TexturePicture.h>

#include "LevelGraphDrawing.h"
#include "SceneTextures.h"

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TColor gridColor = 0xDCDCDC;
constexpr TColor textColor = clBlack;
constexpr TColor coverageColor = 0x404040;
// Metres of venue each margin beside the plot stands for.
constexpr double marginMetres = 3.0;
// Width in pixels of the colour strip. With 4, draw puts the strip from left - 6 to left - 2 and
// ends the level labels at left - 8, which leaves 2 pixels between labels, strip and axis.
constexpr int stripWidth = 4;
const char* const memoryNames[3] = {"Memory A", "Memory B", "Memory C"};

using chartgen::curveColor;
using chartgen::usableSpan;

} // namespace

// A result can be set and still hold no level, for example when each step is marked as empty or
// its level is not finite. hasPicture relies on this stricter test, while memoryHasData asks just
// for `set`.
bool AverageSpl2DGraph::Result::hasLevels() const
{
    if (!set)
        return false;
    for (const AreaLevels& area : areas)
        for (const auto& [has, level] : area)
            if (has && std::isfinite(level))
                return true;
    return false;
}

AverageSpl2DGraph::AverageSpl2DGraph() : LevelDistanceAxes("band-average graph") {}

// The lower bound of 1 keeps the bitmap and the pixel sums from working with an empty or negative
// size.
void AverageSpl2DGraph::setCanvasSize(int w, int h, int dpi)
{
    width = std::clamp(w, 1, maxSide);
    height = std::clamp(h, 1, maxSide);
    textDpi = std::clamp(dpi, 1, maxSide);
}

void AverageSpl2DGraph::setAmplDistance(double dB)
{
    if (std::isfinite(dB) && dB > 0.0)
        amplDistance = dB;
}

void AverageSpl2DGraph::setDistDistance(double metres)
{
    if (std::isfinite(metres) && metres > 0.0)
        distDistance = metres;
}

// A limit that is not finite becomes 0 and an area number outside the three areas becomes -1,
// meaning no area. levelAt in draw depends on that, since it uses any number from 0 up as an
// index.
void AverageSpl2DGraph::setCovInfo(double start, double stop, int startArea, int stopArea)
{
    covStart = std::isfinite(start) ? start : 0.0;
    covStop = std::isfinite(stop) ? stop : 0.0;
    covStartArea = startArea >= 0 && startArea < areasNo ? startArea : -1;
    covStopArea = stopArea >= 0 && stopArea < areasNo ? stopArea : -1;
}

void AverageSpl2DGraph::setInputLevel(double dB)
{
    inputLevel = std::isfinite(dB) ? dB : 0.0;
}

void AverageSpl2DGraph::setAreaColor(int area, unsigned int color)
{
    if (area >= 0 && area < areasNo)
        nextColors[static_cast<std::size_t>(area)] = color & 0xFFFFFFu;
}

// Copies the colours in force now along with the levels, so a later setAreaColor shows from the
// next call on and leaves this result and its copies in the memories as they are. The choice of
// the result on display is not changed.
void AverageSpl2DGraph::setCurrentAverageSpl(const AreaLevels& area0, const AreaLevels& area1,
                                             const AreaLevels& area2, int minRow, int maxRow)
{
    Result& r = results[0];
    r.set = true;
    r.areas = {area0, area1, area2};
    r.colors = nextColors;
    r.minRow = minRow;
    r.maxRow = maxRow;
}

void AverageSpl2DGraph::unsetCurrentAverageSpl()
{
    results[0] = Result{};
}

// The reference points into the current result, so its content changes with the next
// setCurrentAverageSpl or unsetCurrentAverageSpl. An area out of range gets a shared empty list.
const AverageSpl2DGraph::AreaLevels& AverageSpl2DGraph::currentLevels(int area) const
{
    static const AreaLevels none;
    if (area < 0 || area >= areasNo)
        return none;
    return results[0].areas[static_cast<std::size_t>(area)];
}

void AverageSpl2DGraph::showCurrent()
{
    shown = 0;
}

void AverageSpl2DGraph::showMem(int memory)
{
    if (memory >= 0 && memory < memoriesNo)
        shown = memory + 1;
}

// Expects 0 to 2 without checking; the three public wrappers pass just these. An unset current
// result is copied too, which empties the memory.
void AverageSpl2DGraph::copyCurrentToMemory(int memory)
{
    results[static_cast<std::size_t>(memory + 1)] = results[0];
}

void AverageSpl2DGraph::copyCurrentToMemory1()
{
    copyCurrentToMemory(0);
}

void AverageSpl2DGraph::copyCurrentToMemory2()
{
    copyCurrentToMemory(1);
}

void AverageSpl2DGraph::copyCurrentToMemory3()
{
    copyCurrentToMemory(2);
}

// Leaves `shown` alone: if the cleared memory is on display, hasPicture turns false until another
// result is chosen or this one is filled again.
void AverageSpl2DGraph::clearMemory(int memory)
{
    if (memory >= 0 && memory < memoriesNo)
        results[static_cast<std::size_t>(memory + 1)] = Result{};
}

bool AverageSpl2DGraph::memoryHasData(int memory) const
{
    return memory >= 0 && memory < memoriesNo && results[static_cast<std::size_t>(memory + 1)].set;
}

// Moves one area within the drawing order, where later areas cover earlier ones; -1 means last, so
// on top. From the order 0, 1, 2, moving area 0 to position 1 leaves 1, 2 after the removal and
// gives 1, 0, 2. Because the same area is taken out and put back, each area stays in the order
// once, which the search here and the drawing loop need.
void AverageSpl2DGraph::reorderPlaneGraphs(int area, int position)
{
    if (area < 0 || area >= areasNo || position < -1 || position >= areasNo)
        return;
    auto it = std::find(order.begin(), order.end(), area);
    std::vector<int> rest(order.begin(), order.end());
    rest.erase(rest.begin() + (it - order.begin()));
    const int at = position < 0 ? areasNo - 1 : position;
    rest.insert(rest.begin() + at, area);
    std::copy(rest.begin(), rest.end(), order.begin());
}

int AverageSpl2DGraph::getShownGraphMinAmp() const
{
    return shownResult().set ? shownResult().minRow : -1;
}

int AverageSpl2DGraph::getShownGraphMaxAmp() const
{
    return shownResult().set ? shownResult().maxRow : -1;
}

bool AverageSpl2DGraph::hasPicture() const
{
    return maxDist - minDist > 0.0 && shownResult().hasLevels();
}

// Solves for a margin that has the same pixels per metre as the plot. At a width of 800 and a span
// of 34 m it is 3 * 800 / (34 + 6) = 60 pixels, leaving 680 for the plot, 20 per metre on both.
// The negated comparison also catches a NaN span.
int AverageSpl2DGraph::marginPixels() const
{
    const double span = maxDist - minDist;
    if (!(span > 0.0))
        return 0;
    return static_cast<int>(std::lround(marginMetres * width / (span + 2.0 * marginMetres)));
}

// With that width and span and minDist 0, 17 m falls on 60 + 17 / 34 * 680 = 400. The clamp is to
// the picture and not to the plot, so distances outside the axis can land in the margins.
int AverageSpl2DGraph::xOfDistance(double metres) const
{
    const int m = marginPixels();
    const double plot = std::max(1, width - 2 * m);
    const double x = m + (metres - minDist) / usableSpan(maxDist - minDist) * plot;
    return static_cast<int>(std::floor(std::clamp(x, 0.0, static_cast<double>(width - 1))));
}

// At 96 dpi the text line is 96 * 8 / 72 + 4 = 14 pixels in whole numbers, so a height of 400
// gives the rows 14 and 384. The outer max keeps the bottom at least one row below the top on very
// small canvases.
std::pair<int, int> AverageSpl2DGraph::plotRows() const
{
    // The plot leaves a text line above and below it.
    const int line = std::max(1, textDpi * 8 / 72 + 4);
    const int top = std::min(height - 1, line);
    return {top, std::max(top + 1, height - line - 2)};
}

// Rows grow downwards, so maxAmpl lies on the top row. Levels off the scale give rows outside the
// plot on purpose: draw hands these to the curve drawing, whereas yOfLevel clamps them to the
// edge.
double AverageSpl2DGraph::levelRow(double dB) const
{
    const auto [top, bottom] = plotRows();
    return top + (maxAmpl - dB) / usableSpan(maxAmpl - minAmpl) * (bottom - top);
}

int AverageSpl2DGraph::yOfLevel(double dB) const
{
    const auto [top, bottom] = plotRows();
    return static_cast<int>(std::floor(std::clamp(levelRow(dB), static_cast<double>(top), static_cast<double>(bottom))));
}

// Paints from back to front, each step over the one before. An unset result has empty areas, so
// the axes, titles and frame still come out, just without curves.
void AverageSpl2DGraph::draw(TBitmap* bitmap) const
{
    if (bitmap == nullptr)
        return;
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(width, height);
    TCanvas* c = bitmap->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, width, height));
    c->Font->Name = TFont::DefaultName;
    c->Font->PixelsPerInch = textDpi;
    c->Font->SetSize(8);
    c->Font->Color = textColor;

    const int left = xOfDistance(minDist), right = xOfDistance(maxDist);
    const int top = yOfLevel(maxAmpl), bottom = yOfLevel(minAmpl);
    const int textHeight = c->TextHeight("0");

    // The colour each level has on the areas, beside the level axis.
    chartgen::drawLevelStrip(*c, top, bottom + 1, std::max(1, bottom - top), std::max(0, left - stripWidth - 2),
                             std::max(0, left - 2), minAmpl, maxAmpl);
    // The brush has to be clear before the frame is drawn: with a solid one, Rectangle would fill
    // the plot and hide the curves.
    c->Brush->Style = bsClear;

    // Level grid, no denser than the text can be read.
    double step = amplDistance;
    const double span = usableSpan(maxAmpl - minAmpl);
    // Doubles the spacing until the labels fill at most twice the plot height. A span of 90 dB at
    // 5 dB with 14 pixel text on 100 rows gives 18 * 14 = 252, above 200, so the step becomes 10
    // and 126 passes.
    while (span / step * textHeight > 2.0 * std::max(1, bottom - top) && step < span)
        step *= 2.0;
    const chartgen::GridLines levels = chartgen::gridLines(minAmpl, maxAmpl, step);
    for (int i = 0; i <= levels.more && i <= 1000; ++i) {
        const double level = (levels.first + i) * step;
        const int y = yOfLevel(level);
        c->Pen->Color = gridColor;
        c->MoveTo(left, y);
        c->LineTo(right + 1, y);
        const std::string text = chartgen::numberText(level);
        c->TextOut(std::max(0, left - stripWidth - 4 - c->TextWidth(text)),
                   std::clamp(y - textHeight / 2, 0, std::max(0, height - textHeight)), text);
    }

    // Distance grid on the venue grid's lines, labelled under the plot.
    const double distSpan = usableSpan(maxDist - minDist);
    double dStep = distDistance;
    // Allows one line per four text heights of plot width, and at least one interval. For 34 m on
    // 680 pixels with 14 pixel text the limit is about 12, so a 1 m step grows to 2 (17 intervals)
    // and then to 4 (8.5).
    while (distSpan / dStep > std::max(1.0, (right - left) / (4.0 * textHeight)))
        dStep *= 2.0;
    const chartgen::GridLines distances = chartgen::gridLines(minDist, maxDist, dStep);
    int lastRight = -1000;
    for (int i = 0; i <= distances.more && i <= 1000; ++i) {
        const double d = (distances.first + i) * dStep;
        const int x = xOfDistance(d);
        c->Pen->Color = gridColor;
        c->MoveTo(x, top);
        c->LineTo(x, bottom + 1);
        const std::string text = chartgen::numberText(d);
        const int w = c->TextWidth(text);
        const int at = std::clamp(x - w / 2, 0, std::max(0, width - w));
        // A label that would come within 4 pixels of the previous one is left out, though its grid
        // line stays. The start value of -1000 lets the first label through.
        if (at > lastRight + 4) {
            c->TextOut(at, std::min(bottom + 2, std::max(0, height - textHeight)), text);
            lastRight = at + w;
        }
    }

    const Result& r = shownResult();
    // The curves in drawing order, each broken where its area has no point.
    const chartgen::PlotRows rows{levelRow(maxAmpl), levelRow(minAmpl), top, bottom};
    const int curvePen = std::max(1, textDpi / 48);
    for (int area : order) {
        const AreaLevels& levels = r.areas[static_cast<std::size_t>(area)];
        c->Pen->Color = curveColor(r.colors[static_cast<std::size_t>(area)]);
        c->Pen->Width = curvePen;
        std::vector<chartgen::CurvePoint> run;
        // Runs one step past the last level so that a run reaching the end of the area is drawn as
        // well. Each level sits in the middle of its 1 m step, hence the 0.5: index 2 from minDist
        // 10 is drawn at 12.5 m.
        for (std::size_t j = 0; j <= levels.size(); ++j) {
            if (j < levels.size() && levels[j].first && std::isfinite(levels[j].second)) {
                run.push_back({static_cast<double>(xOfDistance(minDist + static_cast<double>(j) + 0.5)),
                               levelRow(levels[j].second)});
                continue;
            }
            chartgen::drawLevelRun(*c, run, rows, {});
            run.clear();
        }
        c->Pen->Width = 1;
    }

    // The coverage marks: from the bottom up to the curve of the area the point lies on.
    auto levelAt = [&](int area, double metres) {
        // Without an area the mark shrinks to its name at the bottom of the plot; with an area
        // that has no point there it spans the full height. Otherwise a distance of 12.7 with
        // minDist 10 reads the level of step 2.
        if (area < 0)
            return minAmpl;
        const AreaLevels& levels = r.areas[static_cast<std::size_t>(area)];
        const double j = std::floor(metres - minDist);
        if (j < 0.0 || j >= static_cast<double>(levels.size()) || !levels[static_cast<std::size_t>(j)].first)
            return maxAmpl;
        return levels[static_cast<std::size_t>(j)].second;
    };
    const std::pair<double, int> marks[2] = {{covStart, covStartArea}, {covStop, covStopArea}};
    const char* markNames[2] = {"start", "stop"};
    for (int k = 0; k < 2; ++k) {
        const double at = marks[k].first;
        if (at < minDist || at > maxDist)
            continue;
        const int x = xOfDistance(at);
        // Over a curve below the scale the mark and its name stand above the curve's arrowheads.
        const double level = levelAt(marks[k].second, at);
        const int yTop = level < minAmpl ? std::min(yOfLevel(level), bottom - chartgen::beyondMarkSize(curvePen) - 1)
                                         : yOfLevel(level);
        c->Pen->Color = coverageColor;
        // Dashes of 3 pixels with gaps of 3, drawn upwards; the max stops the last dash at the
        // curve.
        for (int y = bottom; y >= yTop; y -= 6) {
            c->MoveTo(x, y);
            c->LineTo(x, std::max(yTop, y - 3));
        }
        c->TextOut(std::min(x + 2, std::max(0, width - c->TextWidth(markNames[k]))),
                   std::max(0, yTop - textHeight), markNames[k]);
    }

    // The frame, what is shown and the input level above the plot.
    c->Pen->Color = clBlack;
    c->Rectangle(left - 1, top - 1, right + 2, bottom + 2);
    std::string title = shown == 0 ? "Band average" : std::string("Band average, ") + memoryNames[shown - 1];
    title += "   dB";
    c->TextOut(std::max(0, left), 1, title);
    const std::string input = "Input level: " + chartgen::numberText(inputLevel) + " dB";
    c->TextOut(std::max(0, right - c->TextWidth(input)), 1, input);
}

GraphTexture* AverageSpl2DGraph::createTextures()
{
    if (!hasPicture())
        return nullptr;
    // The scene's list is fetched before the drawing work, so a failure there leaves nothing to
    // undo.
    TextureList& list = chartgen::sceneTextureList("band-average graph texture");
    TBitmap bitmap;
    draw(&bitmap);
    Texture* texture = list.createTexture();
    if (texture == nullptr)
        throw ChartgenE("band-average graph texture: the scene's texture list takes no more textures");
    try {
        chartgen::bitmapToTexture(bitmap, *texture);
    } catch (...) {
        // The list already holds the new texture, so a failed copy has to take it out again before
        // the error goes on.
        list.deleteTexture(texture);
        throw;
    }
    return new GraphTexture(texture, marginPixels(), marginPixels());
}
