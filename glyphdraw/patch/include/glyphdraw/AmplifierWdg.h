#pragma once

#include <glyphdraw/DiagramElementBase.h>

#include <string>

class AcousticalSourceInput;
class Amplifier;
class Section;
struct TRect;

// One amplifier slot of a patch diagram: the amplifier's glyph by state and side, the feeding
// channel and the driven section on its panel, and, where the view asks, an arrow with the
// cabinets it feeds. The owning view sets deBitmap; left and top place the glyph on the canvas.
class AmplifierWdg : public DiagramElementBase {
public:
    // Not owned; null for an empty slot.
    Amplifier* boAmplifier = nullptr;
    // 0: facing left, arrow and label to the left; 1: facing right, to the right.
    int side = 0;
    bool hasArrow = false;
    bool drawTexts = false;
    // Pictures of the glyph set; not owned; null where the set has none.
    TBitmap* glyph = nullptr;
    TBitmap* arrowGlyph = nullptr;

    ~AmplifierWdg() override;

    // Stores the three values; nothing else.
    void setProps(Amplifier* amplifier, int side, bool arrow);
    void drawDE() override;
    // The glyph and arrow by state and side. A state other than 0 to 2 or a side other than 0 or
    // 1 gives the white glyph facing left and no arrow.
    void loadGlyph();
    void drawInOutStrings();
    virtual void drawOutLabel() = 0;

    // The texts the widget writes for its amplifier (empty where it writes nothing).
    std::string inputLine();
    std::string sectionLine();
    virtual std::string cabinetLine() = 0;
    virtual std::string groupLine();

    // Where the slot's drawing lands on the canvas at the current left and top in the canvas's
    // font: the glyph, and the arrow with its label when one is drawn. Measures only.
    TRect drawnBox();
    // Where the label's text block stands beside the arrow (empty width without a label).
    virtual TRect labelBox() = 0;

protected:
    AmplifierWdg() = default;
    // The section behind an output as this widget's configurations connect them; null when the
    // output is not connected or is no section of that class.
    virtual Section* sectionOf(AcousticalSourceInput* output) = 0;
    // The output's section's cabinet number, from 1; 0 without one.
    int cabinetNumber(AcousticalSourceInput* output);
    // Where the arrow stands: left of the glyph for side 0, right of it for side 1.
    int arrowX() const;
};

// The label of the three-way families: " Cab.:n1 " and "& n2 " for the second cabinet.
class ThreeWayAmplifierWdg : public AmplifierWdg {
public:
    void drawOutLabel() override;
    std::string cabinetLine() override;
    TRect labelBox() override;
};

// The label of the two-way families: a group line over " Cab.:n1 " and " to n_last ".
class TwoWayAmplifierWdg : public AmplifierWdg {
public:
    void drawOutLabel() override;
    std::string cabinetLine() override;
    TRect labelBox() override;
};

class Q4NCAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NDAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NDMixedAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NBAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NBDMixedAmplifierWdg : public ThreeWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NMAmplifierWdg : public TwoWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
class Q4NMDAmplifierWdg : public TwoWayAmplifierWdg {
protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
// Names the speaker group of output 1's cabinet when its configuration, the Q4NM/Q4NMD array's or
// stack's, serves a second group.
class Q4NMDMixedAmplifierWdg : public TwoWayAmplifierWdg {
public:
    std::string groupLine() override;

protected:
    Section* sectionOf(AcousticalSourceInput* output) override;
};
