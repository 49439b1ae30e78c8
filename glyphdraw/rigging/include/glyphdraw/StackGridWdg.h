#pragma once
// The stack grid widgets: the grid a ground stack stands on, in side view under the stack's
// cabinets: a long bar with a short front block and the grid's pairs of holes, the pair in use
// filled in the selection colour. Besides that a grid draws either the stack's topple region (the
// parts of the grid over which the centre of gravity must not lie, in red) or, in detail mode, an
// enlarged angle plate below the grid with the holes and labels of the bottom cabinet's splay
// index. Their frame is the owner's (metres, y up, front towards +x); they know nothing of the
// model: the owner hands them two flags, two limits, the mode and the index.

#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/WidgetPalette.h>

#include <vector>

// One angle hole of a detail with the label it carries when it is the one in use.
struct DetailAngleHole {
    ShapeBase::PointD centre;
    const char* label;
    // The label's top-left corner.
    ShapeBase::PointD labelAnchor;
};

// Which holes one splay index highlights: a row hole (0 top, 1 middle, -1 none) and an angle hole
// (an index into the detail's angle holes).
struct DetailSelection {
    int rowHole;
    int angleHole;
};

// The angle detail of one stack grid type: a plate, its row holes (top, middle, lower), its angle
// holes in drawing order, its base holes, and per splay index the holes it highlights.
struct StackAngleDetail {
    // A polygon plate, or a rectangle plate when `platePolygon` is empty.
    std::vector<ShapeBase::PointD> platePolygon{};
    RectCorners plateRectangle{};
    std::vector<ShapeBase::PointD> rowHoles{};
    double rowHoleRadius = 0.0;
    // "TOP" and "MID": their top-left corners.
    std::vector<ShapeBase::PointD> rowLabelAnchors{};
    std::vector<DetailAngleHole> angleHoles{};
    double angleHoleRadius = 0.0;
    // Drawn in the grid colour after the angle holes, then in the selection colour in every
    // drawing; the radius of the angle holes.
    std::vector<ShapeBase::PointD> plainBaseHoles{};
    std::vector<ShapeBase::PointD> selectedBaseHoles{};
    // Index i selects row i; an index without a row highlights nothing.
    std::vector<DetailSelection> selections{};
    // Drawn last in the grid colour (the Q4NCD plate's lower group), with the angle holes' radius.
    std::vector<ShapeBase::PointD> lowerHoles{};
    // The Q4NCD order: base hole, then each angle hole with its label drawn first in black, then
    // the lower group; otherwise plate and holes, then the selection in red.
    bool labelsBeforeHoles = false;
};

// What one stack grid type is, besides its holes: its name, palette, outline and detail.
struct StackGridType {
    const char* className;
    // The palette of the stack widget class of the grid's own type.
    const PaletteOf& palette;
    RectCorners bar;
    // The front block; none where the bar runs to the front.
    bool hasFrontBlock = true;
    RectCorners frontBlock{};
    // The block is lower than the bar: the step lies at the block's rear end.
    bool stepped = false;
    const StackAngleDetail& detail;
};

// The grid of the hole-pair kind: four pairs of radius 0.008 drawn at the grid's draw offset.
struct HolePairStackGridType {
    StackGridType grid;
    ShapeBase::PointD drawOffset;
    HoleCentres frontCabMounting;
    HoleCentres rearCabMounting;
    HoleCentres frontGridSuspension;
    HoleCentres rearGridSuspension;
};

// The grid of the mounting-holes kind: two pairs of radius 0.0065, the two holes of a pair drawn at
// offsets of their own.
struct MountingHolesStackGridType {
    StackGridType grid;
    ShapeBase::PointD firstHoleOffset;
    ShapeBase::PointD secondHoleOffset;
    HoleCentres frontMounting;
    HoleCentres rearMounting;
};

// What every stack grid has: the mode, the index, the limits, and the two drawings between which
// the mode chooses.
class StackGridWdg : public ShapeBase {
public:
    ~StackGridWdg() override;

    // True: the angle detail; false: the topple region.
    bool detailMode = false;
    // Selects the holes and labels of the angle detail.
    int bottomSplayIndex = 0;

    // The allowed band of the centre of gravity (front, then rear limit, metres along x); shows
    // from the next drawing on.
    void setToppleRegion(double frontLimit, double rearLimit);
    double getFrontLimit() const { return frontLimit; }
    double getRearLimit() const { return rearLimit; }

    // In red, from each end of the grid inwards to its limit; a limit that is no number draws no
    // zone.
    void drawToppleRegion();
    // The angle plate below the grid with the holes and labels of the bottom splay index.
    void drawDetail();

    const StackGridType& gridType() const { return type; }

protected:
    explicit StackGridWdg(const StackGridType& type);
    // The bar and the block in the grid colour.
    void drawOutline();
    // The detail or the topple region, by the mode.
    void drawByMode();

    ShapeBase::ChildrenList<ShapeBase*> children;

private:
    const StackGridType& type;
    // Before the owner's first setToppleRegion: zones of zero width at the grid's ends and the
    // origin.
    double frontLimit = 0.0;
    double rearLimit = 0.0;
};

