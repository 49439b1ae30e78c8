/*
 * Describes seven stack grids as constant type tables and draws them from those tables. The base
 * class paints the outline and then, depending on `detailMode`, either the hole detail or the red
 * topple region; two derived kinds add child widgets for the mounting or suspension holes and
 * highlight the front or the rear set. Setters only store limits and flags, and these take effect
 * at the next drawing. In `doDraw` the outline comes first, because what follows is painted over
 * it. Coordinates are the grid's own, with x growing towards the front.
 */
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/StackGridWdg.h>
#include <glyphdraw/StackWdg.h>

#include "StackGridDetails.h"

#include <cmath>

// The members, one row each ------------------------------------------------------------------------

namespace {

// The Q4N and Q4NB grids: a bar with a lower front block.
constexpr RectCorners q4nBar{{-1.0286, 0.025}, {0.0254, 0.15}};
// Begins at x 0.0254, exactly where the bar ends, but reaches only 0.138 instead of 0.15.
// `drawToppleRegion` relies on this shared x as the position of the step.
constexpr RectCorners q4nFrontBlock{{0.0254, 0.025}, {0.18171, 0.138}};
// Both offsets go unchanged to the front and the rear holes; the two sets differ only in their
// centres.
constexpr ShapeBase::PointD q4nFirstHoleOffset{0.0, 0.1047};
constexpr ShapeBase::PointD q4nSecondHoleOffset{-0.0245, 0.025};
constexpr HoleCentres q4nFrontMounting{{-0.0025, 0.0224}, {-0.7288, 0.0922}};
constexpr HoleCentres q4nRearMounting{{-0.265, 0.0224}, {-0.9692, 0.0922}};

// The Q4NM and Q4NMD grids: one height from end to end.
constexpr RectCorners q4nmBar{{-0.615, 0.0205}, {0.0, 0.0905}};
// Has the same y range as the bar, 0.0205 to 0.0905, so a single rectangle can run across the
// joint at x 0.
constexpr RectCorners q4nmFrontBlock{{0.0, 0.0205}, {0.135, 0.0905}};
// The y matches the lower edge of the bar above, so the two values belong together when the bar is
// moved.
constexpr ShapeBase::PointD q4nmDrawOffset{0.0, 0.0205};
constexpr HoleCentres q4nmFrontCabMounting{{-0.03, 0.024}, {-0.4, 0.03786}};
constexpr HoleCentres q4nmRearCabMounting{{-0.215, 0.024}, {-0.585, 0.03786}};
// Here front and rear lie 0.1 apart, not 0.185 as for the cabinet mounting.
constexpr HoleCentres q4nmFrontGridSuspension{{-0.02, 0.04}, {-0.495, 0.04}};
constexpr HoleCentres q4nmRearGridSuspension{{-0.12, 0.04}, {-0.595, 0.04}};

// The Q4NC and Q4NCD grids: a bar with a lower front block.
constexpr RectCorners q4ncBar{{-0.7755, 0.021}, {0.0245, 0.121}};
constexpr RectCorners q4ncFrontBlock{{0.0245, 0.021}, {0.1775, 0.111}};
// The corner where the bar's front end meets its lower edge, which is also the lower rear corner
// of the front block.
constexpr ShapeBase::PointD q4ncDrawOffset{0.0245, 0.021};
constexpr HoleCentres q4ncFrontCabMounting{{-0.01996, 0.02599}, {-0.53066, 0.05463}};
// Not an exact shift of the front pair: the first hole lies 0.25 further back, the second 0.24934.
// Deriving one pair from the other would move a hole.
constexpr HoleCentres q4ncRearCabMounting{{-0.26996, 0.02599}, {-0.78, 0.05463}};
constexpr HoleCentres q4ncFrontGridSuspension{{-0.02, 0.065}, {-0.67, 0.065}};
constexpr HoleCentres q4ncRearGridSuspension{{-0.13, 0.065}, {-0.78, 0.065}};

} // namespace

// Takes its palette from the stack widget's class, so grid and stack are coloured from one source.
// `stepped` tells `drawToppleRegion` that bar and block differ in height, and it requires a front
// block.
const MountingHolesStackGridType Q4NStackGridWdg::typeValues{
    .grid = {.className = "Q4NStackGridWdg", .palette = paletteOf<Q4NStackWdg>, .bar = q4nBar,
             .frontBlock = q4nFrontBlock, .stepped = true, .detail = stack_details::q4n},
    .firstHoleOffset = q4nFirstHoleOffset,
    .secondHoleOffset = q4nSecondHoleOffset,
    .frontMounting = q4nFrontMounting,
    .rearMounting = q4nRearMounting,
};

