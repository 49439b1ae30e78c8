/*
 * Builds a contact sheet of rigging parts and paints it through the shape tree. A table of
 * factories supplies the parts; each is first drawn on a scratch bitmap to find its extent and
 * then placed in a panel that scales and centres it under a ruler and over a grid. Panels own
 * their parts, while the tree's child lists just point to them, so a part is detached before its
 * frame goes. Positions are fixed when the sheet is constructed, but the layout inside a panel
 * needs a context, because it depends on the height of the label's text.
 */
#include "RiggingPartsSheet.h"

#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/CabinetWdg.h>
#include <glyphdraw/LiftingBarWdg.h>
#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/Graphics.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// A node that only holds children: the frame a part is drawn in (metres, y up).
class Frame : public ShapeBase {
public:
    ShapeBase::ChildrenList<ShapeBase*> children;
    // Registering makes the list known to the base class, so that drawing the frame reaches its
    // children.
    Frame() { registerChildrenList(children); }

protected:
    void doDraw() override {}
};

// The extent a part paints, in its own metres: it is drawn once on a scratch bitmap under a known
// scaling with the canvas recording, and the recorded points are mapped back.
ShapeBase::RectD measure(ShapeBase& part)
{
    // Pixels per metre. Recorded points are whole pixels, so this resolves a tenth of a
    // millimetre: X = 12345 stands for 1.2345 m.
    constexpr double scale = 10000.0;
    ShapeBase::Context scratch;
    scratch.init();
    Frame root, frame;
    root.children.attach(&frame);
    // The negative y factor turns metres that grow upwards into pixels that grow downwards.
    frame.setScaling(scale, -scale);
    frame.children.attach(&part);
    root.setContext(&scratch);
    scratch.bitmap->Canvas->StartRecording();
    root.draw();
    const std::vector<CanvasOp> ops = scratch.bitmap->Canvas->StopRecording();
    // The part outlives this local frame and is later attached to a panel's frame, so it must be
    // released here.
    frame.children.deatach(&part);
    // Starts inside out, so the first point replaces all four limits. lowest() is needed for the
    // maxima because min() of a double is the smallest positive value.
    ShapeBase::RectD r{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                       std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const CanvasOp& op : ops)
        for (const TPoint& p : op.points) {
            r.minX = std::min(r.minX, p.X / scale);
            r.maxX = std::max(r.maxX, p.X / scale);
            // The minus undoes the flip of the scaling: a pixel Y of 5000 is y = -0.5 m.
            r.minY = std::min(r.minY, -p.Y / scale);
            r.maxY = std::max(r.maxY, -p.Y / scale);
        }
    // A part that records no drawing gets a one-metre square around its origin, which keeps the
    // panel's scale finite.
    if (ops.empty())
        return {-0.5, 0.5, -0.5, 0.5};
    return r;
}

// Wraps the construction in a function, so the table can hold parts of different classes and each
// call makes a new object.
template <class Part>
std::function<std::unique_ptr<ShapeBase>()> maker()
{
    return [] { return std::make_unique<Part>(); };
}

// One row of the parts table: the text on the panel and the factory for its part.
struct PartEntry {
    const char* label;
    std::function<std::unique_ptr<ShapeBase>()> make;
};

