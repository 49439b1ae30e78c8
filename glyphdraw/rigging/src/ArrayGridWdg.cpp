/*
 * Draws the flying grids in side view from constant rows of values: two base classes hold all the
 * drawing code, and a concrete grid only passes its own row up to its base. A drawing paints the
 * filled rectangles of the outline, then copies the front/rear flags into the hole pairs, child
 * shapes that paint themselves and show the selection colour when in use. Rectangles are stored in
 * the grid's own frame but hole centres relative to a draw offset, so moving a grid means changing
 * both. The setters only store a flag, which reaches the holes with the next drawing.
 */
#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/ShapeBaseContext.h>
#include <glyphdraw/SpeakerArrayWdg.h>

// The members of the hole-pair kind, one row each ------------------------------------------------

const HolePairGridType Q4NCArrayGridWdg::typeValues{
    .className = "Q4NCArrayGridWdg",
    .palette = paletteOf<Q4NCSpeakerArrayWdg>,
    .bar = {{-0.7755, 0.021}, {0.0245, 0.121}},
    .frontBlock = {{0.0245, 0.021}, {0.1775, 0.111}},
    .drawOffset = {0.0245, 0.021},
    .frontCabMounting = {{-0.01996, 0.02599}, {-0.53066, 0.05463}},
    .rearCabMounting = {{-0.26996, 0.02599}, {-0.78, 0.05463}},
    .frontGridSuspension = {{-0.02, 0.065}, {-0.67, 0.065}},
    .rearGridSuspension = {{-0.13, 0.065}, {-0.78, 0.065}},
};

// This is the Q4NC outline moved back by that grid's draw offset: -0.7755 - 0.0245 gives the bar's
// rear end at -0.8, and 0.121 - 0.021 its top at 0.1. The draw offset is therefore zero and the
// stored centres are already positions in the grid's frame. The suspension centres equal the Q4NC
// ones; the cabinet mounting centres do not.
const HolePairGridType CombinationArrayGridWdg::typeValues{
    .className = "CombinationArrayGridWdg",
    .palette = paletteOf<Q4NMDSpeakerArrayWdg>,
    .bar = {{-0.8, 0.0}, {0.0, 0.1}},
    .frontBlock = {{0.0, 0.0}, {0.153, 0.09}},
    .drawOffset = {0.0, 0.0},
    .frontCabMounting = {{-0.015, 0.0295}, {-0.38498, 0.03796}},
    .rearCabMounting = {{-0.2, 0.0295}, {-0.56998, 0.03796}},
    .frontGridSuspension = {{-0.02, 0.065}, {-0.67, 0.065}},
    .rearGridSuspension = {{-0.13, 0.065}, {-0.78, 0.065}},
};

// Its front grid-suspension pair starts at (-0.03, 0.05), not at (-0.02, 0.04) as in the two
// Q4NMD grids.
const HolePairGridType Q4NMArrayGridWdg::typeValues{
    .className = "Q4NMArrayGridWdg",
    .palette = paletteOf<Q4NMSpeakerArrayWdg>,
    .bar = {{-0.615, 0.0205}, {0.0, 0.0905}},
    .frontBlock = {{0.0, 0.0205}, {0.135, 0.0905}},
    .drawOffset = {0.0, 0.0205},
    .frontCabMounting = {{-0.03, 0.024}, {-0.4, 0.03786}},
    .rearCabMounting = {{-0.215, 0.024}, {-0.585, 0.03786}},
    .frontGridSuspension = {{-0.03, 0.05}, {-0.495, 0.04}},
    .rearGridSuspension = {{-0.12, 0.04}, {-0.595, 0.04}},
};

// The bar's front end lies at x = 0.015 here, not at 0, and the draw offset follows it: the front
// mounting hole stored at (-0.03, 0.024) is drawn at (-0.015, 0.03925). The mounting centres are
// those of the Q4NM grid, but the bar is 0.066 high instead of 0.07.
const HolePairGridType Q4NMDArrayGridWdg::typeValues{
    .className = "Q4NMDArrayGridWdg",
    .palette = paletteOf<Q4NMDSpeakerArrayWdg>,
    .bar = {{-0.6, 0.01525}, {0.015, 0.08125}},
    .frontBlock = {{0.015, 0.01525}, {0.15, 0.08125}},
    .drawOffset = {0.015, 0.01525},
    .frontCabMounting = {{-0.03, 0.024}, {-0.4, 0.03786}},
    .rearCabMounting = {{-0.215, 0.024}, {-0.585, 0.03786}},
    .frontGridSuspension = {{-0.02, 0.04}, {-0.495, 0.04}},
    .rearGridSuspension = {{-0.12, 0.04}, {-0.595, 0.04}},
};

