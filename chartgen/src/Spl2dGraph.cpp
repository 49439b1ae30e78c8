/*
 * Draws levels over distance as a column of panels, one per frequency slot in use, and puts the
 * picture into a scene texture. Curves arrive per slot in the current set, can be copied into
 * three memories, and are turned by linesOf into unbroken polylines, which are what the panels
 * draw. These polylines are a cache: after setCurrentData, refresh must run before drawing, while
 * the memory functions and setPlaneOrder update theirs themselves. panelSlots decides which slots
 * appear, and the picture height and panel positions follow from it.
 */
#include <chartgen/Spl2dGraph.h>

#include <chartgen/ChartgenE.h>
#include <chartgen/GraphTexture.h>
#include <chartgen/TexturePicture.h>

#include "LevelGraphDrawing.h"
#include "SceneTextures.h"

#include <acoucalc/DataProc.h>
#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr TColor gridColor = 0xDCDCDC;
constexpr TColor frameColor = clBlack;
constexpr TColor textColor = clBlack;
// Width of the colour-scale strip beside each panel's level axis, and its gap to the plot.
constexpr int stripWidth = 6;
constexpr int stripGap = 4;
// Dash (on, off) of memories A, B, C, in pixels along the curve.
constexpr int dashOn[3] = {12, 4, 2};
constexpr int dashOff[3] = {6, 4, 3};

using chartgen::curveColor;
using chartgen::usableSpan;

// 1, 2 or 5 times a power of ten, the smallest not below `raw`.
double niceStep(double raw)
{
    // Zero, negative, NaN and infinite input would break the logarithm below, so the step falls
    // back to 1.
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 1.0;
    // For raw = 0.3 the power is 0.1; 0.1 and 0.2 are too small, so the result is 0.5.
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The 1e-9 slack keeps a raw value that rounding left a hair above 2 from jumping to 5.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1.0 - 1e-9))
            return m * power;
    return 10.0 * power;
}

} // namespace

// Looks at the levels themselves, so a set whose curves hold nothing but missing levels counts as
// empty.
bool Spl2dGraph::CurveSet::hasLevels() const
{
    for (const auto& slot : slots)
        for (const auto& curve : slot)
            for (double v : curve.values)
                if (DataProc::hasLevel(v))
                    return true;
    return false;
}

// Counts a slot as used once a curve has values, even if all of them are missing levels; this is
// looser than hasLevels. Returns -1 when no curve has values.
int Spl2dGraph::CurveSet::highestUsedSlot() const
{
    for (int s = slotsNo - 1; s >= 0; --s)
        for (const auto& curve : slots[static_cast<std::size_t>(s)])
            if (!curve.values.empty())
                return s;
    return -1;
}

Spl2dGraph::Spl2dGraph() : LevelDistanceAxes("2D SPL graph") {}

void Spl2dGraph::setAmplDistance(double dB)
{
    // drawPanel divides by this spacing and doubles it until the grid fits, which would never end
    // with a spacing of 0.
    if (!std::isfinite(dB) || dB <= 0.0)
        throw ChartgenE("2D SPL graph: the level spacing must be a positive number of dB");
    amplDistance = dB;
}

// Labels go by position: label k names slot k. Fewer labels than slots is fine, and the panels
// without one fall back to a memory's label or to the unit alone.
void Spl2dGraph::setFrequencies(const std::vector<std::string>& labels)
{
    if (labels.size() > static_cast<std::size_t>(slotsNo))
        throw ChartgenE("2D SPL graph: " + std::to_string(labels.size()) + " frequency labels for at most " +
                        std::to_string(slotsNo) + " panels");
    current.labels = labels;
}