// Differs from the Q4N table only in class name and palette. Geometry, holes and detail are
// shared, so a change to the constants or to the detail table alters both grids.
const MountingHolesStackGridType Q4NBStackGridWdg::typeValues{
    .grid = {.className = "Q4NBStackGridWdg", .palette = paletteOf<Q4NBStackWdg>, .bar = q4nBar,
             .frontBlock = q4nFrontBlock, .stepped = true, .detail = stack_details::q4n},
    .firstHoleOffset = q4nFirstHoleOffset,
    .secondHoleOffset = q4nSecondHoleOffset,
    .frontMounting = q4nFrontMounting,
    .rearMounting = q4nRearMounting,
};

// `stepped` is left at its default, as bar and block have one height.
const HolePairStackGridType Q4NMStackGridWdg::typeValues{
    .grid = {.className = "Q4NMStackGridWdg", .palette = paletteOf<Q4NMStackWdg>, .bar = q4nmBar,
             .frontBlock = q4nmFrontBlock, .detail = stack_details::q4nm},
    .drawOffset = q4nmDrawOffset,
    .frontCabMounting = q4nmFrontCabMounting,
    .rearCabMounting = q4nmRearCabMounting,
    .frontGridSuspension = q4nmFrontGridSuspension,
    .rearGridSuspension = q4nmRearGridSuspension,
};

// The geometry of the Q4NM grid with another detail table: q4nmd has no rows and selects by angle
// alone, from 20 degrees at index 0 down to 10 degrees at index 10.
const HolePairStackGridType Q4NMDStackGridWdg::typeValues{
    .grid = {.className = "Q4NMDStackGridWdg", .palette = paletteOf<Q4NMDStackWdg>, .bar = q4nmBar,
             .frontBlock = q4nmFrontBlock, .detail = stack_details::q4nmd},
    .drawOffset = q4nmDrawOffset,
    .frontCabMounting = q4nmFrontCabMounting,
    .rearCabMounting = q4nmRearCabMounting,
    .frontGridSuspension = q4nmFrontGridSuspension,
    .rearGridSuspension = q4nmRearGridSuspension,
};

// Shares bar, block and hole pairs with the Q4NCD grid below; the two differ in class name,
// palette and detail table.
const HolePairStackGridType Q4NCStackGridWdg::typeValues{
    .grid = {.className = "Q4NCStackGridWdg", .palette = paletteOf<Q4NCStackWdg>, .bar = q4ncBar,
             .frontBlock = q4ncFrontBlock, .stepped = true, .detail = stack_details::q4nc},
    .drawOffset = q4ncDrawOffset,
    .frontCabMounting = q4ncFrontCabMounting,
    .rearCabMounting = q4ncRearCabMounting,
    .frontGridSuspension = q4ncFrontGridSuspension,
    .rearGridSuspension = q4ncRearGridSuspension,
};

// Inside a Q4NCDMixedStackWdg too it paints with Q4NCDStackWdg's palette.
const HolePairStackGridType Q4NCDStackGridWdg::typeValues{
    .grid = {.className = "Q4NCDStackGridWdg", .palette = paletteOf<Q4NCDStackWdg>, .bar = q4ncBar,
             .frontBlock = q4ncFrontBlock, .stepped = true, .detail = stack_details::q4ncd},
    .drawOffset = q4ncDrawOffset,
    .frontCabMounting = q4ncFrontCabMounting,
    .rearCabMounting = q4ncRearCabMounting,
    .frontGridSuspension = q4ncFrontGridSuspension,
    .rearGridSuspension = q4ncRearGridSuspension,
};

// One bar from end to end; it keeps the draw offset (0, 0.0205) although its bar starts at y 0.
const HolePairStackGridType Q4NMDMixedStackGridWdg::typeValues{
    .grid = {.className = "Q4NMDMixedStackGridWdg", .palette = paletteOf<Q4NMDMixedStackWdg>,
             .bar = {{-0.595, 0.0}, {0.165, 0.076}}, .hasFrontBlock = false, .detail = stack_details::q4nmd},
    .drawOffset = {0.0, 0.0205},
    .frontCabMounting = {{-0.01, 0.024}, {-0.38, 0.03786}},
    .rearCabMounting = {{-0.195, 0.024}, {-0.565, 0.03786}},
    .frontGridSuspension = {{0.0, 0.04}, {-0.475, 0.04}},
    .rearGridSuspension = {{-0.1, 0.04}, {-0.575, 0.04}},
};

