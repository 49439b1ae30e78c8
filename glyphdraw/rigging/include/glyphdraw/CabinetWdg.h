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

// A Q4NC cabinet's profile.
class Q4NCCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NCCabinetWdg();
    ~Q4NCCabinetWdg() override;
    void setBoCabinet(Q4NCCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NCCabinet* cabinet = nullptr;
};

// A Q4NM cabinet's profile.
class Q4NMCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NMCabinetWdg();
    ~Q4NMCabinetWdg() override;
    void setBoCabinet(Q4NMCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NMCabinet* cabinet = nullptr;
};

// A Q4N cabinet's profile.
class Q4NCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NCabinetWdg();
    ~Q4NCabinetWdg() override;
    void setBoCabinet(Q4NCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NCabinet* cabinet = nullptr;
};

// A Q4NMD (down-fill) cabinet's profile.
class Q4NMDCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NMDCabinetWdg();
    ~Q4NMDCabinetWdg() override;
    void setBoCabinet(Q4NMDCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NMDCabinet* cabinet = nullptr;
};

// A Q4ND (down-fill) cabinet's profile.
class Q4NDCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NDCabinetWdg();
    ~Q4NDCabinetWdg() override;
    void setBoCabinet(Q4NDCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NDCabinet* cabinet = nullptr;
};

// A Q4NCD (down-fill) cabinet's profile.
class Q4NCDCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NCDCabinetWdg();
    ~Q4NCDCabinetWdg() override;
    void setBoCabinet(Q4NCDCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NCDCabinet* cabinet = nullptr;
};

// A Q4NB cabinet's profile.
class Q4NBCabinetWdg : public SectionedCabinetWdg {
public:
    static const CabinetWdgType typeValues;
    Q4NBCabinetWdg();
    ~Q4NBCabinetWdg() override;
    void setBoCabinet(Q4NBCabinet* cabinet);

protected:
    void doDraw() override;

private:
    Q4NBCabinet* cabinet = nullptr;
};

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
