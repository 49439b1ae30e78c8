#include <chartgen/SpotFreqResponseGraph.h>

#include "GraphXmlText.h"
#include "LevelGraphDrawing.h"
#include "SceneTextures.h"

#include <acoucalc/SpotFrequencyData.h>

#include <basetools/GraphTables.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <canvas/TBitmap.h>
#include <canvas/TCanvas.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TColor gridColor = 0xDCDCDC;
constexpr TColor textColor = clBlack;
constexpr const char* elementName = "SpotFreqResponseGraph";

const SpotFreqResponseGraph::Curve& noCurve()
{
    static const SpotFreqResponseGraph::Curve none;
    return none;
}

TColor pointColor(int point)
{
    return point < GraphsColorTableLength ? static_cast<TColor>(GraphsColorTable[point] & 0xFFFFFFu) : clBlack;
}

TColor paler(TColor c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<TColor>(((r + 255) / 2) | (((g + 255) / 2) << 8) | (((b + 255) / 2) << 16));
}

bool usableFreqs(double lo, double hi) { return std::isfinite(lo) && std::isfinite(hi) && lo > 0.0 && hi > lo * 1.0001; }
bool usableLevels(double lo, double hi) { return std::isfinite(lo) && std::isfinite(hi) && hi - lo > 1e-6; }

} // namespace

SpotFreqResponseGraph::SpotFreqResponseGraph() : bitmap(std::make_unique<TBitmap>()) {}

SpotFreqResponseGraph::~SpotFreqResponseGraph() = default;

void SpotFreqResponseGraph::setCurrentPointData(int point, SpotFrequencyData& data)
{
    if (point < 0 || point >= pointsNo)
        return;
    Curve c;
    c.set = true;
    c.values.reserve(data.responseCurve.size());
    for (const SpotFreqPointData& p : data.responseCurve)
        c.values.emplace_back(p.frequency, p.level);
    results[0][static_cast<std::size_t>(point)] = std::move(c);
}

void SpotFreqResponseGraph::clear(int point)
{
    if (point >= 0 && point < pointsNo)
        results[0][static_cast<std::size_t>(point)] = Curve{};
}

void SpotFreqResponseGraph::clearCurrent() { results[0] = Points{}; }

const SpotFreqResponseGraph::Curve& SpotFreqResponseGraph::currentCurve(int point) const
{
    return point >= 0 && point < pointsNo ? results[0][static_cast<std::size_t>(point)] : noCurve();
}

const SpotFreqResponseGraph::Curve& SpotFreqResponseGraph::memoryCurve(int memory, int point) const
{
    if (memory < 0 || memory >= memoriesNo || point < 0 || point >= pointsNo)
        return noCurve();
    return results[static_cast<std::size_t>(memory + 1)][static_cast<std::size_t>(point)];
}

bool SpotFreqResponseGraph::hasData() const
{
    for (const Points& p : results)
        for (const Curve& c : p)
            if (c.set)
                return true;
    return false;
}

void SpotFreqResponseGraph::copyCurrentToMemory(int memory) { results[static_cast<std::size_t>(memory + 1)] = results[0]; }

void SpotFreqResponseGraph::clearMemory(int memory) { results[static_cast<std::size_t>(memory + 1)] = Points{}; }

void SpotFreqResponseGraph::setGraphEdgesByValues(double loHz, double hiHz, double loDb, double hiDb)
{
    if (!usableFreqs(loHz, hiHz) || !usableLevels(loDb, hiDb))
        return;
    minFreq = loHz;
    maxFreq = hiHz;
    minAmpl = loDb;
    maxAmpl = hiDb;
}

void SpotFreqResponseGraph::setGraphEdgesByPixels(int x1, int y1, int x2, int y2)
{
    const Plot p = plotOf(width, height);
    const int l = std::clamp(std::min(x1, x2), p.left, p.right), r = std::clamp(std::max(x1, x2), p.left, p.right);
    const int t = std::clamp(std::min(y1, y2), p.top, p.bottom), b = std::clamp(std::max(y1, y2), p.top, p.bottom);
    if (r - l < 2 || b - t < 2)
        return;
    const double w = std::max(1, p.right - p.left), h = std::max(1, p.bottom - p.top);
    const double lf = std::log(minFreq), span = std::log(maxFreq) - lf;
    const double fLo = std::exp(lf + (l - p.left) / w * span), fHi = std::exp(lf + (r - p.left) / w * span);
    const double aHi = maxAmpl - (t - p.top) / h * (maxAmpl - minAmpl), aLo = maxAmpl - (b - p.top) / h * (maxAmpl - minAmpl);
    setGraphEdgesByValues(fLo, fHi, aLo, aHi);
}