// Rectangles, draw offset and mounting centres repeat the Q4NM row, while the suspension centres
// repeat the Q4NMD row. The numbers are written out, not shared, so a change to either of those
// rows does not carry over to this one.
const HolePairGridType Q4NMDMixedArrayGridWdg::typeValues{
    .className = "Q4NMDMixedArrayGridWdg",
    .palette = paletteOf<Q4NMDMixedSpeakerArrayWdg>,
    .bar = {{-0.615, 0.0205}, {0.0, 0.0905}},
    .frontBlock = {{0.0, 0.0205}, {0.135, 0.0905}},
    .drawOffset = {0.0, 0.0205},
    .frontCabMounting = {{-0.03, 0.024}, {-0.4, 0.03786}},
    .rearCabMounting = {{-0.215, 0.024}, {-0.585, 0.03786}},
    .frontGridSuspension = {{-0.02, 0.04}, {-0.495, 0.04}},
    .rearGridSuspension = {{-0.12, 0.04}, {-0.595, 0.04}},
};

// The members of the mounting-holes kind ---------------------------------------------------------

namespace {

// Every grid of the kind has its holes at the same stored centres.
constexpr HoleCentres frontMountingCentres{{-0.0246, 0.0224}, {-0.7288, 0.0922}};
// The front pair shifted 0.2404 to the rear: -0.0246 becomes -0.265 and -0.7288 becomes -0.9692.
// Both pairs thus keep the same spacing, 0.7042 along x and 0.0698 in height; changing one centre
// alone would break that.
constexpr HoleCentres rearMountingCentres{{-0.265, 0.0224}, {-0.9692, 0.0922}};

// The Q4N grid's rectangles, shared by the Q4NDMixed, Q4NB and Q4NBDMixed grids.
constexpr RectCorners q4nBar{{-1.0286, 0.025}, {0.0254, 0.15}};
// Starts at the x where the bar ends, 0.0254, so the two rectangles share an edge without a gap.
// Its top is 0.012 below the bar's, at 0.138 against 0.15.
constexpr RectCorners q4nFrontBlock{{0.0254, 0.025}, {0.18171, 0.138}};
// Stands on the bar's top edge, y = 0.15. The first corner has the larger x, so code that reads
// these corners must not take the first one for the left one.
constexpr RectCorners q4nFrontTab{{-0.0441, 0.15}, {-0.0641, 0.1975}};
// At 0.05 it is slightly taller than the front tab, which measures 0.0475; both are 0.02 wide.
constexpr RectCorners q4nRearTab{{-0.9881, 0.15}, {-1.0081, 0.2}};
// Not the bar's front lower corner (+0.0254, 0.025) as in the Q4ND grid: these four grids draw
// their holes 0.0245 m behind it.
constexpr ShapeBase::PointD q4nDrawOffset{-0.0245, 0.025};

}  // namespace

// With the shared offset the first front hole is drawn at (-0.0246 - 0.0245, 0.0224 + 0.025) =
// (-0.0491, 0.0474), and the first rear hole at (-0.2895, 0.0474).
const MountingHolesGridType Q4NArrayGridWdg::typeValues{
    .className = "Q4NArrayGridWdg",
    .palette = paletteOf<Q4NSpeakerArrayWdg>,
    .bar = q4nBar,
    .frontBlock = q4nFrontBlock,
    .frontTab = q4nFrontTab,
    .rearTab = q4nRearTab,
    .drawOffset = q4nDrawOffset,
    .frontMounting = frontMountingCentres,
    .rearMounting = rearMountingCentres,
};

