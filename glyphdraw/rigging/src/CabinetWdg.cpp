/*
 * Draws cabinets in side view, each a wooden trapezoid with a metal strip at either end. A
 * constant row gives a family member its names, dimensions and palette, and is itself a template
 * argument of the widget class that uses it. Binding goes through place, which copies the
 * cabinet's position and angle at that moment and notes whether there is one; drawing goes through
 * paint, which heeds that note. The mixed array's widget keeps its own dimensions and flag but
 * shares the placing and drawing functions.
 */
#include <glyphdraw/CabinetWdg.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/SpeakerArrayWdg.h>

#include <modelcore/Q4NBCabinet.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Q4NCDCabinet.h>
#include <modelcore/Q4NCabinet.h>
#include <modelcore/Q4NDCabinet.h>
#include <modelcore/Q4NMCabinet.h>
#include <modelcore/Q4NMDCabinet.h>
#include <modelcore/SectionedCabinet.h>

// The members of the family, one row each.

namespace cabinet_rows {

const CabinetWdgType Q4NC{
    .className = "Q4NCCabinetWdg",
    .cabinetClass = "Q4NCCabinet",
    .profile = {.frontHeight = 0.367, .rearHeight = 0.295, .depth = 0.55, .frontMetalWorkWidth = 0.0865,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NCSpeakerArrayWdg>,
};

const CabinetWdgType Q4NM{
    .className = "Q4NMCabinetWdg",
    .cabinetClass = "Q4NMCabinet",
    .profile = {.frontHeight = 0.243, .rearHeight = 0.19567, .depth = 0.4, .frontMetalWorkWidth = 0.081,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NMSpeakerArrayWdg>,
};

const CabinetWdgType Q4N{
    .className = "Q4NCabinetWdg",
    .cabinetClass = "Q4NCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.396, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NSpeakerArrayWdg>,
};

const CabinetWdgType Q4NMD{
    .className = "Q4NMDCabinetWdg",
    .cabinetClass = "Q4NMDCabinet",
    .profile = {.frontHeight = 0.284, .rearHeight = 0.143, .depth = 0.4, .frontMetalWorkWidth = 0.081,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NMDSpeakerArrayWdg>,
};

// Differs from Q4N's profile only in the rear height, so each sloping side drops (0.49 - 0.236) /
// 2 = 0.127 over the depth.
const CabinetWdgType Q4ND{
    .className = "Q4NDCabinetWdg",
    .cabinetClass = "Q4NDCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.236, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NDSpeakerArrayWdg>,
};

const CabinetWdgType Q4NCD{
    .className = "Q4NCDCabinetWdg",
    .cabinetClass = "Q4NCDCabinet",
    .profile = {.frontHeight = 0.454, .rearHeight = 0.26, .depth = 0.55, .frontMetalWorkWidth = 0.0865,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NCDSpeakerArrayWdg>,
};

// Repeats the figures of Q4N's profile as a separate copy: a change to one row does not reach the
// other.
const CabinetWdgType Q4NB{
    .className = "Q4NBCabinetWdg",
    .cabinetClass = "Q4NBCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.396, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NBSpeakerArrayWdg>,
};

} // namespace cabinet_rows

// Drawing and placing ---------------------------------------------------------------------------

void paintCabinetProfile(ShapeBase& shape, const CabinetProfile& p, const PaletteOf& palette)
{
    ShapeBase::Context* c = shape.getContext();
    if (c == nullptr)
        return;
    const double f = p.frontHeight, r = p.rearHeight, d = p.depth;
    const double wf = p.frontMetalWorkWidth, wr = p.rearMetalWorkWidth;
    c->setPen(palette.edgeColor);
    c->setBrush(palette.woodColor);
    // Centred on the shape's origin, front at positive x. For Q4NC the corners are (-0.275,
    // ±0.1475) and (0.275, ±0.1835), listed round the outline so that no edges cross.
    c->drawPoligon(&shape, {{-d / 2, -r / 2}, {-d / 2, r / 2}, {d / 2, f / 2}, {d / 2, -f / 2}});
    c->setBrush(palette.metalWorkColor);
    // How far the half-height at the strips' inner edges falls short of the front's.
    const double a = (f - r) * wf / (2 * d);
    c->drawPoligon(&shape, {{d / 2 - wf, a - f / 2}, {d / 2 - wf, f / 2 - a}, {d / 2, f / 2}, {d / 2, -f / 2}});
    // The rear strip's inner edge lies d - wr behind the front. For Q4NC, b = 0.4645 * 0.072 / 1.1
    // = 0.0304, a half-height of 0.1835 - 0.0304 = 0.1531 there, so the strip's corners stay on
    // the trapezoid's sloping sides. The depth is a divisor and must not be zero.
    const double b = (d - wr) * (f - r) / (2 * d);
    c->drawPoligon(&shape, {{-d / 2, -r / 2}, {-d / 2, r / 2}, {-d / 2 + wr, f / 2 - b}, {-d / 2 + wr, b - f / 2}});
}

namespace {

// The cabinet's reference point and angle in its group's frame become the widget's placement.
void placeOn(ShapeBase& widget, Cabinet& cabinet)
{
    widget.setX(cabinet.getX());
    // The model's z becomes the drawing's y, as the side view shows the x-z plane.
    widget.setY(cabinet.getZ());
    widget.setRotation(cabinet.getTheta());
}

}  // namespace

SectionedCabinetWdg::SectionedCabinetWdg() = default;

SectionedCabinetWdg::SectionedCabinetWdg(double frontHeight, double rearHeight, double depth,
                                         double frontMetalWorkWidth, double rearMetalWorkWidth)
    : profile{frontHeight, rearHeight, depth, frontMetalWorkWidth, rearMetalWorkWidth}
{
}

SectionedCabinetWdg::~SectionedCabinetWdg() = default;

void SectionedCabinetWdg::setBoCabinet(SectionedCabinet* cabinet) { place(cabinet); }

void SectionedCabinetWdg::place(SectionedCabinet* cabinet)
{
    // Null leaves the last position and angle in place; the flag alone keeps paint from drawing
    // the profile there.
    boundCabinet = cabinet;
    showsNoCabinet = cabinet == nullptr;
    if (cabinet != nullptr)
        placeOn(*this, *cabinet);
}

void SectionedCabinetWdg::paint(const PaletteOf& palette)
{
    if (!showsNoCabinet)
        paintCabinetProfile(*this, profile, palette);
}

// The seven members: each binds its own model class and paints with its own row.

template <class Cabinet, const CabinetWdgType& row>
CabinetWdgOf<Cabinet, row>::CabinetWdgOf()
    : SectionedCabinetWdg(row.profile.frontHeight, row.profile.rearHeight, row.profile.depth,
                          row.profile.frontMetalWorkWidth, row.profile.rearMetalWorkWidth)
{
}

template <class Cabinet, const CabinetWdgType& row>
CabinetWdgOf<Cabinet, row>::~CabinetWdgOf() = default;

// Inside this template, Cabinet is the parameter, the member's own model class, and hides the
// general Cabinet. OneCabinetType::bind casts to that class first, so a cabinet of another class
// arrives here as null and nothing is drawn.
template <class Cabinet, const CabinetWdgType& row>
void CabinetWdgOf<Cabinet, row>::setBoCabinet(Cabinet* c)
{
    cabinet = c;
    place(c);
}

template <class Cabinet, const CabinetWdgType& row>
void CabinetWdgOf<Cabinet, row>::doDraw()
{
    paint(row.palette);
}

// The template's bodies stand in this file, so other files link against these instances. A new
// member needs its row and a line here.
template class CabinetWdgOf<Q4NCCabinet, cabinet_rows::Q4NC>;
template class CabinetWdgOf<Q4NMCabinet, cabinet_rows::Q4NM>;
template class CabinetWdgOf<Q4NCabinet, cabinet_rows::Q4N>;
template class CabinetWdgOf<Q4NMDCabinet, cabinet_rows::Q4NMD>;
template class CabinetWdgOf<Q4NDCabinet, cabinet_rows::Q4ND>;
template class CabinetWdgOf<Q4NCDCabinet, cabinet_rows::Q4NCD>;
template class CabinetWdgOf<Q4NBCabinet, cabinet_rows::Q4NB>;

// The mixed array's own profile ---------------------------------------------------------------

Q4NBDMixedCabinetWdg::Q4NBDMixedCabinetWdg() = default;

Q4NBDMixedCabinetWdg::~Q4NBDMixedCabinetWdg() = default;

// Takes any sectioned cabinet, since a mixed array holds more than one class, and follows the same
// rule for null as SectionedCabinetWdg::place.
void Q4NBDMixedCabinetWdg::setBoCabinet(SectionedCabinet* c)
{
    cabinet = c;
    showsNoCabinet = c == nullptr;
    if (c != nullptr)
        placeOn(*this, *c);
}

void Q4NBDMixedCabinetWdg::doDraw()
{
    if (!showsNoCabinet)
        paintCabinetProfile(*this,
                            {.frontHeight = cabFrontHeight, .rearHeight = cabRearHeight, .depth = cabDepth,
                             .frontMetalWorkWidth = frontMetalWorkWidth, .rearMetalWorkWidth = rearMetalWorkWidth},
                            paletteOf<Q4NBDMixedSpeakerArrayWdg>);
}