void SpotFreqResponseGraph::zoomIn()
{
    const double fc = std::sqrt(minFreq * maxFreq), fr = std::sqrt(std::sqrt(maxFreq / minFreq));
    const double ac = (minAmpl + maxAmpl) / 2.0, ar = (maxAmpl - minAmpl) / 4.0;
    setGraphEdgesByValues(fc / fr, fc * fr, ac - ar, ac + ar);
}

void SpotFreqResponseGraph::zoomOut()
{
    const double fc = std::sqrt(minFreq * maxFreq), fr = maxFreq / minFreq;
    const double ac = (minAmpl + maxAmpl) / 2.0, ar = maxAmpl - minAmpl;
    const double fLo = std::max(defaultMinFreq, fc / fr), fHi = std::min(defaultMaxFreq, fc * fr);
    const double lo = std::min(minDefAmpl, maxDefAmpl), hi = std::max(minDefAmpl, maxDefAmpl);
    setGraphEdgesByValues(fLo, fHi, std::max(lo, ac - ar), std::min(hi, ac + ar));
}

void SpotFreqResponseGraph::dezoom()
{
    minFreq = defaultMinFreq;
    maxFreq = defaultMaxFreq;
    minAmpl = std::min(minDefAmpl, maxDefAmpl);
    maxAmpl = std::max(minDefAmpl, maxDefAmpl);
    if (!usableLevels(minAmpl, maxAmpl))
        maxAmpl = minAmpl + 1.0;
}

void SpotFreqResponseGraph::setMinFreq(double hz)
{
    if (usableFreqs(hz, maxFreq))
        minFreq = hz;
}

void SpotFreqResponseGraph::setMaxFreq(double hz)
{
    if (usableFreqs(minFreq, hz))
        maxFreq = hz;
}

void SpotFreqResponseGraph::setMinDefAmpl(double dB)
{
    if (!std::isfinite(dB))
        return;
    minDefAmpl = dB;
    dezoom();
}

void SpotFreqResponseGraph::setMaxDefAmpl(double dB)
{
    if (!std::isfinite(dB))
        return;
    maxDefAmpl = dB;
    dezoom();
}

void SpotFreqResponseGraph::setAmplDistance(double dB)
{
    if (std::isfinite(dB) && dB > 0.0)
        amplDistance = dB;
}

void SpotFreqResponseGraph::setCanvasSize(int w, int h)
{
    width = std::clamp(w, 1, maxSide);
    height = std::clamp(h, 1, maxSide);
}

SpotFreqResponseGraph::Plot SpotFreqResponseGraph::plotOf(int w, int h) const
{
    // Room for the level labels left, the frequency labels and the legend below.
    const int left = std::min(w / 3, std::max(8, w / 16 + 24));
    const int right = std::max(left + 1, w - std::min(w / 8, 12));
    const int top = std::min(h / 4, 10);
    const int bottom = std::max(top + 1, h - std::min(h / 3, std::max(8, h / 12 + 30)));
    return {left, top, right, bottom};
}

double SpotFreqResponseGraph::xOfFreq(double hz, int w, int h) const
{
    const Plot p = plotOf(w, h);
    const double f = std::clamp(hz, minFreq, maxFreq);
    return p.left + (std::log(f) - std::log(minFreq)) / (std::log(maxFreq) - std::log(minFreq)) * (p.right - p.left);
}

double SpotFreqResponseGraph::yOfLevel(double dB, int w, int h) const
{
    return levelRow(std::clamp(dB, minAmpl, maxAmpl), w, h);
}

double SpotFreqResponseGraph::levelRow(double dB, int w, int h) const
{
    const Plot p = plotOf(w, h);
    return p.top + (maxAmpl - dB) / (maxAmpl - minAmpl) * (p.bottom - p.top);
}

