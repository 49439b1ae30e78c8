#pragma once
// The diagram and table views of the nineteen patch-configuration classes. The thirteen three-way
// classes (three racks of 5, 4 and 3 slots, LF/MF/HF groups) share one layout, the six two-way
// classes (one rack of 4, LF/HF groups) another; each class is one row of the tables below: its
// two names, its amplifier widget and its layout.

#include <glyphdraw/AmplifierWdg.h>
#include <glyphdraw/PatchConnViewBase.h>

#include <string>
#include <vector>

class Amplifier;
class PatchConf;

// A view class's own name and the configuration class it draws.
struct PatchConnViewNames {
    const char* classType;
    const char* viewTarget;
};

// One rack slot of a diagram as the view draws it, in element coordinates of the view.
struct DiagramSlot {
    // Rack 0 to 2, row 0 (the left-hand column, side 0) or 1, slot from 0.
    int rack;
    int row;
    int slot;
    int x;
    int y;
    bool arrow;
    // The slot's amplifier, null when empty.
    Amplifier* amplifier;
};

// The slots a diagram of `conf` draws, in drawing order: the three-way layout for a configuration
// of three racks, the two-way one for one rack, none for anything else or null.
std::vector<DiagramSlot> diagramSlots(PatchConf* conf);

// The drawings of the two layouts and of the two table forms; the views call them from drawDE.
void drawPatchDiagram(PatchConnViewBase& view, AmplifierWdg& widget);
void drawPatchTable(PatchConnViewBase& view);

// The table's texts, as the table writes them.
namespace patchtable {
// Measured once per drawing with the table's font: the cabinet column, each band column, a row.
constexpr const char* cabinetColumnText = " Cabs 16 & 16 ";
constexpr const char* bandColumnText = " Ctrl.: 8 Ch.: 8 ";
constexpr const char* rowText = "H0";
// " Ctrl.: c Ch.: k " for an amplifier fed by channel k of controller c (from 1), " Ctrl.: - Ch.: - "
// for one without a feed.
std::string bandCell(const Amplifier* amplifier);
} // namespace patchtable

template <const PatchConnViewNames& Names, class Widget>
class PatchConnDiaView : public PatchConnDiaViewBase {
public:
    inline static const std::string classType{Names.classType};
    inline static const std::string viewTarget{Names.viewTarget};

    Widget ampWdg;

    PatchConnDiaView() { ampWdg.deBitmap = deBitmap; }

    static PatchConnViewBase* create() { return new PatchConnDiaView(); }
    static const std::string& getCreateType() { return classType; }
    static const std::string& getCreateViewTarget() { return viewTarget; }
    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override { drawPatchDiagram(*this, ampWdg); }
};

template <const PatchConnViewNames& Names>
class PatchConnTableView : public PatchConnTableViewBase {
public:
    inline static const std::string classType{Names.classType};
    inline static const std::string viewTarget{Names.viewTarget};

    static PatchConnViewBase* create() { return new PatchConnTableView(); }
    static const std::string& getCreateType() { return classType; }
    static const std::string& getCreateViewTarget() { return viewTarget; }
    const std::string& getClassType() override { return classType; }
    const std::string& getViewTarget() override { return viewTarget; }
    void drawDE() override { drawPatchTable(*this); }
};

