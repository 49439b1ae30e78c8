/*
 * Draws runs of a level curve as solid or dashed lines and marks what lies outside the scale with
 * arrowheads on its edge. drawLevelRun cuts each segment at the scale's edges, gives the inside
 * pieces to a DashedPen and collects the outside ones as Beyond stretches for drawArrowheads. The
 * pen has to be destroyed before the arrowheads are drawn: its destructor may still add the line's
 * end pixel from the canvas's current position. Dash lengths come from pointDash, and an empty
 * list means a solid line.
 */
#include "LevelGraphDrawing.h"

#include <basetools/GraphTables.h>

#include <canvas/TBrush.h>
#include <canvas/TPen.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace chartgen {

namespace {

enum class Side { Within, Above, Below };

// Rows grow downwards, so a smaller y is a higher level. The tolerance keeps a point interpolated
// onto an edge Within despite rounding.
Side sideOf(double y, const PlotRows& rows)
{
    if (y < rows.ceiling - 1e-9)
        return Side::Above;
    if (y > rows.floor + 1e-9)
        return Side::Below;
    return Side::Within;
}

CurvePoint between(CurvePoint a, CurvePoint b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The pen along the parts of a curve within the scale: the dashes' phase runs on across corners and
// across the stretches beyond, so that a pattern reads the same along the whole curve.
class DashedPen {
public:
    DashedPen(TCanvas& c, const PlotRows& rows, const DashLengths& dash) : c(c), rows(rows), dash(dash)
    {
        // Negative lengths count as nothing. An empty or all-zero list leaves period at 0, which
        // solid() reads as a solid line, so dashed() can rely on dash[0] and on a period to divide
        // by.
        for (double d : dash)
            period += std::max(0.0, d);
    }
    ~DashedPen() { lift(); }
    DashedPen(const DashedPen&) = delete;
    DashedPen& operator=(const DashedPen&) = delete;

    bool isDown() const { return down; }

    // Goes to `p` without drawing.
    void start(CurvePoint p)
    {
        // Ends any line still open first. The distance in travelled is kept, which is what carries
        // the dash phase over a gap.
        lift();
        at = p;
        down = true;
        moved = false;
    }

    void lineTo(CurvePoint to)
    {
        if (!down)
            start(at);
        if (solid()) {
            // Only the first piece after start() moves the canvas position; later ones go on from
            // where LineTo ended.
            if (!moved)
                c.MoveTo(pixel(at).X, pixel(at).Y);
            last = pixel(to);
            c.LineTo(last.X, last.Y);
            moved = true;
        } else {
            dashed(to);
        }
        at = to;
    }

    // Ends the line: a solid one takes its end pixel, which LineTo leaves out.
    void lift()
    {
        if (down && moved && solid())
            c.LineTo(last.X + 1, last.Y);
        down = false;
        moved = false;
    }

private:
    bool solid() const { return !(period > 0.0); }

    TPoint pixel(CurvePoint p) const
    {
        // Columns are rounded but rows are floored and clamped, so a y exactly on the lower edge
        // still lands in the plot: with bottom at 109, y = 110.0 is drawn on row 109.
        return TPoint(static_cast<int>(std::lround(p.x)),
                      std::clamp(static_cast<int>(std::floor(p.y)), rows.top, rows.bottom));
    }

    void dashed(CurvePoint to)
    {
        const double dx = to.x - at.x, dy = to.y - at.y, length = std::hypot(dx, dy);
        double along = 0.0;
        // Walks the segment one dash or gap at a time. With dashes {6, 3}, travelled 7 and length
        // 10, the phase of 7 lies in the gap, so 2 pixels are skipped, 6 are drawn from 2 to 8,
        // and the last 2 fall in the next gap.
        while (along < length) {
            const double phase = std::fmod(travelled + along, period);
            std::size_t k = 0;
            double end = std::max(0.0, dash[0]);
            while (phase >= end && k + 1 < dash.size())
                end += std::max(0.0, dash[++k]);
            // At least a millionth of a pixel a step, so that rounding cannot hold the walk.
            const double piece = std::min(length - along, std::max(end - phase, 1e-6));
            // Even entries are dashes, odd ones gaps.
            if (k % 2 == 0) {
                const TPoint a = pixel(between(at, to, along / length));
                const TPoint b = pixel(between(at, to, (along + piece) / length));
                c.MoveTo(a.X, a.Y);
                // LineTo leaves out its end pixel, so a dash that starts and ends on one pixel is
                // widened to show at all.
                c.LineTo(b == a ? b.X + 1 : b.X, b.Y);
            }
            along += piece;
        }
        travelled += length;
    }

    TCanvas& c;
    // The pen keeps references only: canvas, rows and dash must outlive it.
    const PlotRows& rows;
    const DashLengths& dash;
    double period = 0.0;
    // Pixels covered by dashed() so far; stretches beyond the scale add nothing.
    double travelled = 0.0;
    CurvePoint at{0.0, 0.0};
    TPoint last;
    bool down = false;
    bool moved = false;
};

// A stretch of a curve beyond the scale, from x0 to x1 along the edge it passes.
struct Beyond {
    Side side;
    double x0;
    double x1;
};

void drawArrowheads(TCanvas& c, const std::vector<Beyond>& stretches, const PlotRows& rows)
{
    if (stretches.empty())
        return;
    // Size and spacing come from the curve's pen width, so they are taken before the pen is set to
    // 1 for the outlines. Width 2 gives a half width of 4 and a spacing of 16: a stretch from x
    // 100 to 140 gets tips at 100, 116 and 132.
    const int penWidth = std::max(1, c.Pen->Width);
    const int s = beyondMarkSize(penWidth), spacing = beyondMarkSpacing(penWidth);
    const TColor brushColour = c.Brush->Color;
    const TBrushStyle brushStyle = c.Brush->Style;
    c.Pen->Width = 1;
    c.Brush->Style = bsSolid;
    c.Brush->Color = c.Pen->Color;
    for (const Beyond& b : stretches) {
        // A run may go from right to left, so the ends are put in order first.
        const double from = std::min(b.x0, b.x1), to = std::max(b.x0, b.x1);
        // The tip sits on the plot's outermost row and the base inside the plot.
        const int tip = b.side == Side::Below ? rows.bottom : rows.top;
        const int base = b.side == Side::Below ? tip - s : tip + s;
        for (double x = from; x <= to + 1e-9; x += spacing) {
            const int at = static_cast<int>(std::lround(x));
            c.Polygon({TPoint(at - s, base), TPoint(at + s, base), TPoint(at, tip)});
        }
    }
    c.Brush->Color = brushColour;
    c.Brush->Style = brushStyle;
    c.Pen->Width = penWidth;
}

} // namespace

DashLengths pointDash(int point, int penWidth)
{
    DashLengths lengths;
    // A point without a table entry gets an empty list and so a solid line.
    if (point < 0 || point >= GraphsDashTableLength)
        return lengths;
    const DashPattern& pattern = GraphsDashTable[point];
    for (int i = 0; i < pattern.count && i < static_cast<int>(std::size(pattern.lengths)); ++i)
        lengths.push_back(static_cast<double>(pattern.lengths[i]) * std::max(1, penWidth));
    return lengths;
}

void drawLevelRun(TCanvas& c, const std::vector<CurvePoint>& run, const PlotRows& rows, const DashLengths& dash)
{
    if (run.empty())
        return;
    std::vector<Beyond> stretches;
    bool stretchOpen = false;
    // Lengthens the open stretch when the side is the same, otherwise begins a new one. Coming
    // back within the scale closes it, so two excursions above the scale stay two stretches.
    auto beyond = [&](Side side, double x) {
        if (stretchOpen && stretches.back().side == side) {
            stretches.back().x1 = x;
            return;
        }
        stretches.push_back({side, x, x});
        stretchOpen = true;
    };
    if (run.size() == 1) {
        const CurvePoint p = run.front();
        if (sideOf(p.y, rows) != Side::Within) {
            beyond(sideOf(p.y, rows), p.x);
        } else {
            const int x = static_cast<int>(std::lround(p.x));
            const int y = std::clamp(static_cast<int>(std::floor(p.y)), rows.top, rows.bottom);
            // Covers the five pixels x - 2 to x + 2.
            c.MoveTo(x - 2, y);
            c.LineTo(x + 3, y);
        }
        drawArrowheads(c, stretches, rows);
        return;
    }
    {
        DashedPen pen(c, rows, dash);
        const Side first = sideOf(run.front().y, rows);
        if (first == Side::Within)
            pen.start(run.front());
        else
            beyond(first, run.front().x);
        for (std::size_t i = 1; i < run.size(); ++i) {
            const CurvePoint a = run[i - 1], b = run[i];
            // Where the segment crosses the scale's edges, in order along it.
            std::vector<double> cuts;
            // An end lying exactly on an edge makes the product 0 and gives no cut. From y = 110
            // to -10 with the ceiling at 0 and the floor at 100, the cuts are 0.917 and 0.083,
            // which is why they are sorted.
            for (double edge : {rows.ceiling, rows.floor})
                if ((a.y - edge) * (b.y - edge) < 0.0)
                    cuts.push_back((edge - a.y) / (b.y - a.y));
            std::sort(cuts.begin(), cuts.end());
            // Closes the last piece; a segment without crossings is then one piece from 0 to 1.
            cuts.push_back(1.0);
            double t0 = 0.0;
            for (double t1 : cuts) {
                const CurvePoint p0 = between(a, b, t0), p1 = between(a, b, t1);
                // The middle decides the side, because the ends of a cut piece lie on an edge and
                // could be taken for Within.
                const Side side = sideOf(between(a, b, (t0 + t1) / 2.0).y, rows);
                if (side == Side::Within) {
                    stretchOpen = false;
                    if (!pen.isDown())
                        pen.start(p0);
                    pen.lineTo(p1);
                } else {
                    pen.lift();
                    beyond(side, p0.x);
                    beyond(side, p1.x);
                }
                t0 = t1;
            }
        }
    }
    drawArrowheads(c, stretches, rows);
}

void drawDashSample(TCanvas& c, TPoint from, TPoint to, const DashLengths& dash)
{
    // Limits this wide leave the sample's points unclamped, so it shows the same dashes as a
    // curve.
    const PlotRows anywhere{-1e18, 1e18, INT_MIN / 2, INT_MAX / 2};
    DashedPen pen(c, anywhere, dash);
    pen.start({static_cast<double>(from.X), static_cast<double>(from.Y)});
    pen.lineTo({static_cast<double>(to.X), static_cast<double>(to.Y)});
}

} // namespace chartgen