// The whole outline is the Q4N one moved by (-0.0054, -0.007), tabs included; the bar's front end,
// for example, goes from 0.0254 to 0.02. The holes do not move along with it: the offset is the
// bar's front lower corner, so the first front hole is drawn at (-0.0046, 0.0404), much nearer to
// the bar's front end than in the Q4N grid.
const MountingHolesGridType Q4NDArrayGridWdg::typeValues{
    .className = "Q4NDArrayGridWdg",
    .palette = paletteOf<Q4NDSpeakerArrayWdg>,
    .bar = {{-1.034, 0.018}, {0.02, 0.143}},
    .frontBlock = {{0.02, 0.018}, {0.17631, 0.131}},
    .frontTab = {{-0.0495, 0.143}, {-0.0695, 0.1905}},
    .rearTab = {{-0.9935, 0.143}, {-1.0135, 0.193}},
    .drawOffset = {0.02, 0.018},
    .frontMounting = frontMountingCentres,
    .rearMounting = rearMountingCentres,
};

// Differs from the Q4N row in name and palette only; a change to the shared rectangles or offset
// shows in this grid too.
const MountingHolesGridType Q4NDMixedArrayGridWdg::typeValues{
    .className = "Q4NDMixedArrayGridWdg",
    .palette = paletteOf<Q4NDMixedSpeakerArrayWdg>,
    .bar = q4nBar,
    .frontBlock = q4nFrontBlock,
    .frontTab = q4nFrontTab,
    .rearTab = q4nRearTab,
    .drawOffset = q4nDrawOffset,
    .frontMounting = frontMountingCentres,
    .rearMounting = rearMountingCentres,
};

const MountingHolesGridType Q4NBArrayGridWdg::typeValues{
    .className = "Q4NBArrayGridWdg",
    .palette = paletteOf<Q4NBSpeakerArrayWdg>,
    .bar = q4nBar,
    .frontBlock = q4nFrontBlock,
    .frontTab = q4nFrontTab,
    .rearTab = q4nRearTab,
    .drawOffset = q4nDrawOffset,
    .frontMounting = frontMountingCentres,
    .rearMounting = rearMountingCentres,
};

// Takes its geometry from the same constants as the Q4N, Q4NDMixed and Q4NB rows. To give one of
// these grids a different shape, replace the constant in its row instead of editing the constant.
const MountingHolesGridType Q4NBDMixedArrayGridWdg::typeValues{
    .className = "Q4NBDMixedArrayGridWdg",
    .palette = paletteOf<Q4NBDMixedSpeakerArrayWdg>,
    .bar = q4nBar,
    .frontBlock = q4nFrontBlock,
    .frontTab = q4nFrontTab,
    .rearTab = q4nRearTab,
    .drawOffset = q4nDrawOffset,
    .frontMounting = frontMountingCentres,
    .rearMounting = rearMountingCentres,
};

// Drawing ----------------------------------------------------------------------------------------

namespace {

// Sets no colours itself: the rectangle is painted with the pen and brush the context holds, so
// the caller must set both first. The corners are passed on in their stored order, without
// sorting.
void drawRectangle(ShapeBase& shape, const RectCorners& r)
{
    shape.getContext()->drawRectangle(&shape, r.first.x, r.first.y, r.second.x, r.second.y);
}

// Two holes at their stored centres, each moved by its offset.
void drawHoles(ShapeBase& pair, const PaletteOf& palette, ShapeBase::PointD firstOffset,
               ShapeBase::PointD secondOffset, bool highlighted, ShapeBase::PointD first, double firstRadius,
               ShapeBase::PointD second, double secondRadius)
{
    // Pen and brush are set for each pair, so its colours do not depend on what the parent or
    // another pair painted before. Only the fill tells a pair in use from an unused one; the
    // outline keeps the edge colour.
    ShapeBase::Context* c = pair.getContext();
    c->setPen(palette.edgeColor);
    c->setBrush(highlighted ? palette.selectionColor : palette.gridColor);
    c->drawCircle(&pair, first.x + firstOffset.x, first.y + firstOffset.y, firstRadius);
    c->drawCircle(&pair, second.x + secondOffset.x, second.y + secondOffset.y, secondRadius);
}

}  // namespace

// Hole-pair kind -----------------------------------------------------------------------------------

HolePairArrayGridWdg::HolePair::HolePair(const HolePairGridType& grid, PointD first, PointD second)
    : HolePair(grid.palette, grid.drawOffset, first, second)
{
}

// Takes palette and offset separately, so that a grid described by something other than a
// HolePairGridType can use the same pairs; the stack grids build theirs from these classes. The
// constructor above delegates to it.
HolePairArrayGridWdg::HolePair::HolePair(const PaletteOf& palette, PointD drawOffset, PointD first, PointD second)
    : firstCentre(first), secondCentre(second), palette(palette), drawOffset(drawOffset)
{
}

