/*
 * Keeps polar curves in four sets, the current result at index 0 and the memories after it, and
 * draws them as a half circle. The setters only store values; draw() turns curves, limits, steps
 * and the static memoryVisible flags into a bitmap, and createTextures() runs it twice, plain and
 * mirrored, to fill two scene textures. A changed setting therefore shows only once the picture is
 * drawn again, and a changed flag counts for every graph.
 */
#include <chartgen/PolarPatternGraph.h>

#include <chartgen/ChartgenE.h>
#include <chartgen/TexturePicture.h>

#include "SceneTextures.h"

#include <acoucalc/PolarPattenData.h>

#include <basetools/GraphTables.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>
#include <orbscene/Texture.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {

constexpr TColor gridColor = 0xC8C8C8;
constexpr TColor axisColor = 0x808080;
constexpr TColor textColor = clBlack;
// Space around the circle for the labels.
constexpr int edge = 20;
const char* const memoryNames[3] = {"A", "B", "C"};

// One unset curve that lives as long as the program, so that currentCurve and memoryCurve can
// return a reference for an index out of range.
const PolarPatternGraph::Curve& noCurve()
{
    static const PolarPatternGraph::Curve none;
    return none;
}

// Slots past the end of the colour table are black.
TColor slotColor(int slot)
{
    return slot < GraphsColorTableLength ? static_cast<TColor>(GraphsColorTable[slot] & 0xFFFFFFu) : clBlack;
}

// A memory's curve: the slot's colour halfway to white.
TColor paler(TColor c)
{
    // Works per channel: 0 becomes 127, 100 becomes 177 and 255 stays.
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<TColor>(((r + 255) / 2) | (((g + 255) / 2) << 8) | (((b + 255) / 2) << 16));
}

} // namespace

PolarPatternGraph::PPTextures::~PPTextures()
{
    // Released through the scene, as GraphTexture does, because the scene may already have dropped
    // them.
    chartgen::releaseSceneTexture(frontTexture);
    chartgen::releaseSceneTexture(backTexture);
}

void PolarPatternGraph::setCurrentPatternData(int slot, PolarPattenData& data)
{
    if (slot < 0 || slot >= slotsNo)
        return;
    // The curve is built in full and then replaces the slot's old one, so nothing of the earlier
    // measurement remains. A point's place in the list is its angle for draw(), which plots the
    // relative levels only.
    Curve c;
    c.set = true;
    c.frequency = data.centreFreq;
    c.label = data.centreFreqLabel;
    c.smoothingLabel = data.smoothingLabel;
    c.referenceLevel = data.referenceLevel;
    c.relative.reserve(data.anglePoints.size());
    c.absolute.reserve(data.anglePoints.size());
    for (const PointData& p : data.anglePoints) {
        c.relative.push_back(p.firstResult);
        c.absolute.push_back(p.secondResult);
    }
    results[0][static_cast<std::size_t>(slot)] = std::move(c);
}

void PolarPatternGraph::unsetCurrentPatternData(int slot)
{
    if (slot >= 0 && slot < slotsNo)
        results[0][static_cast<std::size_t>(slot)] = Curve{};
}

bool PolarPatternGraph::hasData() const
{
    for (const Slots& s : results)
        for (const Curve& c : s)
            if (c.set)
                return true;
    return false;
}

bool PolarPatternGraph::hasVisibleData() const
{
    for (std::size_t r = 0; r < results.size(); ++r) {
        // The current result always counts; memory flags are numbered one lower than their sets.
        if (r > 0 && !memoryVisible[r - 1])
            continue;
        for (const Curve& c : results[r])
            if (c.set)
                return true;
    }
    return false;
}

const PolarPatternGraph::Curve& PolarPatternGraph::currentCurve(int slot) const
{
    return slot >= 0 && slot < slotsNo ? results[0][static_cast<std::size_t>(slot)] : noCurve();
}

const PolarPatternGraph::Curve& PolarPatternGraph::memoryCurve(int memory, int slot) const
{
    if (memory < 0 || memory >= memoriesNo || slot < 0 || slot >= slotsNo)
        return noCurve();
    return results[static_cast<std::size_t>(memory + 1)][static_cast<std::size_t>(slot)];
}

void PolarPatternGraph::setRadAngleDist(double degrees)
{
    // A refused step leaves the old one. draw() advances its angle loop by this value, so 0 would
    // never end it.
    if (std::isfinite(degrees) && degrees > 0.0)
        angleDist = degrees;
}