// Every part, in sheet order: cabinet profiles, flying grids, lifting bars.
const std::vector<PartEntry>& parts()
{
    // Built on the first call and kept. A row's position decides its panel's place on the sheet;
    // the 23 rows fill four rows of six columns, the last one partly.
    static const std::vector<PartEntry> all = {
        {Q4NCCabinetWdg::typeValues.className, maker<Q4NCCabinetWdg>()},
        {Q4NMCabinetWdg::typeValues.className, maker<Q4NMCabinetWdg>()},
        {Q4NCabinetWdg::typeValues.className, maker<Q4NCabinetWdg>()},
        {Q4NMDCabinetWdg::typeValues.className, maker<Q4NMDCabinetWdg>()},
        {Q4NDCabinetWdg::typeValues.className, maker<Q4NDCabinetWdg>()},
        {Q4NCDCabinetWdg::typeValues.className, maker<Q4NCDCabinetWdg>()},
        {Q4NBCabinetWdg::typeValues.className, maker<Q4NBCabinetWdg>()},
        {"Q4NBDMixedCabinetWdg", maker<Q4NBDMixedCabinetWdg>()},
        {Q4NCArrayGridWdg::typeValues.className, maker<Q4NCArrayGridWdg>()},
        {CombinationArrayGridWdg::typeValues.className, maker<CombinationArrayGridWdg>()},
        {Q4NMArrayGridWdg::typeValues.className, maker<Q4NMArrayGridWdg>()},
        {Q4NMDArrayGridWdg::typeValues.className, maker<Q4NMDArrayGridWdg>()},
        {Q4NMDMixedArrayGridWdg::typeValues.className, maker<Q4NMDMixedArrayGridWdg>()},
        {Q4NArrayGridWdg::typeValues.className, maker<Q4NArrayGridWdg>()},
        {Q4NDArrayGridWdg::typeValues.className, maker<Q4NDArrayGridWdg>()},
        {Q4NDMixedArrayGridWdg::typeValues.className, maker<Q4NDMixedArrayGridWdg>()},
        {Q4NBArrayGridWdg::typeValues.className, maker<Q4NBArrayGridWdg>()},
        {Q4NBDMixedArrayGridWdg::typeValues.className, maker<Q4NBDMixedArrayGridWdg>()},
        {Q4NCArrayLiftingBarWdg::typeValues.className, maker<Q4NCArrayLiftingBarWdg>()},
        {Q4NMArrayLiftingBarWdg::typeValues.className, maker<Q4NMArrayLiftingBarWdg>()},
        {Q4NMDArrayLiftingBarWdg::typeValues.className, maker<Q4NMDArrayLiftingBarWdg>()},
        {Q4NMDMixedArrayLiftingBarWdg::typeValues.className, maker<Q4NMDMixedArrayLiftingBarWdg>()},
        {"LightWeightBarWdg", maker<LightWeightBarWdg>()},
    };
    return all;
}

} // namespace

// The root of one panel (its units the sheet's pixels): frame and label, then the ruler, the grid
// and the part, laid out as a side view lays out its array.
struct RiggingPartsSheet::Panel : public ShapeBase {
    std::string label;
    // Owned here; the frame's child list holds a plain pointer to it.
    std::unique_ptr<ShapeBase> part;
    // Measured from `part` in the constructor, so it has to stay declared after it.
    ShapeBase::RectD extent;
    double scale;
    int width, height;
    ShapeBase::ChildrenList<ShapeBase*> children;
    RiggingArrayViewBase::TopRuler ruler;
    RiggingArrayViewBase::BackgroundGrid grid;
    Frame frame;

    // The part is measured before it is attached to the panel's own frame. Sizes are cut to whole
    // pixels: at 100 dpi a panel is 333 by 208.
    Panel(std::string label, std::unique_ptr<ShapeBase> made, double scale, int left, int top)
        : label(std::move(label)), part(std::move(made)), extent(measure(*part)), scale(scale),
          width(static_cast<int>(panelWidth * scale)), height(static_cast<int>(panelHeight * scale))
    {
        registerChildrenList(children);
        children.attach(&ruler);
        children.attach(&grid);
        children.attach(&frame);
        frame.children.attach(part.get());
        setX(left);
        setY(top);
    }

    // Takes the part out of the frame while both still exist, since members are destroyed after
    // this body.
    ~Panel() override { frame.children.deatach(part.get()); }

    double margin() const { return 8.0 * scale; }