// Replaces the slot's levels but not the polylines, so hasData and the drawing keep showing the
// former curves until refresh is called. Filling several slots therefore needs just one refresh at
// the end.
void Spl2dGraph::setCurrentData(int slot, const std::vector<FuncDataElement>& curves)
{
    if (slot < 0 || slot >= slotsNo)
        throw ChartgenE("2D SPL graph: there is no frequency slot " + std::to_string(slot));
    current.slots[static_cast<std::size_t>(slot)] = curves;
}

const std::vector<Spl2dGraph::FuncDataElement>& Spl2dGraph::getCurrentData(int slot) const
{
    if (slot < 0 || slot >= slotsNo)
        throw ChartgenE("2D SPL graph: there is no frequency slot " + std::to_string(slot));
    return current.slots[static_cast<std::size_t>(slot)];
}

void Spl2dGraph::refresh()
{
    currentLines = linesOf(current);
}

// Drops the curves together with their polylines, so no refresh is needed. The frequency labels
// and the memories stay.
void Spl2dGraph::clearCurrent()
{
    for (auto& slot : current.slots)
        slot.clear();
    currentLines = SlotLines{};
}

// Tells whether a drawing would show a curve: a hidden memory does not count, and neither do
// current levels that were not yet refreshed.
bool Spl2dGraph::hasData() const
{
    auto any = [](const SlotLines& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const auto& l) { return !l.empty(); });
    };
    if (any(currentLines))
        return true;
    for (int m = 0; m < memoriesNo; ++m)
        if (memoryShown[static_cast<std::size_t>(m)] && any(memoryLines[static_cast<std::size_t>(m)]))
            return true;
    return false;
}

void Spl2dGraph::showMemory(int memory, bool visible)
{
    if (memory < 0 || memory >= memoriesNo)
        return;
    memoryShown[static_cast<std::size_t>(memory)] = visible;
}

bool Spl2dGraph::isMemoryShown(int memory) const
{
    return memory >= 0 && memory < memoriesNo && memoryShown[static_cast<std::size_t>(memory)];
}

// Ignores whether the memory is shown, unlike hasData.
bool Spl2dGraph::memoryHasData(int memory) const
{
    return memory >= 0 && memory < memoriesNo && memories[static_cast<std::size_t>(memory)].hasLevels();
}

// The polylines are computed from the current levels rather than copied from currentLines, so the
// memory is right even if refresh has not run. The index is used unchecked; the three callers
// below pass 0, 1 and 2.
void Spl2dGraph::copyCurrentToMemory(int memory)
{
    memories[static_cast<std::size_t>(memory)] = current;
    memoryLines[static_cast<std::size_t>(memory)] = linesOf(current);
}

void Spl2dGraph::copyCurrentToMemory1()
{
    copyCurrentToMemory(0);
}

void Spl2dGraph::copyCurrentToMemory2()
{
    copyCurrentToMemory(1);
}

void Spl2dGraph::copyCurrentToMemory3()
{
    copyCurrentToMemory(2);
}

// Empties curves, labels and polylines but leaves the shown flag, so a later copy into this memory
// appears or stays hidden as before.
void Spl2dGraph::clearMemory(int memory)
{
    if (memory < 0 || memory >= memoriesNo)
        return;
    memories[static_cast<std::size_t>(memory)] = CurveSet{};
    memoryLines[static_cast<std::size_t>(memory)] = SlotLines{};
}

// Gives the distances, from the start of an area, at which its levels lie: the start, the middle
// of each step, and the end. For length 3 and step 1 that is 0, 0.5, 1.5, 2.5, 3. An empty result
// means that the input describes no such row.
std::vector<double> Spl2dGraph::pointOffsets(double length, double step)
{
    std::vector<double> at;
    // The limit leaves room for the two end points within maxValuesPerCurve, and stops a tiny step
    // from filling memory.
    if (!std::isfinite(length) || length < 0.0 || !std::isfinite(step) || step <= 0.0 ||
        length / step >= static_cast<double>(maxValuesPerCurve) - 2.0)
        return at;
    // A length of 0 still yields two points, both at 0.
    at.push_back(0.0);
    for (double u = step * 0.5; u < length; u += step)
        at.push_back(u);
    at.push_back(length);
    return at;
}