void PolarPatternGraph::setCircAmpDist(double dB)
{
    // draw() divides by this step, hence no zero.
    if (std::isfinite(dB) && dB > 0.0)
        amplDist = dB;
}

void PolarPatternGraph::setMinAmpl(double dB)
{
    if (std::isfinite(dB))
        minAmpl = dB;
}

void PolarPatternGraph::setMaxAmpl(double dB)
{
    if (std::isfinite(dB))
        maxAmpl = dB;
}

void PolarPatternGraph::setCanvasSize(int w, int h)
{
    width = std::clamp(w, 1, maxSide);
    height = std::clamp(h, 1, maxSide);
}

int PolarPatternGraph::centreColumn() const { return std::min(edge, width / 4); }

int PolarPatternGraph::radiusPixels() const
{
    // Leaves room for labels and legend to the right of the circle and above and below it. A 256
    // by 512 picture has its centre at column 20 and a radius of min(176, 236) = 176.
    return std::max(1, std::min(width - centreColumn() - 3 * edge, height / 2 - edge));
}

// Memory 0 is set 1, as set 0 is the current result. Unset slots are copied too, so no older curve
// survives in the memory.
void PolarPatternGraph::copyCurrentToMemory(int memory) { results[static_cast<std::size_t>(memory + 1)] = results[0]; }

void PolarPatternGraph::clearMemory(int memory) { results[static_cast<std::size_t>(memory + 1)] = Slots{}; }

