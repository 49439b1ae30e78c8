/*
 * Draws lifting bars in side view and colours the suspension holes in use. An array bar takes its
 * geometry and palette from its class's constant row; the shared base builds a child shape for
 * each hole and attaches two flaps. Choosing pick points only sets flags on the holes, which each
 * hole reads when it is next drawn. The light-weight bar works alike, but with fixed dimensions
 * and its own way of numbering holes.
 */
#include <glyphdraw/LiftingBarWdg.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/SpeakerArrayWdg.h>

// The members of the family, one row each; the last hole lies at firstHoleX + (holeCount - 1) ×
// holeStep.

const ArrayLiftingBarType Q4NCArrayLiftingBarWdg::typeValues{
    .className = "Q4NCArrayLiftingBarWdg",
    .palette = paletteOf<Q4NCSpeakerArrayWdg>,
    .holeCount = 23,
    .firstHoleX = -0.0025,
    .holeStep = -0.0406,
    .holesY = 0.096,
    .rectangle = {{-0.9225, 0.021}, {0.0245, 0.121}},
};

// The last of the 18 holes lies at -0.027 - 17 * 0.0396 = -0.7002, just inside the rectangle's end
// at -0.7075. A change to the count or step has to keep that fit.
const ArrayLiftingBarType Q4NMArrayLiftingBarWdg::typeValues{
    .className = "Q4NMArrayLiftingBarWdg",
    .palette = paletteOf<Q4NMSpeakerArrayWdg>,
    .holeCount = 18,
    .firstHoleX = -0.027,
    .holeStep = -0.0396,
    .holesY = 0.0755,
    .rectangle = {{-0.7075, 0.01205}, {-0.015, 0.105}},
};

// Only the height of the holes sets this geometry apart from Q4NM's, 0.055 against 0.0755.
const ArrayLiftingBarType Q4NMDArrayLiftingBarWdg::typeValues{
    .className = "Q4NMDArrayLiftingBarWdg",
    .palette = paletteOf<Q4NMDSpeakerArrayWdg>,
    .holeCount = 18,
    .firstHoleX = -0.027,
    .holeStep = -0.0396,
    .holesY = 0.055,
    .rectangle = {{-0.7075, 0.01205}, {-0.015, 0.105}},
};

const ArrayLiftingBarType Q4NMDMixedArrayLiftingBarWdg::typeValues{
    .className = "Q4NMDMixedArrayLiftingBarWdg",
    .palette = paletteOf<Q4NMDMixedSpeakerArrayWdg>,
    .holeCount = 18,
    .firstHoleX = -0.042,
    .holeStep = -0.0396,
    .holesY = 0.065,
    .rectangle = {{-0.742, 0.01}, {0.015, 0.09}},
};

// Array bars ---------------------------------------------------------------------------------------

ArrayLiftingBarWdg::SuspensionHole::SuspensionHole(const PaletteOf& palette) : palette(palette) {}

ArrayLiftingBarWdg::SuspensionHole::~SuspensionHole() = default;

void ArrayLiftingBarWdg::SuspensionHole::doDraw()
{
    Context* c = getContext();
    c->setPen(palette.edgeColor);
    c->setBrush(used ? palette.selectionColor : palette.gridColor);
    // Drawn about the hole's own origin; the bar's constructor gives the hole its place.
    c->drawCircle(this, 0.0, 0.0, radius);
}

ArrayLiftingBarWdg::ConnectionFlap::ConnectionFlap() = default;

ArrayLiftingBarWdg::ConnectionFlap::~ConnectionFlap() = default;

void ArrayLiftingBarWdg::ConnectionFlap::doDraw() {}

ArrayLiftingBarWdg::ArrayLiftingBarWdg(const ArrayLiftingBarType& type) : type(type)
{
    holes.reserve(static_cast<std::size_t>(type.holeCount));
    for (int i = 0; i < type.holeCount; ++i)
        holes.push_back(std::make_unique<SuspensionHole>(type.palette));
    registerChildrenList(children);
    for (int i = 0; i < type.holeCount; ++i) {
        SuspensionHole* h = holes[static_cast<std::size_t>(i)].get();
        children.attach(h);
        // The steps are negative, so a higher index lies further towards negative x: on the Q4NC
        // bar, hole 2 is at -0.0025 - 2 * 0.0406 = -0.0837.
        h->setX(type.firstHoleX + i * type.holeStep);
        h->setY(type.holesY);
    }
    children.attach(&flaps[0]);
    children.attach(&flaps[1]);
}

ArrayLiftingBarWdg::~ArrayLiftingBarWdg() = default;

void ArrayLiftingBarWdg::setFrontMounted(bool front)
{
    frontMounted = front;
    // A scale of -1 mirrors the bar about its own x = 0, not its middle: the Q4NC rectangle, from
    // -0.9225 to 0.0245, then runs from -0.0245 to 0.9225.
    setScaling(front ? -1.0 : 1.0, 1.0);
}

