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

const CabinetWdgType Q4NCCabinetWdg::typeValues{
    .className = "Q4NCCabinetWdg",
    .cabinetClass = "Q4NCCabinet",
    .profile = {.frontHeight = 0.367, .rearHeight = 0.295, .depth = 0.55, .frontMetalWorkWidth = 0.0865,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NCSpeakerArrayWdg>,
};

const CabinetWdgType Q4NMCabinetWdg::typeValues{
    .className = "Q4NMCabinetWdg",
    .cabinetClass = "Q4NMCabinet",
    .profile = {.frontHeight = 0.243, .rearHeight = 0.19567, .depth = 0.4, .frontMetalWorkWidth = 0.081,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NMSpeakerArrayWdg>,
};

const CabinetWdgType Q4NCabinetWdg::typeValues{
    .className = "Q4NCabinetWdg",
    .cabinetClass = "Q4NCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.396, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NSpeakerArrayWdg>,
};

const CabinetWdgType Q4NMDCabinetWdg::typeValues{
    .className = "Q4NMDCabinetWdg",
    .cabinetClass = "Q4NMDCabinet",
    .profile = {.frontHeight = 0.284, .rearHeight = 0.143, .depth = 0.4, .frontMetalWorkWidth = 0.081,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NMDSpeakerArrayWdg>,
};

const CabinetWdgType Q4NDCabinetWdg::typeValues{
    .className = "Q4NDCabinetWdg",
    .cabinetClass = "Q4NDCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.236, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NDSpeakerArrayWdg>,
};

const CabinetWdgType Q4NCDCabinetWdg::typeValues{
    .className = "Q4NCDCabinetWdg",
    .cabinetClass = "Q4NCDCabinet",
    .profile = {.frontHeight = 0.454, .rearHeight = 0.26, .depth = 0.55, .frontMetalWorkWidth = 0.0865,
                .rearMetalWorkWidth = 0.0855},
    .palette = paletteOf<Q4NCDSpeakerArrayWdg>,
};

const CabinetWdgType Q4NBCabinetWdg::typeValues{
    .className = "Q4NBCabinetWdg",
    .cabinetClass = "Q4NBCabinet",
    .profile = {.frontHeight = 0.49, .rearHeight = 0.396, .depth = 0.755, .frontMetalWorkWidth = 0.101606,
                .rearMetalWorkWidth = 0.114378},
    .palette = paletteOf<Q4NBSpeakerArrayWdg>,
};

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
    c->drawPoligon(&shape, {{-d / 2, -r / 2}, {-d / 2, r / 2}, {d / 2, f / 2}, {d / 2, -f / 2}});
    c->setBrush(palette.metalWorkColor);
    // How far the half-height at the strips' inner edges falls short of the front's.
    const double a = (f - r) * wf / (2 * d);
    c->drawPoligon(&shape, {{d / 2 - wf, a - f / 2}, {d / 2 - wf, f / 2 - a}, {d / 2, f / 2}, {d / 2, -f / 2}});
    const double b = (d - wr) * (f - r) / (2 * d);
    c->drawPoligon(&shape, {{-d / 2, -r / 2}, {-d / 2, r / 2}, {-d / 2 + wr, f / 2 - b}, {-d / 2 + wr, b - f / 2}});
}

namespace {

// The cabinet's reference point and angle in its group's frame become the widget's placement.
void placeOn(ShapeBase& widget, Cabinet& cabinet)
{
    widget.setX(cabinet.getX());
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

Q4NCCabinetWdg::Q4NCCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NCCabinetWdg::~Q4NCCabinetWdg() = default;

void Q4NCCabinetWdg::setBoCabinet(Q4NCCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NCCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NMCabinetWdg::Q4NMCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NMCabinetWdg::~Q4NMCabinetWdg() = default;

void Q4NMCabinetWdg::setBoCabinet(Q4NMCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NMCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NCabinetWdg::Q4NCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NCabinetWdg::~Q4NCabinetWdg() = default;

void Q4NCabinetWdg::setBoCabinet(Q4NCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NMDCabinetWdg::Q4NMDCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NMDCabinetWdg::~Q4NMDCabinetWdg() = default;

void Q4NMDCabinetWdg::setBoCabinet(Q4NMDCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NMDCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NDCabinetWdg::Q4NDCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NDCabinetWdg::~Q4NDCabinetWdg() = default;

void Q4NDCabinetWdg::setBoCabinet(Q4NDCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NDCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NCDCabinetWdg::Q4NCDCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NCDCabinetWdg::~Q4NCDCabinetWdg() = default;

void Q4NCDCabinetWdg::setBoCabinet(Q4NCDCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NCDCabinetWdg::doDraw() { paint(typeValues.palette); }

Q4NBCabinetWdg::Q4NBCabinetWdg()
    : SectionedCabinetWdg(typeValues.profile.frontHeight, typeValues.profile.rearHeight, typeValues.profile.depth,
                          typeValues.profile.frontMetalWorkWidth, typeValues.profile.rearMetalWorkWidth)
{
}

Q4NBCabinetWdg::~Q4NBCabinetWdg() = default;

void Q4NBCabinetWdg::setBoCabinet(Q4NBCabinet* c)
{
    cabinet = c;
    place(c);
}

void Q4NBCabinetWdg::doDraw() { paint(typeValues.palette); }

// The mixed array's own profile ---------------------------------------------------------------

Q4NBDMixedCabinetWdg::Q4NBDMixedCabinetWdg() = default;

Q4NBDMixedCabinetWdg::~Q4NBDMixedCabinetWdg() = default;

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