// Drawing ------------------------------------------------------------------------------------------

namespace {

void drawRectangle(ShapeBase& shape, const RectCorners& r)
{
    shape.getContext()->drawRectangle(&shape, r.first.x, r.first.y, r.second.x, r.second.y);
}

} // namespace

// The list is registered while still empty; the derived constructors attach their holes to it
// afterwards.
StackGridWdg::StackGridWdg(const StackGridType& type) : type(type) { registerChildrenList(children); }

StackGridWdg::~StackGridWdg() = default;

// The limits are used directly as x values beside those of the bar and block, so they must be in
// the grid's own coordinates. An infinite or NaN limit means that no region is drawn at that end.
void StackGridWdg::setToppleRegion(double front, double rear)
{
    frontLimit = front;
    rearLimit = rear;
}

void StackGridWdg::drawOutline()
{
    Context* c = getContext();
    c->setPen(type.palette.edgeColor);
    c->setBrush(type.palette.gridColor);
    drawRectangle(*this, type.bar);
    // Without a block the bar itself reaches the front end, as in the Q4NMDMixed grid, whose bar
    // runs from -0.595 to 0.165.
    if (type.hasFrontBlock)
        drawRectangle(*this, type.frontBlock);
}

// The two pictures exclude each other: in detail mode the stored topple limits are ignored,
// otherwise `bottomSplayIndex` is.
void StackGridWdg::drawByMode()
{
    if (detailMode)
        drawDetail();
    else
        drawToppleRegion();
}

// Paints red from each end of the grid up to its limit, leaving the part between the limits as the
// outline drew it. The two ends are handled independently, so one may be missing without affecting
// the other.
void StackGridWdg::drawToppleRegion()
{
    Context* c = getContext();
    if (c == nullptr)
        return;
    c->setPen(1.0, 0.0, 0.0);
    c->setBrush(1.0, 0.0, 0.0);
    const RectCorners& bar = type.bar;
    // With a rear limit of -0.9 the Q4N bar turns red from -1.0286 to -0.9, over its full height.
    if (std::isfinite(rearLimit))
        c->drawRectangle(this, bar.first.x, bar.first.y, rearLimit, bar.second.y);
    if (!std::isfinite(frontLimit))
        return;
    // One rectangle is enough here even if the limit lies behind the block. For Q4NM a limit of
    // -0.1 gives a strip from 0.135 to -0.1, across the joint at x 0.
    if (!type.stepped) {
        // One height: from the front end back to the limit.
        const RectCorners& front = type.hasFrontBlock ? type.frontBlock : bar;
        c->drawRectangle(this, front.second.x, front.first.y, frontLimit, front.second.y);
        return;
    }
    const RectCorners& block = type.frontBlock;
    const double stepX = block.first.x;
    // The limit lies within the block, so only block height is needed: for Q4N a limit of 0.1
    // paints from 0.18171 back to 0.1. A limit exactly on the step also ends here and covers the
    // whole block, which avoids a bar rectangle of zero width.
    if (frontLimit >= stepX) {
        c->drawRectangle(this, block.second.x, block.second.y, frontLimit, block.first.y);
        return;
    }
    // The limit lies behind the step: the whole block, then the bar from the step back to it.
    c->drawRectangle(this, block.second.x, block.second.y, block.first.x, block.first.y);
    // Uses the bar's own height, so the region follows the step. For Q4N a limit of -0.2 adds
    // 0.0254 back to -0.2, up to y 0.15 instead of 0.138.
    c->drawRectangle(this, stepX, bar.second.y, frontLimit, bar.first.y);
}

// The context is tested here because `stack_details::draw` uses it unchecked. The owner must have
// set `bottomSplayIndex`; an index without a row still draws the plate and its holes.
void StackGridWdg::drawDetail()
{
    if (getContext() != nullptr)
        stack_details::draw(*this, type.detail, type.palette, bottomSplayIndex);
}

// Hole-pair kind -----------------------------------------------------------------------------------