HolePairArrayGridWdg::HolePair::~HolePair() = default;

void HolePairArrayGridWdg::HolePair::doDraw()
{
    // The same offset is passed twice because both holes of this kind move together, while each
    // keeps a radius of its own.
    drawHoles(*this, palette, drawOffset, drawOffset, highlighted, firstCentre, firstRadius, secondCentre,
              secondRadius);
}

HolePairArrayGridWdg::CabMountingHoles::~CabMountingHoles() = default;
HolePairArrayGridWdg::FrontCabMountingHoles::~FrontCabMountingHoles() = default;
HolePairArrayGridWdg::RearCabMountingHoles::~RearCabMountingHoles() = default;
HolePairArrayGridWdg::GridSuspensionHoles::~GridSuspensionHoles() = default;
HolePairArrayGridWdg::FrontGridSuspensionHoles::~FrontGridSuspensionHoles() = default;
HolePairArrayGridWdg::RearGridSuspensionHoles::~RearGridSuspensionHoles() = default;

// Inside the initialisers `type` means the parameter, not the member, so the pairs can be built
// from it whatever order the members are declared in.
HolePairArrayGridWdg::HolePairArrayGridWdg(const HolePairGridType& type)
    : type(type),
      frontCabMountingHoles(type, type.frontCabMounting.first, type.frontCabMounting.second),
      rearCabMountingHoles(type, type.rearCabMounting.first, type.rearCabMounting.second),
      frontGridSuspensionHoles(type, type.frontGridSuspension.first, type.frontGridSuspension.second),
      rearGridSuspensionHoles(type, type.rearGridSuspension.first, type.rearGridSuspension.second)
{
    registerChildrenList(children);
    // The list gets the addresses of pairs that are members of this widget, so they are not
    // allocated separately. A pair left out here would still have its flag set in doDraw but would
    // not be among the children.
    children.attach(&frontCabMountingHoles);
    children.attach(&rearCabMountingHoles);
    children.attach(&frontGridSuspensionHoles);
    children.attach(&rearGridSuspensionHoles);
}

HolePairArrayGridWdg::~HolePairArrayGridWdg() = default;

void HolePairArrayGridWdg::setFrontMountedCabinet(bool front) { frontMountedCabinet = front; }

// Independent of the mounted cabinet: one mounting pair and one suspension pair are highlighted in
// each drawing, in any of the four combinations.
void HolePairArrayGridWdg::setFrontSuspendedGrid(bool front) { frontSuspendedGrid = front; }

void HolePairArrayGridWdg::doDraw()
{
    Context* c = getContext();
    c->setPen(type.palette.edgeColor);
    c->setBrush(type.palette.gridColor);
    drawRectangle(*this, type.bar);
    drawRectangle(*this, type.frontBlock);
    // The flags have to be in the pairs before these paint themselves, which relies on children
    // being drawn after their parent. Each drawing overwrites all four, so setting `highlighted`
    // on a pair from outside does not last; use the setters. With frontMountedCabinet true, the
    // front mounting pair is filled in the selection colour and the rear one in the grid colour.
    frontCabMountingHoles.highlighted = frontMountedCabinet;
    rearCabMountingHoles.highlighted = !frontMountedCabinet;
    frontGridSuspensionHoles.highlighted = frontSuspendedGrid;
    rearGridSuspensionHoles.highlighted = !frontSuspendedGrid;
}

// Here `typeValues` is the class's own static row, which hides nothing in the base but decides
// everything that sets this grid apart. A further grid of the kind needs a row and a constructor
// like this one, and no drawing code.
Q4NCArrayGridWdg::Q4NCArrayGridWdg() : HolePairArrayGridWdg(typeValues) {}
Q4NCArrayGridWdg::~Q4NCArrayGridWdg() = default;
CombinationArrayGridWdg::CombinationArrayGridWdg() : HolePairArrayGridWdg(typeValues) {}
CombinationArrayGridWdg::~CombinationArrayGridWdg() = default;
Q4NMArrayGridWdg::Q4NMArrayGridWdg() : HolePairArrayGridWdg(typeValues) {}
Q4NMArrayGridWdg::~Q4NMArrayGridWdg() = default;
Q4NMDArrayGridWdg::Q4NMDArrayGridWdg() : HolePairArrayGridWdg(typeValues) {}
Q4NMDArrayGridWdg::~Q4NMDArrayGridWdg() = default;
Q4NMDMixedArrayGridWdg::Q4NMDMixedArrayGridWdg() : HolePairArrayGridWdg(typeValues) {}
Q4NMDMixedArrayGridWdg::~Q4NMDMixedArrayGridWdg() = default;

