#pragma once
// The flying-grid widgets of the flown arrays: a grid drawn as filled rectangles with its holes as
// small circles, the pair of each kind in use filled in the selection colour. Their frame is the
// owner's (metres, y up), front towards +x. They know nothing of the model: the owner places them
// and says at which pair the cabinet is mounted.

#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/WidgetPalette.h>

// Two opposite corners of a rectangle, in the order drawRectangle takes them.
struct RectCorners {
    ShapeBase::PointD first;
    ShapeBase::PointD second;
};

// The centres of the two holes of a pair, stored relative to the grid's draw offset.
struct HoleCentres {
    ShapeBase::PointD first;
    ShapeBase::PointD second;
};

// What one grid of the hole-pair kind is: two rectangles and four pairs of holes of radius 0.008.
struct HolePairGridType {
    const char* className;
    const PaletteOf& palette;
    RectCorners bar;
    RectCorners frontBlock;
    // Added to every stored hole centre when the hole is drawn.
    ShapeBase::PointD drawOffset;
    HoleCentres frontCabMounting;
    HoleCentres rearCabMounting;
    HoleCentres frontGridSuspension;
    HoleCentres rearGridSuspension;
};

// What one grid of the mounting-holes kind is: a bar, a front block and two tabs on top of the
// bar, and two pairs of mounting holes of radius 0.0065.
struct MountingHolesGridType {
    const char* className;
    const PaletteOf& palette;
    RectCorners bar;
    RectCorners frontBlock;
    RectCorners frontTab;
    RectCorners rearTab;
    ShapeBase::PointD drawOffset;
    HoleCentres frontMounting;
    HoleCentres rearMounting;
};

// A flying grid with a front and a rear cabinet-mounting pair and a front and a rear
// grid-suspension pair: the family of Q4NCArrayGridWdg. The cabinet is mounted at the front pair
// unless the owner says otherwise; the grid hangs at its rear suspension pair unless told.
class HolePairArrayGridWdg : public ShapeBase {
public:
    // Two holes, filled in the selection colour while the pair is in use, drawn at their centres
    // moved by the grid's draw offset. The stack grids of the kind use the same pairs.
    class HolePair : public ShapeBase {
    public:
        HolePair(const HolePairGridType& grid, PointD first, PointD second);
        HolePair(const PaletteOf& palette, PointD drawOffset, PointD first, PointD second);
        ~HolePair() override;

        bool highlighted = false;
        PointD firstCentre;
        PointD secondCentre;
        double firstRadius = 0.008;
        double secondRadius = 0.008;

    protected:
        void doDraw() override;

    private:
        const PaletteOf& palette;
        PointD drawOffset;
    };
    // The pairs at which a cabinet is mounted to the grid.
    class CabMountingHoles : public HolePair {
    public:
        using HolePair::HolePair;
        ~CabMountingHoles() override;
    };
    class FrontCabMountingHoles : public CabMountingHoles {
    public:
        using CabMountingHoles::CabMountingHoles;
        ~FrontCabMountingHoles() override;
    };
    class RearCabMountingHoles : public CabMountingHoles {
    public:
        using CabMountingHoles::CabMountingHoles;
        ~RearCabMountingHoles() override;
    };
    // The pairs at which the grid itself is suspended.
    class GridSuspensionHoles : public HolePair {
    public:
        using HolePair::HolePair;
        ~GridSuspensionHoles() override;
    };
    class FrontGridSuspensionHoles : public GridSuspensionHoles {
    public:
        using GridSuspensionHoles::GridSuspensionHoles;
        ~FrontGridSuspensionHoles() override;
    };
    class RearGridSuspensionHoles : public GridSuspensionHoles {
    public:
        using GridSuspensionHoles::GridSuspensionHoles;
        ~RearGridSuspensionHoles() override;
    };

    explicit HolePairArrayGridWdg(const HolePairGridType& type);
    ~HolePairArrayGridWdg() override;

    // At which cabinet-mounting pair the cabinet is mounted; shows from the next drawing on.
    void setFrontMountedCabinet(bool front);
    bool isFrontMountedCabinet() const { return frontMountedCabinet; }
    // At which grid-suspension pair the grid hangs; shows from the next drawing on.
    void setFrontSuspendedGrid(bool front);

    const HolePairGridType& gridType() const { return type; }
    const HolePair& frontCabMountingPair() const { return frontCabMountingHoles; }
    const HolePair& rearCabMountingPair() const { return rearCabMountingHoles; }
    const HolePair& frontGridSuspensionPair() const { return frontGridSuspensionHoles; }
    const HolePair& rearGridSuspensionPair() const { return rearGridSuspensionHoles; }

protected:
    // The bar and the front block; then the flags go into the pairs, which draw next.
    void doDraw() override;

private:
    const HolePairGridType& type;
    ShapeBase::ChildrenList<ShapeBase*> children;
    FrontCabMountingHoles frontCabMountingHoles;
    RearCabMountingHoles rearCabMountingHoles;
    bool frontMountedCabinet = true;
    FrontGridSuspensionHoles frontGridSuspensionHoles;
    RearGridSuspensionHoles rearGridSuspensionHoles;
    bool frontSuspendedGrid = false;
};