// Takes only a permutation of 0, 1 and 2; a repeated or foreign index leaves the former order in
// place. The order is baked into the polylines, so those of the current set and of all memories
// are rebuilt here.
void Spl2dGraph::setPlaneOrder(int first, int second, int third)
{
    const std::array<int, 3> order{first, second, third};
    std::array<bool, 3> seen{};
    for (int p : order) {
        if (p < 0 || p > 2 || seen[static_cast<std::size_t>(p)])
            return;
        seen[static_cast<std::size_t>(p)] = true;
    }
    planeOrder = order;
    currentLines = linesOf(current);
    for (int m = 0; m < memoriesNo; ++m)
        memoryLines[static_cast<std::size_t>(m)] = linesOf(memories[static_cast<std::size_t>(m)]);
}

// Turns each slot's curves into polylines in drawing order, where later ones cover earlier ones.
// The first three curves follow planeOrder and further ones keep their own order: with order 2, 0,
// 1 and five curves the sequence is 2, 0, 1, 3, 4, and with two curves it is 0, 1.
Spl2dGraph::SlotLines Spl2dGraph::linesOf(const CurveSet& set) const
{
    SlotLines lines;
    for (int s = 0; s < slotsNo; ++s) {
        const std::vector<FuncDataElement>& curves = set.slots[static_cast<std::size_t>(s)];
        std::vector<std::size_t> drawOrder;
        for (int p : planeOrder)
            if (static_cast<std::size_t>(p) < curves.size())
                drawOrder.push_back(static_cast<std::size_t>(p));
        for (std::size_t k = planeOrder.size(); k < curves.size(); ++k)
            drawOrder.push_back(k);
        for (std::size_t k : drawOrder) {
            const FuncDataElement& e = curves[k];
            const std::size_t n = e.values.size();
            if (n == 0)
                continue;
            // Where the levels lie: the start, the midpoints of the steps, the end, as the points were
            // laid along the area; a count that does not fit that rule is spread evenly instead.
            const double length = e.endDist - e.startDist;
            std::vector<double> at = pointOffsets(length, e.step);
            // Four values over 9 m that do not match the step land at 0, 3, 6 and 9. A single
            // value stays at 0, and the loop from 1 then never divides by n - 1 = 0.
            if (at.size() != n) {
                at.assign(n, 0.0);
                double span = std::isfinite(length) ? length : 0.0;
                for (std::size_t i = 1; i < n; ++i)
                    at[i] = span * static_cast<double>(i) / static_cast<double>(n - 1);
            }
            // A level that is missing breaks the curve.
            Polyline run;
            run.color = e.color;
            // Runs one position past the last value so that the final run is stored too. Levels
            // 80, 82, missing, 85 give two polylines, of two points and of one.
            for (std::size_t i = 0; i <= n; ++i) {
                bool ok = i < n && DataProc::hasLevel(e.values[i]) && std::isfinite(e.startDist + at[i]);
                if (ok) {
                    run.dist.push_back(e.startDist + at[i]);
                    run.level.push_back(e.values[i]);
                } else if (!run.dist.empty()) {
                    lines[static_cast<std::size_t>(s)].push_back(run);
                    run.dist.clear();
                    run.level.clear();
                }
            }
        }
    }
    return lines;
}

// Lists the slots that get a panel, from the lowest up. A panel's number is a position in this
// list, not a slot number: if slots 1 and 4 are in use, panel 1 shows slot 4.
std::vector<int> Spl2dGraph::panelSlots() const
{
    // A slot without curves (a frequency not in use) gets no panel of its own.
    std::vector<int> slots;
    for (int s = 0; s < slotsNo; ++s) {
        bool used = !currentLines[static_cast<std::size_t>(s)].empty();
        for (int m = 0; m < memoriesNo; ++m)
            used = used || (memoryShown[static_cast<std::size_t>(m)] &&
                            !memoryLines[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)].empty());
        if (used)
            slots.push_back(s);
    }
    // The list is never empty, so an empty graph still draws one panel with its axes.
    if (slots.empty())
        slots.push_back(0);
    return slots;
}