void SpotFreqResponseGraph::draw(TCanvas& c, int w, int h) const
{
    c.Brush->Style = bsSolid;
    c.Brush->Color = clWhite;
    c.FillRect(TRect(0, 0, w, h));
    c.Brush->Style = bsClear;
    c.Font->Name = TFont::DefaultName;
    c.Font->SetSize(std::clamp(h / 50, 5, 14));
    c.Font->Color = textColor;
    const Plot p = plotOf(w, h);
    const int th = c.TextHeight("0");

    // Where the level labels stand, so that the frequency labels below keep clear of them.
    std::vector<TRect> levelLabels;
    // Level lines, thinned until their labels do not overlap.
    double step = amplDistance;
    while ((maxAmpl - minAmpl) / step * th > (p.bottom - p.top) && step < 1e6)
        step *= 2.0;
    for (double level = std::ceil(minAmpl / step - 1e-9) * step; level <= maxAmpl + 1e-9; level += step) {
        const int y = static_cast<int>(std::lround(yOfLevel(level, w, h)));
        c.Pen->Color = gridColor;
        c.MoveTo(p.left, y);
        c.LineTo(p.right, y);
        const std::string text = chartgen::numberText(level);
        const int tw = c.TextWidth(text);
        const int lx = std::max(0, p.left - 3 - tw), ly = std::clamp(y - th / 2, 0, std::max(0, h - th));
        c.TextOut(lx, ly, text);
        levelLabels.emplace_back(lx, ly, lx + tw, ly + th);
    }
    const int blank = c.TextWidth(" ");
    // Frequency lines at 1, 2 and 5 of every decade, labelled where there is room.
    int lastRight = -1000;
    for (double decade = std::pow(10.0, std::floor(std::log10(minFreq))); decade <= maxFreq; decade *= 10.0) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double f = decade * m;
            if (f < minFreq * 0.9999 || f > maxFreq * 1.0001)
                continue;
            const int x = static_cast<int>(std::lround(xOfFreq(f, w, h)));
            c.Pen->Color = gridColor;
            c.MoveTo(x, p.top);
            c.LineTo(x, p.bottom);
            const std::string text = f >= 1000.0 ? chartgen::numberText(f / 1000.0) + "k" : chartgen::numberText(f);
            const int tw = c.TextWidth(text), top = std::min(p.bottom + 2, std::max(0, h - th));
            // A blank from the picture's right edge, which on a page is the page's frame.
            int at = std::clamp(x - tw / 2, 0, std::max(0, w - tw - blank));
            // The lowest level label reaches down beside the first frequency label: that one
            // moves right of it.
            for (const TRect& b : levelLabels)
                if (at < b.Right + blank && at + tw > b.Left && top < b.Bottom && top + th > b.Top)
                    at = b.Right + blank;
            if (at > lastRight + 3 && at + tw <= w) {
                c.TextOut(at, top, text);
                lastRight = at + tw;
            }
        }
    }

    // Each point's curves in its colour and its own dashes, which keep them apart where colours print
    // as like greys; a memory paler. Levels beyond the visible region read as beyond it.
    const int penWidth = std::max(1, h / 300);
    // Rows as lround puts levels on them.
    const chartgen::PlotRows rows{p.top + 0.5, p.bottom + 0.5, p.top, p.bottom};
    auto drawCurve = [&](const Curve& curve, TColor color, int point) {
        if (!curve.set)
            return;
        c.Pen->Color = color;
        c.Pen->Width = penWidth;
        const chartgen::DashLengths dash = chartgen::pointDash(point, penWidth);
        std::vector<chartgen::CurvePoint> run;
        for (const auto& [f, level] : curve.values) {
            if (!std::isfinite(level) || !std::isfinite(f) || f < minFreq || f > maxFreq) {
                chartgen::drawLevelRun(c, run, rows, dash);
                run.clear();
                continue;
            }
            run.push_back({xOfFreq(f, w, h), levelRow(level, w, h) + 0.5});
        }
        chartgen::drawLevelRun(c, run, rows, dash);
        c.Pen->Width = 1;
    };
    for (int m = 0; m < memoriesNo; ++m)
        if (memoryVisible[m])
            for (int i = 0; i < pointsNo; ++i)
                drawCurve(results[static_cast<std::size_t>(m + 1)][static_cast<std::size_t>(i)], paler(pointColor(i)), i);
    for (int i = 0; i < pointsNo; ++i)
        drawCurve(results[0][static_cast<std::size_t>(i)], pointColor(i), i);

    c.Pen->Color = clBlack;
    c.Rectangle(p.left, p.top, p.right + 1, p.bottom + 1);
    // The legend below the frequency labels: every current point, a sample of its line before it, on
    // as many rows as the picture's width takes.
    int x = p.left;
    int y = std::min(h - th, p.bottom + th + 4);
    c.TextOut(x, y, "dB / Hz");
    x += c.TextWidth("dB / Hz") + 12;
    const int first = x;
    const int unit = std::max(1, th / 16), sample = longestDashPeriod() * unit;
    for (int i = 0; i < pointsNo; ++i) {
        if (!results[0][static_cast<std::size_t>(i)].set)
            continue;
        const std::string text = "Point " + std::to_string(i + 1);
        if (x > first && x + sample + blank + c.TextWidth(text) > w - blank && y + 2 * th <= h) {
            x = first;
            y += th;
        }
        c.Pen->Color = pointColor(i);
        c.Pen->Width = unit;
        chartgen::drawDashSample(c, TPoint(x, y + th / 2), TPoint(x + sample, y + th / 2), chartgen::pointDash(i, unit));
        c.Pen->Width = 1;
        x += sample + blank;
        c.TextOut(x, y, text);
        x += c.TextWidth(text) + 12;
    }
}