// A flying grid with a front and a rear pair of mounting holes: the family of Q4NArrayGridWdg.
class MountingHolesArrayGridWdg : public ShapeBase {
public:
    // Two mounting holes of one radius, filled in the selection colour while in use, drawn at
    // their centres moved by the grid's draw offset (the stack grids of the kind move the two
    // holes by offsets of their own).
    class MountingHoles : public ShapeBase {
    public:
        MountingHoles(const MountingHolesGridType& grid, PointD first, PointD second);
        MountingHoles(const PaletteOf& palette, PointD firstOffset, PointD secondOffset, PointD first,
                      PointD second);
        ~MountingHoles() override;

        bool highlighted = false;
        PointD firstCentre;
        PointD secondCentre;
        double radius = 0.0065;

    protected:
        void doDraw() override;

    private:
        const PaletteOf& palette;
        PointD firstOffset;
        PointD secondOffset;
    };
    class FrontMountingHoles : public MountingHoles {
    public:
        using MountingHoles::MountingHoles;
        ~FrontMountingHoles() override;
    };
    class RearMountingHoles : public MountingHoles {
    public:
        using MountingHoles::MountingHoles;
        ~RearMountingHoles() override;
    };

    explicit MountingHolesArrayGridWdg(const MountingHolesGridType& type);
    ~MountingHolesArrayGridWdg() override;

    void setFrontMountedCabinet(bool front);
    bool isFrontMountedCabinet() const { return frontMountedCabinet; }

    const MountingHolesGridType& gridType() const { return type; }
    const MountingHoles& frontMountingPair() const { return frontMountingHoles; }
    const MountingHoles& rearMountingPair() const { return rearMountingHoles; }

protected:
    // The bar, the front block and the two tabs; then the flag goes into the pairs.
    void doDraw() override;

private:
    const MountingHolesGridType& type;
    ShapeBase::ChildrenList<ShapeBase*> children;
    FrontMountingHoles frontMountingHoles;
    RearMountingHoles rearMountingHoles;
    bool frontMountedCabinet = true;
};

// The grid of the Q4NC, Q4NCD and Q4NCDMixed arrays.
class Q4NCArrayGridWdg : public HolePairArrayGridWdg {
public:
    static const HolePairGridType typeValues;
    Q4NCArrayGridWdg();
    ~Q4NCArrayGridWdg() override;
};

// The KOVA grid that the Q4NM, Q4NMD and Q4NMDMixed arrays (and the Q4NMDMixed stack) may hang from.
class CombinationArrayGridWdg : public HolePairArrayGridWdg {
public:
    static const HolePairGridType typeValues;
    CombinationArrayGridWdg();
    ~CombinationArrayGridWdg() override;
};

// The standard grid of the Q4NM array.
class Q4NMArrayGridWdg : public HolePairArrayGridWdg {
public:
    static const HolePairGridType typeValues;
    Q4NMArrayGridWdg();
    ~Q4NMArrayGridWdg() override;
};

// The standard grid of the Q4NMD array.
class Q4NMDArrayGridWdg : public HolePairArrayGridWdg {
public:
    static const HolePairGridType typeValues;
    Q4NMDArrayGridWdg();
    ~Q4NMDArrayGridWdg() override;
};

// The standard grid of the Q4NMDMixed array.
class Q4NMDMixedArrayGridWdg : public HolePairArrayGridWdg {
public:
    static const HolePairGridType typeValues;
    Q4NMDMixedArrayGridWdg();
    ~Q4NMDMixedArrayGridWdg() override;
};

// The grid of the Q4N array.
class Q4NArrayGridWdg : public MountingHolesArrayGridWdg {
public:
    static const MountingHolesGridType typeValues;
    Q4NArrayGridWdg();
    ~Q4NArrayGridWdg() override;
};

// The grid of the Q4ND array.
class Q4NDArrayGridWdg : public MountingHolesArrayGridWdg {
public:
    static const MountingHolesGridType typeValues;
    Q4NDArrayGridWdg();
    ~Q4NDArrayGridWdg() override;
};

// The grid of the Q4NDMixed array.
class Q4NDMixedArrayGridWdg : public MountingHolesArrayGridWdg {
public:
    static const MountingHolesGridType typeValues;
    Q4NDMixedArrayGridWdg();
    ~Q4NDMixedArrayGridWdg() override;
};

// The grid of the Q4NB array.
class Q4NBArrayGridWdg : public MountingHolesArrayGridWdg {
public:
    static const MountingHolesGridType typeValues;
    Q4NBArrayGridWdg();
    ~Q4NBArrayGridWdg() override;
};

// The grid of the Q4NBDMixed array.
class Q4NBDMixedArrayGridWdg : public MountingHolesArrayGridWdg {
public:
    static const MountingHolesGridType typeValues;
    Q4NBDMixedArrayGridWdg();
    ~Q4NBDMixedArrayGridWdg() override;
};