HolePairStackGridWdg::HolePairStackGridWdg(const HolePairStackGridType& type)
    : StackGridWdg(type.grid),
      frontCabMountingHoles(type.grid.palette, type.drawOffset, type.frontCabMounting.first,
                            type.frontCabMounting.second),
      rearCabMountingHoles(type.grid.palette, type.drawOffset, type.rearCabMounting.first,
                           type.rearCabMounting.second),
      frontGridSuspensionHoles(type.grid.palette, type.drawOffset, type.frontGridSuspension.first,
                               type.frontGridSuspension.second),
      rearGridSuspensionHoles(type.grid.palette, type.drawOffset, type.rearGridSuspension.first,
                              type.rearGridSuspension.second)
{
    // The list receives addresses of members, so these entries live exactly as long as this
    // widget.
    children.attach(&frontCabMountingHoles);
    children.attach(&rearCabMountingHoles);
    children.attach(&frontGridSuspensionHoles);
    children.attach(&rearGridSuspensionHoles);
}

HolePairStackGridWdg::~HolePairStackGridWdg() = default;

void HolePairStackGridWdg::setFrontMountedCabinet(bool front) { frontMountedCabinet = front; }

// Independent of the cabinet mounting: front suspension can be combined with rear mounted cabinets
// and the reverse.
void HolePairStackGridWdg::setFrontSuspendedGrid(bool front) { frontSuspendedGrid = front; }

// Turns the two flags into highlights anew at each drawing, so exactly one pair of each kind is
// highlighted and the setters need not touch the holes.
void HolePairStackGridWdg::doDraw()
{
    drawOutline();
    frontCabMountingHoles.highlighted = frontMountedCabinet;
    rearCabMountingHoles.highlighted = !frontMountedCabinet;
    frontGridSuspensionHoles.highlighted = frontSuspendedGrid;
    rearGridSuspensionHoles.highlighted = !frontSuspendedGrid;
    drawByMode();
}

// Mounting-holes kind ------------------------------------------------------------------------------

MountingHolesStackGridWdg::MountingHolesStackGridWdg(const MountingHolesStackGridType& type)
    : StackGridWdg(type.grid),
      frontMountingHoles(type.grid.palette, type.firstHoleOffset, type.secondHoleOffset, type.frontMounting.first,
                         type.frontMounting.second),
      rearMountingHoles(type.grid.palette, type.firstHoleOffset, type.secondHoleOffset, type.rearMounting.first,
                        type.rearMounting.second)
{
    children.attach(&frontMountingHoles);
    children.attach(&rearMountingHoles);
}

MountingHolesStackGridWdg::~MountingHolesStackGridWdg() = default;

// Both grid kinds offer this setter under one name, because the stack widget template calls it on
// whichever grid type it is given.
void MountingHolesStackGridWdg::setFrontMountedCabinet(bool front) { frontMountedCabinet = front; }

// The same sequence as in the hole-pair kind, but with one front/rear choice, as this kind has no
// suspension holes.
void MountingHolesStackGridWdg::doDraw()
{
    drawOutline();
    frontMountingHoles.highlighted = frontMountedCabinet;
    rearMountingHoles.highlighted = !frontMountedCabinet;
    drawByMode();
}

// The concrete classes add no drawing of their own: each constructor hands its class's table to
// the kind it derives from, which builds the holes from it. Q4N and Q4NB are of the mounting-holes
// kind, the other five of the hole-pair kind.
Q4NStackGridWdg::Q4NStackGridWdg() : MountingHolesStackGridWdg(typeValues) {}
Q4NStackGridWdg::~Q4NStackGridWdg() = default;
Q4NBStackGridWdg::Q4NBStackGridWdg() : MountingHolesStackGridWdg(typeValues) {}
Q4NBStackGridWdg::~Q4NBStackGridWdg() = default;
Q4NMStackGridWdg::Q4NMStackGridWdg() : HolePairStackGridWdg(typeValues) {}
Q4NMStackGridWdg::~Q4NMStackGridWdg() = default;
Q4NCStackGridWdg::Q4NCStackGridWdg() : HolePairStackGridWdg(typeValues) {}
Q4NCStackGridWdg::~Q4NCStackGridWdg() = default;
Q4NMDStackGridWdg::Q4NMDStackGridWdg() : HolePairStackGridWdg(typeValues) {}
Q4NMDStackGridWdg::~Q4NMDStackGridWdg() = default;
Q4NMDMixedStackGridWdg::Q4NMDMixedStackGridWdg() : HolePairStackGridWdg(typeValues) {}
Q4NMDMixedStackGridWdg::~Q4NMDMixedStackGridWdg() = default;
Q4NCDStackGridWdg::Q4NCDStackGridWdg() : HolePairStackGridWdg(typeValues) {}
Q4NCDStackGridWdg::~Q4NCDStackGridWdg() = default;