int Spl2dGraph::panelsNo() const
{
    return static_cast<int>(panelSlots().size());
}

// The height changes with the slots in use: three panels need three panel heights and two gaps
// besides the top and bottom margins.
int Spl2dGraph::pictureHeight() const
{
    int n = panelsNo();
    return topPixels + n * panelHeight + (n - 1) * panelGap + bottomPixels;
}

// Right and Bottom lie one past the last plot pixel, which is why the clamps below subtract 1.
TRect Spl2dGraph::plotRect(int panel) const
{
    int top = topPixels + panel * (panelHeight + panelGap);
    return TRect(leftMarginPixels, top, pictureWidth - rightMarginPixels, top + panelHeight);
}

// Distances outside the axis are pinned to the edge columns. On a plot 400 pixels wide showing 0
// to 10 m, 5 m falls 200 pixels from the left edge, and 10 m on pixel 399 instead of 400.
int Spl2dGraph::xOfDistance(double metres) const
{
    const int plotWidth = pictureWidth - leftMarginPixels - rightMarginPixels;
    double x = leftMarginPixels + (metres - minDist) / usableSpan(maxDist - minDist) * plotWidth;
    x = std::clamp(x, static_cast<double>(leftMarginPixels), static_cast<double>(pictureWidth - rightMarginPixels - 1));
    return static_cast<int>(std::floor(x));
}

// Rows grow downwards, so maxAmpl is at the top. Levels outside the range are pinned to the first
// or last row.
int Spl2dGraph::yOfLevel(int panel, double dB) const
{
    TRect r = plotRect(panel);
    double y = r.Top + (maxAmpl - dB) / usableSpan(maxAmpl - minAmpl) * panelHeight;
    y = std::clamp(y, static_cast<double>(r.Top), static_cast<double>(r.Bottom - 1));
    return static_cast<int>(std::floor(y));
}

void Spl2dGraph::drawLines(TBitmap* bitmap, int panel, const std::vector<Polyline>& lines, int dash, int width) const
{
    TCanvas* c = bitmap->Canvas;
    c->Pen->Style = psSolid;
    c->Pen->Width = width;
    const TRect r = plotRect(panel);
    const double span = usableSpan(maxAmpl - minAmpl);
    const chartgen::PlotRows rows{static_cast<double>(r.Top), static_cast<double>(r.Top + panelHeight), r.Top,
                                  r.Bottom - 1};
    // A negative dash index, used for the current curves, leaves the dash lengths at their
    // default.
    const chartgen::DashLengths dashes =
        dash < 0 ? chartgen::DashLengths{} : chartgen::DashLengths{double(dashOn[dash]), double(dashOff[dash])};
    for (const Polyline& line : lines) {
        c->Pen->Color = curveColor(line.color);
        std::vector<chartgen::CurvePoint> run;
        // Unlike in yOfLevel, the row is neither clamped nor rounded: a level above maxAmpl gets a
        // row above the plot, and the rows passed along tell drawLevelRun where the plot ends.
        for (std::size_t i = 0; i < line.dist.size(); ++i)
            run.push_back({static_cast<double>(xOfDistance(line.dist[i])),
                           r.Top + (maxAmpl - line.level[i]) / span * panelHeight});
        chartgen::drawLevelRun(*c, run, rows, dashes);
    }
    c->Pen->Width = 1;
}

