#pragma once
// The lifting-bar widgets: a flat bar with a row of suspension holes from which a flown array is
// lifted at one hole or at its two end holes; the holes in use are filled in the selection colour.
// Their frame is the owner's (metres, y up); the origin lies at the bar's end next to hole number 1
// and the bar reaches towards -x.

#include <glyphdraw/ArrayGridWdg.h>
#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/WidgetPalette.h>

#include <memory>
#include <vector>

// What one array lifting bar is: its row of holes (radius 0.01) and its rectangle.
struct ArrayLiftingBarType {
    const char* className;
    const PaletteOf& palette;
    int holeCount;
    // x of hole 0; the holes run by holeStep (negative: towards -x), all at holesY.
    double firstHoleX;
    double holeStep;
    double holesY;
    RectCorners rectangle;
};

// A lifting bar of a flown array: the family of Q4NCArrayLiftingBarWdg. A front-mounted bar is
// drawn mirrored about its local y axis.
class ArrayLiftingBarWdg : public ShapeBase {
public:
    // One suspension hole; a pick point while used.
    class SuspensionHole : public ShapeBase {
    public:
        explicit SuspensionHole(const PaletteOf& palette);
        ~SuspensionHole() override;

        bool used = false;
        double radius = 0.01;

    protected:
        void doDraw() override;

    private:
        const PaletteOf& palette;
    };
    // A connection flap of the bar; it stays at the bar's origin and draws nothing.
    class ConnectionFlap : public ShapeBase {
    public:
        ConnectionFlap();
        ~ConnectionFlap() override;

    protected:
        void doDraw() override;
    };

    explicit ArrayLiftingBarWdg(const ArrayLiftingBarType& type);
    ~ArrayLiftingBarWdg() override;

    // Remembers the mounting; true mirrors the bar (scaling (-1, 1)), false restores (1, 1).
    void setFrontMounted(bool frontMounted);
    // One pick point: the hole at holeIndex is used (none when it is no hole of the bar); two:
    // both end holes, whatever holeIndex; any other count: none. The holes marked by the last call
    // are cleared first.
    void setPickPoints(int pickPointsNo, int holeIndex);

    const ArrayLiftingBarType& barType() const { return type; }
    int holeCount() const { return static_cast<int>(holes.size()); }
    const SuspensionHole& hole(int index) const { return *holes[static_cast<std::size_t>(index)]; }
    bool isFrontMounted() const { return frontMounted; }
    int getFirstPickHole() const { return firstPickHole; }
    int getSecondPickHole() const { return secondPickHole; }

protected:
    void doDraw() override;

private:
    bool isHole(int index) const { return index >= 0 && index < holeCount(); }

    const ArrayLiftingBarType& type;
    ShapeBase::ChildrenList<ShapeBase*> children;
    // Created once; their addresses stay valid while attached.
    std::vector<std::unique_ptr<SuspensionHole>> holes;
    ConnectionFlap flaps[2];
    bool frontMounted = false;
    int firstPickHole = -1;
    int secondPickHole = -1;
};

// The lifting bar of the Q4NC, Q4NCD and Q4NCDMixed arrays, and of the Q4NM family on the KOVA grid.
class Q4NCArrayLiftingBarWdg : public ArrayLiftingBarWdg {
public:
    static const ArrayLiftingBarType typeValues;
    Q4NCArrayLiftingBarWdg();
    ~Q4NCArrayLiftingBarWdg() override;
};

// The lifting bar of the Q4NM array.
class Q4NMArrayLiftingBarWdg : public ArrayLiftingBarWdg {
public:
    static const ArrayLiftingBarType typeValues;
    Q4NMArrayLiftingBarWdg();
    ~Q4NMArrayLiftingBarWdg() override;
};

// The lifting bar of the Q4NMD array.
class Q4NMDArrayLiftingBarWdg : public ArrayLiftingBarWdg {
public:
    static const ArrayLiftingBarType typeValues;
    Q4NMDArrayLiftingBarWdg();
    ~Q4NMDArrayLiftingBarWdg() override;
};

// The lifting bar of the Q4NMDMixed array.
class Q4NMDMixedArrayLiftingBarWdg : public ArrayLiftingBarWdg {
public:
    static const ArrayLiftingBarType typeValues;
    Q4NMDMixedArrayLiftingBarWdg();
    ~Q4NMDMixedArrayLiftingBarWdg() override;
};

// The light-weight bar of the low-cost frame of the Q4NM family: 19 holes in its upper bar over a
// lower block. It places itself at x 0.01 in its owner and is never mirrored.
class LightWeightBarWdg : public ShapeBase {
public:
    static constexpr ShapeBase::Colord EDGE_COLOR{0.0, 0.0, 0.0};
    static constexpr ShapeBase::Colord GRID_COLOR{0.65, 0.79, 0.94};
    static constexpr int holeCount = 19;

    // One suspension hole of the bar.
    class SuspensionHole : public ShapeBase {
    public:
        SuspensionHole();
        ~SuspensionHole() override;

        bool used = false;
        double radius = 0.01;

    protected:
        void doDraw() override;
    };

    LightWeightBarWdg();
    ~LightWeightBarWdg() override;

    // Hole number k (1 the rightmost, nearest the origin; 19 the leftmost) is the one pick point;
    // -2 marks both end holes; any other number none.
    void setUsedSuspensionHole(int holeNumber);

    const SuspensionHole& hole(int index) const { return holes[index]; }

protected:
    void doDraw() override;

private:
    SuspensionHole holes[holeCount];
    double firstHoleX = -0.7292;
    double holesY = 0.1475;
    double holeStep = 0.0396;
    ShapeBase::ChildrenList<ShapeBase*> children;
};
