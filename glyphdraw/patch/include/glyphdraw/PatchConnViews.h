#pragma once
// The diagram and table views of the nineteen patch-configuration classes. The thirteen three-way
// classes (three racks of 5, 4 and 3 slots, LF/MF/HF groups) share one layout, the six two-way
// classes (one rack of 4, LF/HF groups) another. Each class is thin, made from its row of the list of
// group types: its two names and its amplifier widget; the layout follows from the configuration's racks.

#include <glyphdraw/AmplifierWdg.h>
#include <glyphdraw/PatchConnViewBase.h>

#include <modelcore/FamilyStatics.h>

#include <string>
#include <vector>

class Amplifier;
class PatchConf;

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

// The diagram view `View` of one configuration class, drawn with the amplifier widget `Widget`.
template <class View, class Widget>
class PatchConnDiaView : public PatchConnDiaViewBase, public FamilyStatics<View, PatchConnViewBase> {
public:
    Widget ampWdg;

    PatchConnDiaView() { ampWdg.deBitmap = deBitmap; }

    const std::string& getClassType() override { return View::classType; }
    const std::string& getViewTarget() override { return View::viewTarget; }
    void drawDE() override { drawPatchDiagram(*this, ampWdg); }
};

// The table view `View` of one configuration class.
template <class View>
class PatchConnTableView : public PatchConnTableViewBase, public FamilyStatics<View, PatchConnViewBase> {
public:
    const std::string& getClassType() override { return View::classType; }
    const std::string& getViewTarget() override { return View::viewTarget; }
    void drawDE() override { drawPatchTable(*this); }
};

// The two views of each type of the list of group types, named after its configuration class, which they draw.
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, SpeakersPosition, Amplifiers, ...)                 \
    class Code##Kind##PatchConnDiaView                                                                 \
        : public PatchConnDiaView<Code##Kind##PatchConnDiaView, Amplifiers##AmplifierWdg> {            \
    public:                                                                                            \
        static constexpr FamilyNames typeValues{#Code #Kind "PatchConnDiaView", #Conf};                \
    };                                                                                                 \
    class Code##Kind##PatchConnTableView : public PatchConnTableView<Code##Kind##PatchConnTableView> { \
    public:                                                                                            \
        static constexpr FamilyNames typeValues{#Code #Kind "PatchConnTableView", #Conf};              \
    };
#include <modelcore/GroupTypes.def>