// Paints from back to front: colour strip, grid, memories, current curves, frame, label. Moving
// the grid after the curves would draw it across them.
void Spl2dGraph::drawPanel(TBitmap* bitmap, int panel, int slot) const
{
    TCanvas* c = bitmap->Canvas;
    const TRect r = plotRect(panel);
    const int textHeight = c->TextHeight("0");

    // The colour scale beside the level axis: the colour each level of the panel has on the areas.
    chartgen::drawLevelStrip(*c, r.Top, r.Bottom, panelHeight, r.Left - stripGap - stripWidth, r.Left - stripGap,
                             minAmpl, maxAmpl);

    // Level grid, with no more lines than the panel can show apart.
    double step = amplDistance;
    const double span = usableSpan(maxAmpl - minAmpl);
    // With a panel 120 pixels high at most 20 steps may fit: a 60 dB span at 1 dB spacing doubles
    // to 2 (30 steps) and then to 4 (15 steps).
    while (span / step > panelHeight / 6.0)
        step *= 2.0;
    c->Pen->Color = gridColor;
    c->Brush->Style = bsClear;
    c->Font->Color = textColor;
    // Starts far outside the picture so that the first line gets its label; later labels need a
    // full text height between them.
    int lastLabel = -1000;
    const chartgen::GridLines levels = chartgen::gridLines(minAmpl, minAmpl + span, step);
    for (int i = 0; i <= levels.more && i <= panelHeight; ++i) {
        // Multiplying the line number by the step, instead of adding steps up, keeps rounding
        // errors from growing along the axis.
        double level = (levels.first + i) * step;
        int y = yOfLevel(panel, level);
        c->MoveTo(r.Left, y);
        c->LineTo(r.Right, y);
        if (std::abs(y - lastLabel) >= textHeight) {
            std::string text = chartgen::numberText(level);
            int x = r.Left - stripGap - stripWidth - 3 - c->TextWidth(text);
            c->TextOut(x, std::clamp(y - textHeight / 2, 0, bitmap->Height() - textHeight), text);
            lastLabel = y;
        }
    }

    // Distance grid, labelled under the lowest panel.
    const double distSpan = usableSpan(maxDist - minDist);
    // Aims at about ten divisions: a 30 m span asks for 3 m and gets 5 m.
    const double distStep = niceStep(distSpan / 10.0);
    const bool lowest = panel == panelsNo() - 1;
    int lastRight = -1000;
    const chartgen::GridLines distances = chartgen::gridLines(minDist, minDist + distSpan, distStep);
    for (int i = 0; i <= distances.more && i <= 100; ++i) {
        double d = (distances.first + i) * distStep;
        int x = xOfDistance(d);
        c->Pen->Color = gridColor;
        c->MoveTo(x, r.Top);
        c->LineTo(x, r.Bottom);
        if (lowest) {
            std::string text = chartgen::numberText(d);
            int w = c->TextWidth(text);
            int left = std::clamp(x - w / 2, 0, bitmap->Width() - w);
            // A label that would touch the one to its left is left out, while its grid line is
            // still drawn.
            if (left > lastRight + 4) {
                c->TextOut(left, r.Bottom + 4, text);
                lastRight = left + w;
            }
        }
    }
    if (lowest)
        c->TextOut(r.Right + 6, r.Bottom + 4, "m");

    // Memories under the current curves, each with its own dash.
    for (int m = 0; m < memoriesNo; ++m)
        if (memoryShown[static_cast<std::size_t>(m)])
            drawLines(bitmap, panel, memoryLines[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot)], m, 1);
    drawLines(bitmap, panel, currentLines[static_cast<std::size_t>(slot)], -1, 2);

    // The frame just outside the plot, and the panel's frequency with the unit of its axis.
    c->Pen->Color = frameColor;
    c->Brush->Style = bsClear;
    c->Rectangle(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
    std::string label;
    if (slot < static_cast<int>(current.labels.size()))
        label = current.labels[static_cast<std::size_t>(slot)];
    // When the current set has no label for this slot, the first shown memory that has one
    // supplies it.
    for (int m = 0; label.empty() && m < memoriesNo; ++m)
        if (memoryShown[static_cast<std::size_t>(m)] &&
            slot < static_cast<int>(memories[static_cast<std::size_t>(m)].labels.size()))
            label = memories[static_cast<std::size_t>(m)].labels[static_cast<std::size_t>(slot)];
    label = label.empty() ? "dB" : label + "   dB";
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->TextOut(r.Left + 4, r.Top + 2, label);
}