    double labelHeight()
    {
        Context* c = getContext();
        // Text cannot be measured without a context, so the height counts as zero until one is
        // set.
        return c != nullptr ? c->getTextSize(this, label).y : 0.0;
    }

protected:
    // The part fills the area under the ruler, centred, at the largest scale that fits with a
    // tenth to spare; ruler and grid cover the whole area in the part's metres.
    void doCalculateSizes() override
    {
        const double rulerTop = margin() + labelHeight() + 2.0 * scale;
        const double top = rulerTop + ruler.getMinConstraints().y;
        const double left = margin(), right = width - margin(), bottom = height - margin();
        // At least a millimetre each way, so a part drawn as a flat line does not cause a division
        // by zero.
        const double extentWidth = std::max(extent.maxX - extent.minX, 1e-3);
        const double extentHeight = std::max(extent.maxY - extent.minY, 1e-3);
        // The smaller ratio keeps the proportions. With 304 by 150 pixels free and a part of 1 by
        // 0.5 m, the ratios are 304 and 300, and a tenth off the smaller gives 270 pixels per
        // metre. The lower bound of 1 keeps the scale positive when no room is left.
        const double perMetre =
            0.9 * std::max(std::min((right - left) / extentWidth, (bottom - top) / extentHeight), 1.0);
        // Puts the middle of the extent on the middle of the area. For x from 0 to 1 m at 270
        // pixels per metre and a centre at 160, the origin lands at 25. The y line adds instead,
        // because y grows upwards.
        const double originX = (left + right) / 2 - perMetre * (extent.minX + extent.maxX) / 2;
        const double originY = (top + bottom) / 2 + perMetre * (extent.minY + extent.maxY) / 2;
        // The area's edges converted back to metres; the bottom edge gives the smaller y. An
        // origin at 25 with edges at 8 and 312 shows about -0.063 to 1.063 m.
        const ShapeBase::RectD shown{(left - originX) / perMetre, (right - originX) / perMetre,
                                     (originY - bottom) / perMetre, (originY - top) / perMetre};
        frame.setX(originX);
        frame.setY(originY);
        frame.setScaling(perMetre, -perMetre);
        // Same origin and scaling as the frame, otherwise the grid lines would not match the part.
        grid.setX(originX);
        grid.setY(originY);
        grid.setScaling(perMetre, -perMetre);
        grid.setBounds(shown);
        // The red line marks the part's origin, the point its owner places.
        grid.cogX = 0.0;
        ruler.setX(originX);
        ruler.setY(rulerTop);
        // Scaled along x only, so the ruler's ticks follow the metres while its height stays in
        // pixels.
        ruler.setScaling(perMetre, 1.0);
        ruler.setBounds({shown.minX, shown.maxX, 0.0, 0.0});
    }

    void doDraw() override
    {
        Context* c = getContext();
        c->setPen(0.0, 0.0, 0.0);
        c->setBrush(1.0, 1.0, 1.0);
        // Ends on the panel's last pixel column and row, leaving the neighbouring panels' area
        // alone.
        c->drawRectangle(this, 0.0, 0.0, width - 1.0, height - 1.0);
        c->drawText(this, label, margin(), margin());
    }
};

RiggingPartsSheet::RiggingPartsSheet(int dpi) : dpi_(dpi)
{
    // Checked before any panel is made, as every size and position derives from this value.
    if (dpi < minDpi || dpi > maxDpi)
        throw std::invalid_argument("the resolution " + std::to_string(dpi) + " dpi is not within " +
                                    std::to_string(minDpi) + " .. " + std::to_string(maxDpi));
    const double scale = dpi / 96.0;
    const int w = static_cast<int>(panelWidth * scale), h = static_cast<int>(panelHeight * scale);
    int i = 0;
    for (const PartEntry& p : parts()) {
        // Fills row by row: at 96 dpi index 8 is column 2 of row 1, so its corner is at 640, 200.
        panels_.push_back(std::make_unique<Panel>(p.label, p.make(), scale, (i % columns) * w, (i / columns) * h));
        ++i;
    }
}

// Defined here because destroying the panels needs the complete Panel type, which the header just
// declares.
RiggingPartsSheet::~RiggingPartsSheet() = default;

int RiggingPartsSheet::width() const
{
    // Truncates one panel's width before multiplying, as the constructor does, so the sheet ends
    // exactly at the last column: 1998 pixels at 100 dpi, not 2000.
    return columns * static_cast<int>(panelWidth * dpi_ / 96.0);
}

int RiggingPartsSheet::height() const
{
    // Rounds up so a partly filled row counts: 23 panels give 28 / 6 = 4 rows.
    const int rows = (panelCount() + columns - 1) / columns;
    return rows * static_cast<int>(panelHeight * dpi_ / 96.0);
}

std::vector<std::string> RiggingPartsSheet::labels() const
{
    std::vector<std::string> out;
    for (const auto& p : panels_)
        out.push_back(p->label);
    return out;
}

void RiggingPartsSheet::panelRect(int i, int& left, int& top, int& width, int& height) const
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value
    // and is caught too.
    const Panel& p = *panels_.at(static_cast<std::size_t>(i));
    left = static_cast<int>(p.getX());
    top = static_cast<int>(p.getY());
    width = p.width;
    height = p.height;
}

void RiggingPartsSheet::draw(ShapeBase::Context& context)
{
    // Accepts a context that has no bitmap yet as well as one already initialised.
    if (context.bitmap == nullptr)
        context.init();
    context.setFontDpi(dpi_);
    context.bitmap->SetSize(width(), height());
    context.clear();
    for (const auto& p : panels_) {
        // Set before drawing, since the layout measures the label and the ruler through the
        // context.
        p->setContext(&context);
        p->draw();
    }
}