// A stack grid with a front and a rear cabinet-mounting pair and a front and a rear
// grid-suspension pair. The bottom cabinet is mounted at the front pair unless the owner says
// otherwise; the grid hangs at its rear suspension pair unless told.
class HolePairStackGridWdg : public StackGridWdg {
public:
    // The pairs of the flying grids of the kind.
    using HolePair = HolePairArrayGridWdg::HolePair;
    using CabMountingHoles = HolePairArrayGridWdg::CabMountingHoles;
    using FrontCabMountingHoles = HolePairArrayGridWdg::FrontCabMountingHoles;
    using RearCabMountingHoles = HolePairArrayGridWdg::RearCabMountingHoles;
    using GridSuspensionHoles = HolePairArrayGridWdg::GridSuspensionHoles;
    using FrontGridSuspensionHoles = HolePairArrayGridWdg::FrontGridSuspensionHoles;
    using RearGridSuspensionHoles = HolePairArrayGridWdg::RearGridSuspensionHoles;

    explicit HolePairStackGridWdg(const HolePairStackGridType& type);
    ~HolePairStackGridWdg() override;

    void setFrontMountedCabinet(bool front);
    bool isFrontMountedCabinet() const { return frontMountedCabinet; }
    void setFrontSuspendedGrid(bool front);

    const HolePair& frontCabMountingPair() const { return frontCabMountingHoles; }
    const HolePair& rearCabMountingPair() const { return rearCabMountingHoles; }
    const HolePair& frontGridSuspensionPair() const { return frontGridSuspensionHoles; }
    const HolePair& rearGridSuspensionPair() const { return rearGridSuspensionHoles; }

protected:
    // Outline, the flags into the pairs, then the mode's drawing; the pairs draw over it.
    void doDraw() override;

private:
    FrontCabMountingHoles frontCabMountingHoles;
    RearCabMountingHoles rearCabMountingHoles;
    bool frontMountedCabinet = true;
    FrontGridSuspensionHoles frontGridSuspensionHoles;
    RearGridSuspensionHoles rearGridSuspensionHoles;
    bool frontSuspendedGrid = false;
};

// A stack grid with a front and a rear pair of mounting holes.
class MountingHolesStackGridWdg : public StackGridWdg {
public:
    // The pairs of the flying grids of the kind, each hole at an offset of its own.
    using MountingHoles = MountingHolesArrayGridWdg::MountingHoles;
    using FrontMountingHoles = MountingHolesArrayGridWdg::FrontMountingHoles;
    using RearMountingHoles = MountingHolesArrayGridWdg::RearMountingHoles;

    explicit MountingHolesStackGridWdg(const MountingHolesStackGridType& type);
    ~MountingHolesStackGridWdg() override;

    void setFrontMountedCabinet(bool front);
    bool isFrontMountedCabinet() const { return frontMountedCabinet; }

    const MountingHoles& frontMountingPair() const { return frontMountingHoles; }
    const MountingHoles& rearMountingPair() const { return rearMountingHoles; }

protected:
    void doDraw() override;

private:
    FrontMountingHoles frontMountingHoles;
    RearMountingHoles rearMountingHoles;
    bool frontMountedCabinet = true;
};

// The grid of the Q4N stack.
class Q4NStackGridWdg : public MountingHolesStackGridWdg {
public:
    static const MountingHolesStackGridType typeValues;
    Q4NStackGridWdg();
    ~Q4NStackGridWdg() override;
};

// The grid of the Q4NB stack.
class Q4NBStackGridWdg : public MountingHolesStackGridWdg {
public:
    static const MountingHolesStackGridType typeValues;
    Q4NBStackGridWdg();
    ~Q4NBStackGridWdg() override;
};

// The grid of the Q4NM stack.
class Q4NMStackGridWdg : public HolePairStackGridWdg {
public:
    static const HolePairStackGridType typeValues;
    Q4NMStackGridWdg();
    ~Q4NMStackGridWdg() override;
};

// The grid of the Q4NC stack.
class Q4NCStackGridWdg : public HolePairStackGridWdg {
public:
    static const HolePairStackGridType typeValues;
    Q4NCStackGridWdg();
    ~Q4NCStackGridWdg() override;
};

// The grid of the Q4NMD stack.
class Q4NMDStackGridWdg : public HolePairStackGridWdg {
public:
    static const HolePairStackGridType typeValues;
    Q4NMDStackGridWdg();
    ~Q4NMDStackGridWdg() override;
};

// The grid under the Q4NMD cabinet of a Q4NM/Q4NMD stack.
class Q4NMDMixedStackGridWdg : public HolePairStackGridWdg {
public:
    static const HolePairStackGridType typeValues;
    Q4NMDMixedStackGridWdg();
    ~Q4NMDMixedStackGridWdg() override;
};

// The grid of the Q4NCD stack and of the Q4NC/Q4NCD stack.
class Q4NCDStackGridWdg : public HolePairStackGridWdg {
public:
    static const HolePairStackGridType typeValues;
    Q4NCDStackGridWdg();
    ~Q4NCDStackGridWdg() override;
};