// Mounting-holes kind ------------------------------------------------------------------------------

MountingHolesArrayGridWdg::MountingHoles::MountingHoles(const MountingHolesGridType& grid, PointD first, PointD second)
    : MountingHoles(grid.palette, grid.drawOffset, grid.drawOffset, first, second)
{
}

// Two offsets, unlike the hole-pair kind, because the stack grids move each hole of a pair by a
// different amount. The flying grids here pass their single draw offset for both.
MountingHolesArrayGridWdg::MountingHoles::MountingHoles(const PaletteOf& palette, PointD firstOffset,
                                                        PointD secondOffset, PointD first, PointD second)
    : firstCentre(first), secondCentre(second), palette(palette), firstOffset(firstOffset), secondOffset(secondOffset)
{
}

MountingHolesArrayGridWdg::MountingHoles::~MountingHoles() = default;

void MountingHolesArrayGridWdg::MountingHoles::doDraw()
{
    // One radius serves both holes of this kind.
    drawHoles(*this, palette, firstOffset, secondOffset, highlighted, firstCentre, radius, secondCentre, radius);
}

MountingHolesArrayGridWdg::FrontMountingHoles::~FrontMountingHoles() = default;
MountingHolesArrayGridWdg::RearMountingHoles::~RearMountingHoles() = default;

// Built like the hole-pair grids but with mounting pairs only: this kind has no suspension holes
// and so no flag for them.
MountingHolesArrayGridWdg::MountingHolesArrayGridWdg(const MountingHolesGridType& type)
    : type(type),
      frontMountingHoles(type, type.frontMounting.first, type.frontMounting.second),
      rearMountingHoles(type, type.rearMounting.first, type.rearMounting.second)
{
    registerChildrenList(children);
    children.attach(&frontMountingHoles);
    children.attach(&rearMountingHoles);
}

MountingHolesArrayGridWdg::~MountingHolesArrayGridWdg() = default;

void MountingHolesArrayGridWdg::setFrontMountedCabinet(bool front) { frontMountedCabinet = front; }

void MountingHolesArrayGridWdg::doDraw()
{
    Context* c = getContext();
    c->setPen(type.palette.edgeColor);
    c->setBrush(type.palette.gridColor);
    // All four rectangles use the pen and brush set just above. Bar and block come first, then the
    // tabs that stand on the bar's top edge.
    drawRectangle(*this, type.bar);
    drawRectangle(*this, type.frontBlock);
    drawRectangle(*this, type.frontTab);
    drawRectangle(*this, type.rearTab);
    // One flag drives both pairs, so exactly one of them is highlighted in a drawing.
    frontMountingHoles.highlighted = frontMountedCabinet;
    rearMountingHoles.highlighted = !frontMountedCabinet;
}

// As in the hole-pair kind, the row handed to the base is all that distinguishes these grids.
Q4NArrayGridWdg::Q4NArrayGridWdg() : MountingHolesArrayGridWdg(typeValues) {}
Q4NArrayGridWdg::~Q4NArrayGridWdg() = default;
Q4NDArrayGridWdg::Q4NDArrayGridWdg() : MountingHolesArrayGridWdg(typeValues) {}
Q4NDArrayGridWdg::~Q4NDArrayGridWdg() = default;
Q4NDMixedArrayGridWdg::Q4NDMixedArrayGridWdg() : MountingHolesArrayGridWdg(typeValues) {}
Q4NDMixedArrayGridWdg::~Q4NDMixedArrayGridWdg() = default;
Q4NBArrayGridWdg::Q4NBArrayGridWdg() : MountingHolesArrayGridWdg(typeValues) {}
Q4NBArrayGridWdg::~Q4NBArrayGridWdg() = default;
Q4NBDMixedArrayGridWdg::Q4NBDMixedArrayGridWdg() : MountingHolesArrayGridWdg(typeValues) {}
Q4NBDMixedArrayGridWdg::~Q4NBDMixedArrayGridWdg() = default;
