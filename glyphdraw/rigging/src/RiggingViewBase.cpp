#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <basetools/NumVal2Str.h>
#include <basetools/SiToImperialConst.h>

#include <cmath>

namespace {

// Forces the metric setting while the ruler draws and puts back what it found, also when the
// drawing throws.
class MetricWhileDrawing {
public:
    MetricWhileDrawing() : kept(SiToImperialConst::siUnits) { SiToImperialConst::siUnits = true; }
    ~MetricWhileDrawing() { SiToImperialConst::siUnits = kept; }
    MetricWhileDrawing(const MetricWhileDrawing&) = delete;
    MetricWhileDrawing& operator=(const MetricWhileDrawing&) = delete;
    bool wasMetric() const { return kept; }

private:
    bool kept;
};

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
    MetricWhileDrawing metric;
    const RectD b = getBounds();
    const double left = b.minX;
    const double right = b.maxX;
    const bool metricUnits = metric.wasMetric();
    const double step = metricUnits ? 1.0 : 2.0;
    const double factor = metricUnits ? 1.0 : 1.0 / SiToImperialConst::distance;
    const double lower = metricUnits ? left : left * SiToImperialConst::distance;
    const double upper = metricUnits ? right : right * SiToImperialConst::distance;

    c->setBrush(1.0, 1.0, 1.0);
    c->setPen(0.5, 0.5, 0.5);
    double v = std::ceil(lower);
    // Every labelled value even, so that imperial labels fall on every second foot; in metric
    // units this lowers an odd first value below the ruler's start as well, where its label is
    // pushed against the left edge.
    if (std::fmod(v, 2.0) != 0.0)
        v -= 1.0;
    const long long labels = stepsWithin(v, upper, step, maxLabels);
    for (long long i = 0; labels >= 0 && v <= upper && i <= labels; ++i, v += step) {
        const std::string label = NumVal2Str::convDist2Str(v);
        const PointD size = c->getTextSize(this, label);
        const double at = v * factor;
        double textLeft = at - size.x / 2.0;
        if (at - size.x / 2.0 < left)
            textLeft = left;
        else if (at + size.x / 2.0 > right)
            textLeft = right - size.x;
        c->drawText(this, label, textLeft, size.y / 2.0);
    }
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