void PolarPatternGraph::draw(TBitmap* bitmap, int position, bool mirrored) const
{
    if (bitmap == nullptr)
        return;
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(width, height);
    TCanvas* c = bitmap->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, width, height));
    c->Brush->Style = bsClear;
    c->Font->Name = TFont::DefaultName;
    c->Font->SetSize(7);
    c->Font->Color = textColor;

    const int cc = centreColumn(), cr = height / 2, R = radiusPixels();
    // Equal limits would make radiusOf divide by zero, so the span is then 1.
    const double span = maxAmpl - minAmpl > 0.0 ? maxAmpl - minAmpl : 1.0;
    // The picture's pixel of a point at r pixels from the centre at angle a (degrees).
    auto at = [&](double r, double a) {
        const double rad = a * std::numbers::pi / 180.0;
        // Angle 0 points right and positive angles go down, as rows grow downwards. Mirroring
        // flips only the column, so text placed through this function stays readable.
        const double col = cc + r * std::cos(rad), row = cr + r * std::sin(rad);
        const int x = static_cast<int>(std::lround(col));
        return TPoint{mirrored ? width - 1 - x : x, static_cast<int>(std::lround(row))};
    };
    // The lowest level is the centre. With limits of -40 and 0 dB and R = 100, -10 dB lies at 75
    // and -60 dB is held at 0.
    auto radiusOf = [&](double dB) { return R * (std::clamp(dB, minAmpl, maxAmpl) - minAmpl) / span; };
    auto textAt = [&](TPoint p, const std::string& text) {
        const int w = c->TextWidth(text), h = c->TextHeight(text);
        // Centres the text on p but keeps it in the picture; the inner max keeps clamp's bounds in
        // order when the text is larger than the picture.
        c->TextOut(std::clamp(p.X - w / 2, 0, std::max(0, width - w)), std::clamp(p.Y - h / 2, 0, std::max(0, height - h)),
                   text);
    };

    // The level half circles, labelled along the 0 degree axis.
    c->Pen->Color = gridColor;
    // Circles are counted down from the maximum: limits of -40 and 0 with a step of 15 give -2, so
    // 0, -15 and -30 are drawn. The cap of 200 bounds the work for a tiny step.
    const double firstLevel = std::ceil((minAmpl - maxAmpl) / amplDist - 1e-9);
    for (int i = 0; i <= -firstLevel && i <= 200; ++i) {
        const double level = maxAmpl - i * amplDist;
        const double r = radiusOf(level);
        c->MoveTo(at(r, -90.0).X, at(r, -90.0).Y);
        for (int a = -89; a <= 90; ++a)
            c->LineTo(at(r, a).X, at(r, a).Y);
        if (i > 0 || level == maxAmpl)
            textAt(at(r, -4.0), chartgen::numberText(level));
    }
    // The angle lines, labelled outside the circle.
    for (double a = 0.0; a <= 90.0 + 1e-9; a += angleDist) {
        // Each angle is drawn on both sides of the axis, 0 only once. The tolerance lets a sum of
        // fractional steps still reach 90.
        for (double s : {1.0, -1.0}) {
            if (a == 0.0 && s < 0.0)
                continue;
            c->Pen->Color = a == 0.0 || a >= 90.0 - 1e-9 ? axisColor : gridColor;
            const TPoint o = at(0.0, s * a), e = at(R, s * a);
            c->MoveTo(o.X, o.Y);
            c->LineTo(e.X, e.Y);
            textAt(at(R + 12.0, s * a), chartgen::numberText(s * a) + "\xB0");
        }
    }

    // Memories first, paler and dotted, then the current curves over them.
    auto drawCurve = [&](const Curve& curve, TColor color, bool dotted) {
        if (!curve.set || curve.relative.empty())
            return;
        c->Pen->Color = color;
        c->Pen->Width = 2;
        // Points are one degree apart from -90, so index 90 is the 0 degree axis; points beyond
        // anglesNo are left out.
        const std::size_t n = std::min<std::size_t>(curve.relative.size(), anglesNo);
        bool down = false;
        for (std::size_t k = 0; k < n; ++k) {
            const double level = curve.relative[k];
            if (!std::isfinite(level)) {
                // A missing level breaks the line, and the next finite one starts afresh with
                // MoveTo.
                down = false;
                continue;
            }
            const TPoint p = at(radiusOf(level), static_cast<double>(k) - 90.0);
            // Dotted curves jump at every fourth point: the steps 0 to 3 are drawn, 3 to 4 is left
            // out, and so on.
            if (!down || (dotted && k % 4 == 0))
                c->MoveTo(p.X, p.Y);
            else
                c->LineTo(p.X, p.Y);
            down = true;
        }
        c->Pen->Width = 1;
    };
    for (int m = 0; m < memoriesNo; ++m)
        if (memoryVisible[m])
            for (int s = 0; s < slotsNo; ++s)
                drawCurve(results[static_cast<std::size_t>(m + 1)][static_cast<std::size_t>(s)], paler(slotColor(s)), true);
    for (int s = 0; s < slotsNo; ++s)
        drawCurve(results[0][static_cast<std::size_t>(s)], slotColor(s), false);

    // The legend: the plane and every curve's frequency in its colour.
    const int line = c->TextHeight("0") + 1;
    int y = 2;
    // The legend stands on the side away from the circle's centre, which is the left one when
    // mirrored.
    const int x = mirrored ? 2 : std::max(0, width - 2 * edge - c->TextWidth("Horizontal"));
    c->Font->Color = textColor;
    c->TextOut(x, y, position == 1 ? "Horizontal" : "Vertical");
    y += line;
    for (int s = 0; s < slotsNo; ++s) {
        const Curve& curve = results[0][static_cast<std::size_t>(s)];
        if (!curve.set)
            continue;
        c->Font->Color = slotColor(s);
        // A curve without a label is named by its frequency.
        c->TextOut(x, y, curve.label.empty() ? chartgen::numberText(curve.frequency) + " Hz" : curve.label);
        y += line;
    }
    for (int m = 0; m < memoriesNo; ++m) {
        if (!memoryVisible[m])
            continue;
        for (int s = 0; s < slotsNo; ++s) {
            const Curve& curve = results[static_cast<std::size_t>(m + 1)][static_cast<std::size_t>(s)];
            if (!curve.set)
                continue;
            c->Font->Color = paler(slotColor(s));
            c->TextOut(x, y, std::string(memoryNames[m]) + ": " + curve.label);
            y += line;
        }
    }
    c->Font->Color = textColor;
}

PolarPatternGraph::PPTextures* PolarPatternGraph::createTextures(int position)
{
    // Fetched before any drawing, so a failure here costs nothing.
    TextureList& list = chartgen::sceneTextureList("polar-pattern graph texture");
    auto textures = std::make_unique<PPTextures>();
    // The same functions place the circle in draw(), so these numbers fit the pictures made below.
    textures->radiusPixels = radiusPixels();
    textures->centreColumn = centreColumn();
    for (bool mirrored : {false, true}) {
        TBitmap bitmap;
        draw(&bitmap, position, mirrored);
        Texture* t = list.createTexture();
        // The pointer is stored before the pixels are transferred, so if a later step throws, the
        // unique_ptr destroys the PPTextures and its destructor releases the texture.
        if (t == nullptr)
            throw ChartgenE("polar-pattern graph texture: the scene's texture list takes no more textures");
        (mirrored ? textures->backTexture : textures->frontTexture) = t;
        chartgen::bitmapToTexture(bitmap, *t);
    }
    // Ownership passes to the caller, whose delete releases both textures.
    return textures.release();
}