void ArrayLiftingBarWdg::setPickPoints(int pickPointsNo, int holeIndex)
{
    // The old holes are cleared before the indices are overwritten, as these are the only record
    // of which holes are marked.
    if (isHole(firstPickHole))
        holes[static_cast<std::size_t>(firstPickHole)]->used = false;
    if (isHole(secondPickHole))
        holes[static_cast<std::size_t>(secondPickHole)]->used = false;
    if (pickPointsNo == 1) {
        firstPickHole = holeIndex;
        secondPickHole = -1;
    } else if (pickPointsNo == 2) {
        // Two pick points always take the end holes, 0 and 17 on an 18-hole bar, and holeIndex is
        // ignored. Any count other than one or two leaves no hole marked.
        firstPickHole = 0;
        secondPickHole = holeCount() - 1;
    } else {
        firstPickHole = secondPickHole = -1;
    }
    if (isHole(firstPickHole))
        holes[static_cast<std::size_t>(firstPickHole)]->used = true;
    if (isHole(secondPickHole))
        holes[static_cast<std::size_t>(secondPickHole)]->used = true;
}

void ArrayLiftingBarWdg::doDraw()
{
    Context* c = getContext();
    c->setPen(type.palette.edgeColor);
    c->setBrush(type.palette.gridColor);
    c->drawRectangle(this, type.rectangle.first.x, type.rectangle.first.y, type.rectangle.second.x,
                     type.rectangle.second.y);
}

Q4NCArrayLiftingBarWdg::Q4NCArrayLiftingBarWdg() : ArrayLiftingBarWdg(typeValues) {}
Q4NCArrayLiftingBarWdg::~Q4NCArrayLiftingBarWdg() = default;
Q4NMArrayLiftingBarWdg::Q4NMArrayLiftingBarWdg() : ArrayLiftingBarWdg(typeValues) {}
Q4NMArrayLiftingBarWdg::~Q4NMArrayLiftingBarWdg() = default;
Q4NMDArrayLiftingBarWdg::Q4NMDArrayLiftingBarWdg() : ArrayLiftingBarWdg(typeValues) {}
Q4NMDArrayLiftingBarWdg::~Q4NMDArrayLiftingBarWdg() = default;
Q4NMDMixedArrayLiftingBarWdg::Q4NMDMixedArrayLiftingBarWdg() : ArrayLiftingBarWdg(typeValues) {}
Q4NMDMixedArrayLiftingBarWdg::~Q4NMDMixedArrayLiftingBarWdg() = default;

// Light-weight bar -----------------------------------------------------------------------------------

LightWeightBarWdg::SuspensionHole::SuspensionHole() = default;

LightWeightBarWdg::SuspensionHole::~SuspensionHole() = default;

void LightWeightBarWdg::SuspensionHole::doDraw()
{
    Context* c = getContext();
    c->setPen(EDGE_COLOR);
    c->setBrush(used ? Q4NMSpeakerArrayWdg::selectionColor : GRID_COLOR);
    c->drawCircle(this, 0.0, 0.0, radius);
}

LightWeightBarWdg::LightWeightBarWdg()
{
    registerChildrenList(children);
    for (int i = 0; i < holeCount; ++i) {
        holes[i].setX(firstHoleX + i * holeStep);
        holes[i].setY(holesY);
        children.attach(&holes[i]);
    }
    // Shifts the whole bar within its parent; the holes' and rectangles' coordinates are relative
    // to the bar and stay as they are.
    setX(0.01);
}

LightWeightBarWdg::~LightWeightBarWdg() = default;

void LightWeightBarWdg::setUsedSuspensionHole(int holeNumber)
{
    for (SuspensionHole& h : holes)
        h.used = false;
    // Numbers start at 1 and run against the array: 1 marks the last element, holeCount marks
    // holes[0]. The value -2 marks both ends, and any other number, such as 0, leaves all holes
    // unmarked.
    if (holeNumber >= 1 && holeNumber <= holeCount)
        holes[holeCount - holeNumber].used = true;
    else if (holeNumber == -2)
        holes[0].used = holes[holeCount - 1].used = true;
}

void LightWeightBarWdg::doDraw()
{
    Context* c = getContext();
    c->setPen(EDGE_COLOR);
    c->setBrush(GRID_COLOR);
    // The upper bar, with the holes 0.025 below its top edge, then the lower block.
    c->drawRectangle(this, -0.76, 0.1, 0.024, 0.1725);
    // The block's top edge at 0.1 is the upper bar's lower edge, so the two join without a gap.
    c->drawRectangle(this, -0.4, 0.022, 0.0405, 0.1);
}
