#pragma once
// The cabinet widgets: each draws one cabinet's side profile (a trapezoid in the wood colour,
// higher at the front, with a metal-work strip along the front and the rear face), placed at the
// cabinet's position and angle in its speaker group's frame (metres, y up, front towards +x).

#include <glyphdraw/ShapeBase.h>
#include <glyphdraw/WidgetPalette.h>

class SectionedCabinet;
class Q4NCCabinet;
class Q4NMCabinet;
class Q4NCabinet;
class Q4NMDCabinet;
class Q4NDCabinet;
class Q4NCDCabinet;
class Q4NBCabinet;

// The five lengths of a side profile, metres.
struct CabinetProfile {
    double frontHeight = 0.0;
    double rearHeight = 0.0;
    // From the rear face to the front face.
    double depth = 0.0;
    // Depth of the metal-work strip behind the front face and in front of the rear face.
    double frontMetalWorkWidth = 0.0;
    double rearMetalWorkWidth = 0.0;
};

// What one cabinet widget type is: its profile and the palette it paints with.
struct CabinetWdgType {
    const char* className;
    // The model cabinet class it draws.
    const char* cabinetClass;
    CabinetProfile profile;
    // The copy of the palette of the speaker-array widget of its own cabinet type, wherever the
    // widget sits (a Q4ND cabinet in a Q4NBDMixed array still paints with Q4NDSpeakerArrayWdg's).
    const PaletteOf& palette;
};

// Paints `profile` centred on the shape's origin, front face at +x: outline in edgeColor filled
// in woodColor, then the two metal-work strips in metalWorkColor.
void paintCabinetProfile(ShapeBase& shape, const CabinetProfile& profile, const PaletteOf& palette);

// The base of the cabinet widgets of the family: the profile's five lengths and the cabinet the
// widget shows. It draws nothing itself.
class SectionedCabinetWdg : public ShapeBase {
public:
    SectionedCabinetWdg();
    SectionedCabinetWdg(double frontHeight, double rearHeight, double depth, double frontMetalWorkWidth,
                        double rearMetalWorkWidth);
    ~SectionedCabinetWdg() override;

    // Shows the cabinet: the widget's origin moves to the cabinet's reference point (x, height)
    // and turns by its angle, both in the group's frame. A null cabinet leaves the placement as
    // it was and the widget draws nothing until it is bound to a cabinet again; a widget never
    // bound draws its profile at its parent's origin.
    void setBoCabinet(SectionedCabinet* cabinet);

    CabinetProfile getProfile() const { return profile; }
    SectionedCabinet* getBoCabinet() const { return boundCabinet; }

protected:
    // What every setBoCabinet does with its cabinet (given as the base of its own class): records
    // it and places the widget on it.
    void place(SectionedCabinet* cabinet);
    // The profile in the palette, unless the widget was bound to no cabinet.
    void paint(const PaletteOf& palette);

private:
    CabinetProfile profile;
    SectionedCabinet* boundCabinet = nullptr;
    bool showsNoCabinet = false;
};

// The cabinet widget of the model cabinet class `Cabinet` by its row: it binds a cabinet of its own
// class and paints the row's profile in the row's palette. The one implementation of the seven.
template <class Cabinet, const CabinetWdgType& row>
class CabinetWdgOf : public SectionedCabinetWdg {
public:
    static constexpr const CabinetWdgType& typeValues = row;
    CabinetWdgOf();
    ~CabinetWdgOf() override;
    void setBoCabinet(Cabinet* cabinet);

protected:
    void doDraw() override;

private:
    Cabinet* cabinet = nullptr;
};

// The members of the family, one row each (CabinetWdg.cpp).
namespace cabinet_rows {
extern const CabinetWdgType Q4NC, Q4NM, Q4N, Q4NMD, Q4ND, Q4NCD, Q4NB;
} // namespace cabinet_rows

class Q4NCCabinetWdg : public CabinetWdgOf<Q4NCCabinet, cabinet_rows::Q4NC> {};
class Q4NMCabinetWdg : public CabinetWdgOf<Q4NMCabinet, cabinet_rows::Q4NM> {};
class Q4NCabinetWdg : public CabinetWdgOf<Q4NCabinet, cabinet_rows::Q4N> {};
// The three down-fill cabinets.
class Q4NMDCabinetWdg : public CabinetWdgOf<Q4NMDCabinet, cabinet_rows::Q4NMD> {};
class Q4NDCabinetWdg : public CabinetWdgOf<Q4NDCabinet, cabinet_rows::Q4ND> {};
class Q4NCDCabinetWdg : public CabinetWdgOf<Q4NCDCabinet, cabinet_rows::Q4NCD> {};
class Q4NBCabinetWdg : public CabinetWdgOf<Q4NBCabinet, cabinet_rows::Q4NB> {};

// The profile of the Q4NB cabinets of a Q4NBDMixed array, with its lengths as class constants.
// The library's own drawings use Q4NBCabinetWdg and Q4NDCabinetWdg there; this one is for callers
// that want the mixed array's own class.
class Q4NBDMixedCabinetWdg : public ShapeBase {
public:
    static constexpr double cabFrontHeight = 0.49;
    static constexpr double cabRearHeight = 0.396;
    static constexpr double cabDepth = 0.755;
    static constexpr double frontMetalWorkWidth = 0.101606;
    static constexpr double rearMetalWorkWidth = 0.114378;

    Q4NBDMixedCabinetWdg();
    ~Q4NBDMixedCabinetWdg() override;
    // As SectionedCabinetWdg::setBoCabinet.
    void setBoCabinet(SectionedCabinet* cabinet);
    SectionedCabinet* getBoCabinet() const { return cabinet; }

protected:
    void doDraw() override;

private:
    SectionedCabinet* cabinet = nullptr;
    bool showsNoCabinet = false;
};