// Lists the shown memories that hold a level. Rows are counted separately from memories, so with A
// hidden, B moves up to the first row.
void Spl2dGraph::drawLegend(TBitmap* bitmap) const
{
    TCanvas* c = bitmap->Canvas;
    const TRect r = plotRect(0);
    const char* names[memoriesNo] = {"A", "B", "C"};
    int row = 0;
    for (int m = 0; m < memoriesNo; ++m) {
        if (!memoryShown[static_cast<std::size_t>(m)] || !memories[static_cast<std::size_t>(m)].hasLevels())
            continue;
        int y = r.Top + 4 + row * 16;
        c->Brush->Style = bsClear;
        c->Font->Color = textColor;
        c->TextOut(r.Right + 6, y, names[m]);
        int x0 = r.Right + 18;
        int yMid = y + c->TextHeight(names[m]) / 2;
        c->Pen->Color = clBlack;
        c->Pen->Width = 1;
        chartgen::drawDashSample(*c, TPoint(x0, yMid), TPoint(x0 + 24, yMid),
                                 {double(dashOn[m]), double(dashOff[m])});
        ++row;
    }
}

// Resizes the given bitmap and repaints all of it, so nothing of its former content survives.
void Spl2dGraph::draw(TBitmap* bitmap) const
{
    if (bitmap == nullptr)
        return;
    bitmap->SetPixelFormat(pf32bit);
    // The size must be set before anything is painted, because the height depends on the panels in
    // use now.
    bitmap->SetSize(pictureWidth, pictureHeight());
    TCanvas* c = bitmap->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, bitmap->Width(), bitmap->Height()));
    c->Font->Name = TFont::DefaultName;
    c->Font->PixelsPerInch = 96;
    c->Font->SetSize(8);
    const std::vector<int> slots = panelSlots();
    for (std::size_t p = 0; p < slots.size(); ++p)
        drawPanel(bitmap, static_cast<int>(p), slots[p]);
    drawLegend(bitmap);
}

// Draws the graph into a scene texture and returns the GraphTexture describing it: the one passed
// in, or a new one that the caller then owns.
GraphTexture* Spl2dGraph::createTextures(GraphTexture* previous)
{
    // Asked for first, so that a missing scene throws before any drawing is done.
    TextureList& list = chartgen::sceneTextureList("2D SPL graph texture");
    TBitmap bitmap;
    draw(&bitmap);

    std::unique_ptr<GraphTexture> made;
    GraphTexture* target = previous;
    if (target == nullptr) {
        made = std::make_unique<GraphTexture>();
        target = made.get();
    }
    // The scene texture is redrawn in place so that faces naming it keep showing it.
    Texture* texture = chartgen::sceneHolds(target->texture) ? target->texture : nullptr;
    bool fresh = texture == nullptr;
    if (fresh) {
        texture = list.createTexture();
        if (texture == nullptr)
            throw ChartgenE("2D SPL graph texture: the scene's texture list takes no more textures");
    }
    try {
        chartgen::bitmapToTexture(bitmap, *texture);
    } catch (...) {
        // Only a texture made in this call is taken out of the list again; a reused one may still
        // be on faces.
        if (fresh)
            list.deleteTexture(texture);
        throw;
    }
    target->texture = texture;
    target->leftMargin = leftMarginPixels;
    target->rightMargin = rightMarginPixels;
    // Gives up ownership only after the last step that can throw; until then a newly made object
    // is freed on failure.
    made.release();
    return target;
}
