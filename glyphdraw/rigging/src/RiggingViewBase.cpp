#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>

#include <canvas/TBitmap.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

// About how many steps of `step` from `first` stay at or below `last` (the loops themselves stop
// by comparing, as repeated additions land), or -1 when that is no sane number of lines:
// non-finite ends, a step that does not advance, more than `cap`.
long long stepsWithin(double first, double last, double step, long long cap)
{
    if (!std::isfinite(first) || !std::isfinite(last) || !(step > 0.0) || first + step == first)
        return -1;
    if (first > last)
        return 0;
    const double n = std::floor((last - first) / step) + 1.0;
    return n > static_cast<double>(cap) ? -1 : static_cast<long long>(n);
}

}  // namespace

// View bases -----------------------------------------------------------------------------------

RiggingArrayViewBase::RiggingArrayViewBase()
{
    registerChildrenList(children);
    children.attach(&topRuler);
    children.attach(&backgroundGrid);
}

RiggingArrayViewBase::~RiggingArrayViewBase() = default;

void RiggingArrayViewBase::doDraw() {}

RiggingGridViewBase::RiggingGridViewBase() { registerChildrenList(children); }

RiggingGridViewBase::~RiggingGridViewBase() = default;

void RiggingGridViewBase::doDraw() {}

void RiggingGridViewBase::keepInsideBitmap()
{
    Context* c = getContext();
    if (c == nullptr || c->bitmap == nullptr)
        return;
    const int width = c->bitmap->Width();
    const int height = c->bitmap->Height();
    // Kept: a picture at least this far inside every edge, where a page draws its frame.
    const double clearance = 2.0;
    // Refitted: a hundredth of the bitmap round the picture.
    const double margin = std::max(clearance, std::round(0.01 * std::min(width, height)));
    const double left = margin, top = margin, right = width - margin, bottom = height - margin;
    if (right <= left || bottom <= top)
        return;
    for (int pass = 0; pass < maxFitPasses; ++pass) {
        c->startMeasuring();
        draw();
        const RectD box = c->stopMeasuring();
        if (!(box.maxX > box.minX) || !(box.maxY > box.minY))
            return;
        if (box.minX >= clearance && box.maxX <= width - clearance && box.minY >= clearance &&
            box.maxY <= height - clearance)
            return;
        const double f =
            std::min({1.0, (right - left) / (box.maxX - box.minX), (bottom - top) / (box.maxY - box.minY)});
        double sx = 0.0, sy = 0.0;
        getScaling(sx, sy);
        if (!(f > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
            return;
        // Shrunk about the middle of the box, the box's edges move towards it by the same factor.
        const double midX = (box.minX + box.maxX) / 2.0;
        const double midY = (box.minY + box.maxY) / 2.0;
        auto shift = [](double low, double high, double min, double max) {
            return low < min ? min - low : high > max ? max - high : 0.0;
        };
        const double dx = shift(midX + f * (box.minX - midX), midX + f * (box.maxX - midX), left, right);
        const double dy = shift(midY + f * (box.minY - midY), midY + f * (box.maxY - midY), top, bottom);
        setX(midX + f * (getX() - midX) + dx);
        setY(midY + f * (getY() - midY) + dy);
        setScaling(f * sx, f * sy);
    }
}

// Top ruler ------------------------------------------------------------------------------------

RiggingArrayViewBase::TopRuler::TopRuler() = default;

RiggingArrayViewBase::TopRuler::~TopRuler() = default;

void RiggingArrayViewBase::TopRuler::doCalculateConstraints()
{
    Context* c = getContext();
    if (c == nullptr)
        return;
    const PointD size = c->getTextSize(this, "1234567890");
    setMinConstraints({getMinConstraints().x, 1.75 * size.y});
}

void RiggingArrayViewBase::TopRuler::doDraw()
{
    Context* c = getContext();
    // The labels are written as metres are, whatever the user's choice, which sets their unit.
    const SiUnitsFor metric(true);
    const RectD b = getBounds();
    const bool metricUnits = metric.found();
    const double factor = metricUnits ? 1.0 : 1.0 / SiToImperialConst::distance;
    c->setBrush(1.0, 1.0, 1.0);
    c->setPen(0.5, 0.5, 0.5);
    // Every metre (every second foot) where that leaves two labels apart; a short ruler takes the
    // first finer spacing that does, so that its spacing can be read.
    static constexpr double metreSteps[] = {1.0, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
    static constexpr double footSteps[] = {2.0, 1.0, 0.5, 0.25, 0.1, 0.05, 0.02, 0.01};
    std::vector<Label> shown;
    for (double step : metricUnits ? std::span<const double>(metreSteps) : std::span<const double>(footSteps)) {
        std::vector<Label> labels = labelsApart(step, factor, b.minX, b.maxX);
        if (labels.size() > shown.size())
            shown = std::move(labels);
        if (shown.size() >= 2)
            break;
    }
    for (const Label& l : shown)
        c->drawText(this, l.text, l.left, l.top);
}

std::vector<RiggingArrayViewBase::TopRuler::Label> RiggingArrayViewBase::TopRuler::labelsApart(double step, double factor,
                                                                                             double left, double right)
{
    Context* c = getContext();
    // The span in the shown unit; only values inside it are labelled. A value on an end (0.3 m at
    // a step of 0.1) may come out of the division a rounding beyond it.
    const double slack = step * 1e-9;
    const double lower = left / factor;
    const double upper = right / factor + slack;
    const double first = std::ceil(lower / step - 1e-9);
    const long long count = stepsWithin(first * step, upper, step, maxLabels);
    // A pushed label keeps half a blank inside the end, clear of a frame drawn along the view's edge,
    // which its first column of ink met on a page of 150 dpi.
    const double gap = c->getTextSize(this, " ").x;
    const double inset = gap / 2.0;
    std::vector<Label> all;
    for (long long i = 0; i < count; ++i) {
        // Whole multiples of the step, not a running sum, so that every value is one the step
        // names; + 0.0 makes a negative zero 0.
        const double v = (first + static_cast<double>(i)) * step + 0.0;
        if (v > upper)
            break;
        std::string text = NumVal2Str::convDist2Str(v);
        const PointD size = c->getTextSize(this, text);
        const double at = v * factor;
        double textLeft = at - size.x / 2.0;
        // Pushed against an end of the ruler, a label stands beside its tick, not on it.
        const bool pushed = at - size.x / 2.0 < left || at + size.x / 2.0 > right;
        if (at - size.x / 2.0 < left)
            textLeft = left + inset;
        else if (at + size.x / 2.0 > right)
            textLeft = right - inset - size.x;
        all.push_back({std::move(text), textLeft, textLeft + size.x, size.y / 2.0, pushed});
    }
    // Labels that would run into each other are skipped, the ones on their ticks taken first, from
    // the left; a pushed label shows only where it leaves a space to every one taken.
    std::vector<bool> taken(all.size(), false);
    auto clear = [&](const Label& l) {
        for (std::size_t j = 0; j < all.size(); ++j)
            if (taken[j] && l.left < all[j].right + gap && all[j].left < l.right + gap)
                return false;
        return true;
    };
    for (bool pushed : {false, true})
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].pushed == pushed && clear(all[i]))
                taken[i] = true;
    std::vector<Label> shown;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (taken[i])
            shown.push_back(std::move(all[i]));
    return shown;
}

// Background grid ------------------------------------------------------------------------------

RiggingArrayViewBase::BackgroundGrid::BackgroundGrid() = default;

RiggingArrayViewBase::BackgroundGrid::~BackgroundGrid() = default;

void RiggingArrayViewBase::BackgroundGrid::doDraw()
{
    Context* c = getContext();
    const RectD b = getBounds();
    const bool metricUnits = SiToImperialConst::siUnits;
    const double spacing = metricUnits ? 0.2 : 0.25 / SiToImperialConst::distance;
    const double major = metricUnits ? 1.0 : 1.0 / SiToImperialConst::distance;
    const double firstX = spacing * std::ceil(b.minX / spacing);
    const double firstY = spacing * std::ceil(b.minY / spacing);
    const long long columns = stepsWithin(firstX, b.maxX, spacing, maxLines);
    const long long rows = stepsWithin(firstY, b.maxY, spacing, maxLines);
    if (columns < 0 || rows < 0 || !std::isfinite(b.minX) || !std::isfinite(b.maxY))
        return;

    c->setPen(0.7, 0.7, 0.7);
    c->drawLine(this, b.minX, b.maxY, b.maxX, b.maxY);
    // A line is a major one when it lies on a whole unit, allowing for what the repeated additions
    // leave of it (0.6000000000000001, 0.9999999999999999).
    auto shade = [&](double at) {
        const double r = std::abs(std::fmod(at, major));
        const double grey = r < 0.001 || r > 0.99 * major ? 0.7 : 0.85;
        c->setPen(grey, grey, grey);
    };
    double x = firstX;
    for (long long i = 0; x <= b.maxX && i <= columns; ++i, x += spacing) {
        shade(x);
        c->drawLine(this, x, b.minY, x, b.maxY);
        c->setPen(0.0, 0.0, 0.0);
    }
    double y = firstY;
    for (long long i = 0; y <= b.maxY && i <= rows; ++i, y += spacing) {
        shade(y);
        c->drawLine(this, b.minX, y, b.maxX, y);
        c->setPen(0.0, 0.0, 0.0);
    }
    c->setPen(1.0, 0.0, 0.0);
    c->drawLine(this, cogX, b.minY, cogX, b.maxY);
}