void SpotFreqResponseGraph::refresh()
{
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(width, height);
    draw(*bitmap->Canvas, width, height);
}

void SpotFreqResponseGraph::drawOnPrnBmp(TBitmap* target) const
{
    if (target == nullptr || target->Width() <= 0 || target->Height() <= 0)
        return;
    draw(*target->Canvas, target->Width(), target->Height());
}

// The element:
//   <SpotFreqResponseGraph MinFreq MaxFreq MinAmpl MaxAmpl MinDefAmpl MaxDefAmpl AmplDistance>
//     <Curve Set="Current|A|B|C" Point="0..5" Frequencies="Hz,..." Levels="dB,..."/> ...
//   </SpotFreqResponseGraph>
xmlNode* SpotFreqResponseGraph::createXmlNode() const
{
    XmlNodePtr node(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(elementName)));
    xmlSetFloatProp(node.get(), "MinFreq", minFreq);
    xmlSetFloatProp(node.get(), "MaxFreq", maxFreq);
    xmlSetFloatProp(node.get(), "MinAmpl", minAmpl);
    xmlSetFloatProp(node.get(), "MaxAmpl", maxAmpl);
    xmlSetFloatProp(node.get(), "MinDefAmpl", minDefAmpl);
    xmlSetFloatProp(node.get(), "MaxDefAmpl", maxDefAmpl);
    xmlSetFloatProp(node.get(), "AmplDistance", amplDistance);
    graph_xml::writeCurves(elementName, node.get(), results, "Point", [](xmlNode* child, const Curve& curve) {
        std::vector<double> f, l;
        for (const auto& [hz, dB] : curve.values) {
            f.push_back(hz);
            l.push_back(dB);
        }
        xmlSetStrProp(child, "Frequencies", graph_xml::valuesText(f));
        xmlSetStrProp(child, "Levels", graph_xml::valuesText(l));
    });
    return node.release();
}

void SpotFreqResponseGraph::loadFromXml(xmlNode* node)
{
    auto refuse = [](const std::string& what) { graph_xml::refuse(elementName, what); };
    graph_xml::requireElement(elementName, node);
    const double f0 = xmlGetFloatProp(node, "MinFreq"), f1 = xmlGetFloatProp(node, "MaxFreq");
    const double a0 = xmlGetFloatProp(node, "MinAmpl"), a1 = xmlGetFloatProp(node, "MaxAmpl");
    const double d0 = xmlGetFloatProp(node, "MinDefAmpl"), d1 = xmlGetFloatProp(node, "MaxDefAmpl");
    const double spacing = xmlGetFloatProp(node, "AmplDistance");
    if (!usableFreqs(f0, f1) || !usableLevels(a0, a1) || !std::isfinite(d0) || !std::isfinite(d1) ||
        !(spacing > 0.0) || !std::isfinite(spacing))
        refuse("the axes do not make a region to show");
    std::array<Points, 1 + memoriesNo> read;
    for (xmlNode* child : XmlElements(node)) {
        Curve& curve = graph_xml::readCurve(elementName, child, read, "Point", "point");
        const std::vector<double> f = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Frequencies"), maxValues, "a curve", "values");
        const std::vector<double> l = graph_xml::parseValues(elementName, xmlGetStrProp(child, "Levels"), maxValues, "a curve", "values");
        if (f.size() != l.size())
            refuse("a curve has " + std::to_string(f.size()) + " frequencies but " + std::to_string(l.size()) + " levels");
        for (std::size_t k = 0; k < f.size(); ++k)
            curve.values.emplace_back(f[k], l[k]);
    }
    results = std::move(read);
    minFreq = f0;
    maxFreq = f1;
    minAmpl = a0;
    maxAmpl = a1;
    minDefAmpl = d0;
    maxDefAmpl = d1;
    amplDistance = spacing;
}