namespace patchviews {
inline constexpr PatchConnViewNames q4nArrayDia{"Q4NArrayPatchConnDiaView", "Q4NArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncArrayDia{"Q4NCArrayPatchConnDiaView", "Q4NCArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmArrayDia{"Q4NMArrayPatchConnDiaView", "Q4NMArrayPatchConf"};
inline constexpr PatchConnViewNames q4ndArrayDia{"Q4NDArrayPatchConnDiaView", "Q4NDArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmdArrayDia{"Q4NMDArrayPatchConnDiaView", "Q4NMDArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmdMixedArrayDia{"Q4NMDMixedArrayPatchConnDiaView", "Q4NMDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4ndMixedArrayDia{"Q4NDMixedArrayPatchConnDiaView", "Q4NDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncdArrayDia{"Q4NCDArrayPatchConnDiaView", "Q4NCDArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncdMixedArrayDia{"Q4NCDMixedArrayPatchConnDiaView", "Q4NCDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4nbArrayDia{"Q4NBArrayPatchConnDiaView", "Q4NBArrayPatchConf"};
inline constexpr PatchConnViewNames q4nbdMixedArrayDia{"Q4NBDMixedArrayPatchConnDiaView", "Q4NBDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4nStackDia{"Q4NStackPatchConnDiaView", "Q4NStackPatchConf"};
inline constexpr PatchConnViewNames q4nmStackDia{"Q4NMStackPatchConnDiaView", "Q4NMStackPatchConf"};
inline constexpr PatchConnViewNames q4ncStackDia{"Q4NCStackPatchConnDiaView", "Q4NCStackPatchConf"};
inline constexpr PatchConnViewNames q4nmdStackDia{"Q4NMDStackPatchConnDiaView", "Q4NMDStackPatchConf"};
inline constexpr PatchConnViewNames q4nmdMixedStackDia{"Q4NMDMixedStackPatchConnDiaView", "Q4NMDMixedStackPatchConf"};
inline constexpr PatchConnViewNames q4ncdStackDia{"Q4NCDStackPatchConnDiaView", "Q4NCDStackPatchConf"};
inline constexpr PatchConnViewNames q4ncdMixedStackDia{"Q4NCDMixedStackPatchConnDiaView", "Q4NCDMixedStackPatchConf"};
inline constexpr PatchConnViewNames q4nbStackDia{"Q4NBStackPatchConnDiaView", "Q4NBStackPatchConf"};

inline constexpr PatchConnViewNames q4nArrayTable{"Q4NArrayPatchConnTableView", "Q4NArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncArrayTable{"Q4NCArrayPatchConnTableView", "Q4NCArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmArrayTable{"Q4NMArrayPatchConnTableView", "Q4NMArrayPatchConf"};
inline constexpr PatchConnViewNames q4ndArrayTable{"Q4NDArrayPatchConnTableView", "Q4NDArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmdArrayTable{"Q4NMDArrayPatchConnTableView", "Q4NMDArrayPatchConf"};
inline constexpr PatchConnViewNames q4nmdMixedArrayTable{"Q4NMDMixedArrayPatchConnTableView", "Q4NMDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4ndMixedArrayTable{"Q4NDMixedArrayPatchConnTableView", "Q4NDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncdArrayTable{"Q4NCDArrayPatchConnTableView", "Q4NCDArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncdMixedArrayTable{"Q4NCDMixedArrayPatchConnTableView", "Q4NCDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4nStackTable{"Q4NStackPatchConnTableView", "Q4NStackPatchConf"};
inline constexpr PatchConnViewNames q4nmStackTable{"Q4NMStackPatchConnTableView", "Q4NMStackPatchConf"};
inline constexpr PatchConnViewNames q4ncStackTable{"Q4NCStackPatchConnTableView", "Q4NCStackPatchConf"};
inline constexpr PatchConnViewNames q4nmdStackTable{"Q4NMDStackPatchConnTableView", "Q4NMDStackPatchConf"};
inline constexpr PatchConnViewNames q4nmdMixedStackTable{"Q4NMDMixedStackPatchConnTableView", "Q4NMDMixedStackPatchConf"};
inline constexpr PatchConnViewNames q4nbArrayTable{"Q4NBArrayPatchConnTableView", "Q4NBArrayPatchConf"};
inline constexpr PatchConnViewNames q4nbdMixedArrayTable{"Q4NBDMixedArrayPatchConnTableView", "Q4NBDMixedArrayPatchConf"};
inline constexpr PatchConnViewNames q4ncdStackTable{"Q4NCDStackPatchConnTableView", "Q4NCDStackPatchConf"};
inline constexpr PatchConnViewNames q4ncdMixedStackTable{"Q4NCDMixedStackPatchConnTableView", "Q4NCDMixedStackPatchConf"};
inline constexpr PatchConnViewNames q4nbStackTable{"Q4NBStackPatchConnTableView", "Q4NBStackPatchConf"};
} // namespace patchviews

// The diagram views: the names, the widget; the layout follows from the configuration's racks.
using Q4NArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nArrayDia, Q4NAmplifierWdg>;
using Q4NCArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4ncArrayDia, Q4NCAmplifierWdg>;
using Q4NMArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nmArrayDia, Q4NMAmplifierWdg>;
using Q4NDArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4ndArrayDia, Q4NDAmplifierWdg>;
using Q4NMDArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nmdArrayDia, Q4NMDAmplifierWdg>;
using Q4NMDMixedArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nmdMixedArrayDia, Q4NMDMixedAmplifierWdg>;
using Q4NDMixedArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4ndMixedArrayDia, Q4NDMixedAmplifierWdg>;
using Q4NCDArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4ncdArrayDia, Q4NCAmplifierWdg>;
using Q4NCDMixedArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4ncdMixedArrayDia, Q4NCAmplifierWdg>;
using Q4NBArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nbArrayDia, Q4NBAmplifierWdg>;
using Q4NBDMixedArrayPatchConnDiaView = PatchConnDiaView<patchviews::q4nbdMixedArrayDia, Q4NBDMixedAmplifierWdg>;
using Q4NStackPatchConnDiaView = PatchConnDiaView<patchviews::q4nStackDia, Q4NAmplifierWdg>;
using Q4NMStackPatchConnDiaView = PatchConnDiaView<patchviews::q4nmStackDia, Q4NMAmplifierWdg>;
using Q4NCStackPatchConnDiaView = PatchConnDiaView<patchviews::q4ncStackDia, Q4NCAmplifierWdg>;
using Q4NMDStackPatchConnDiaView = PatchConnDiaView<patchviews::q4nmdStackDia, Q4NMDAmplifierWdg>;
using Q4NMDMixedStackPatchConnDiaView = PatchConnDiaView<patchviews::q4nmdMixedStackDia, Q4NMDMixedAmplifierWdg>;
using Q4NCDStackPatchConnDiaView = PatchConnDiaView<patchviews::q4ncdStackDia, Q4NCAmplifierWdg>;
using Q4NCDMixedStackPatchConnDiaView = PatchConnDiaView<patchviews::q4ncdMixedStackDia, Q4NCAmplifierWdg>;
using Q4NBStackPatchConnDiaView = PatchConnDiaView<patchviews::q4nbStackDia, Q4NBAmplifierWdg>;

using Q4NArrayPatchConnTableView = PatchConnTableView<patchviews::q4nArrayTable>;
using Q4NCArrayPatchConnTableView = PatchConnTableView<patchviews::q4ncArrayTable>;
using Q4NMArrayPatchConnTableView = PatchConnTableView<patchviews::q4nmArrayTable>;
using Q4NDArrayPatchConnTableView = PatchConnTableView<patchviews::q4ndArrayTable>;
using Q4NMDArrayPatchConnTableView = PatchConnTableView<patchviews::q4nmdArrayTable>;
using Q4NMDMixedArrayPatchConnTableView = PatchConnTableView<patchviews::q4nmdMixedArrayTable>;
using Q4NDMixedArrayPatchConnTableView = PatchConnTableView<patchviews::q4ndMixedArrayTable>;
using Q4NCDArrayPatchConnTableView = PatchConnTableView<patchviews::q4ncdArrayTable>;
using Q4NCDMixedArrayPatchConnTableView = PatchConnTableView<patchviews::q4ncdMixedArrayTable>;
using Q4NStackPatchConnTableView = PatchConnTableView<patchviews::q4nStackTable>;
using Q4NMStackPatchConnTableView = PatchConnTableView<patchviews::q4nmStackTable>;
using Q4NCStackPatchConnTableView = PatchConnTableView<patchviews::q4ncStackTable>;
using Q4NMDStackPatchConnTableView = PatchConnTableView<patchviews::q4nmdStackTable>;
using Q4NMDMixedStackPatchConnTableView = PatchConnTableView<patchviews::q4nmdMixedStackTable>;
using Q4NBArrayPatchConnTableView = PatchConnTableView<patchviews::q4nbArrayTable>;
using Q4NBDMixedArrayPatchConnTableView = PatchConnTableView<patchviews::q4nbdMixedArrayTable>;
using Q4NCDStackPatchConnTableView = PatchConnTableView<patchviews::q4ncdStackTable>;
using Q4NCDMixedStackPatchConnTableView = PatchConnTableView<patchviews::q4ncdMixedStackTable>;
using Q4NBStackPatchConnTableView = PatchConnTableView<patchviews::q4nbStackTable>;
