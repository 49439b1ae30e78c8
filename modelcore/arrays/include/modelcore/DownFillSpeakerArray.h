#pragma once

#include <modelcore/FlownSpeakerArray.h>

#include <libxml/tree.h>

#include <vector>

// A down-fill flown array on one of the flown-array bases: its bottom cabinet optionally
// attenuated, its top cabinet at a fixed splay row, aimed by its tilt alone. Instantiated for
// FlownSpeakerArray, LiftingBarFlownArray and PairedFlownSpeakerArray.
template <class Base>
class DownFillSpeakerArray : public Base {
public:
    // On: the bottom cabinet in mode 'l' (its attenuated sections 3 dB softer), the others 'u';
    // off: all 'u'. No callback, no recalculation.
    void setAutoAttenuation(bool on);
    bool getAutoAttenuation() const { return autoAttenuation; }

    // Within the type's range; the current count too re-places, re-patches and re-applies the
    // top cabinet's row and the attenuation.
    void setCabinetsNo(int n) override;
    // Also the auto-attenuation flag, before the cabinet count.
    void copyGeometryFrom(SpeakerGroup* master) override;
    // Initialises `copy` as the base does and gives it this array's auto-attenuation flag.
    void makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf) override;
    // Out of manual design and with at least one cabinet only.
    void autoCalcualteSplayAnglesIfNecessary() override;
    // The splay angles stay: the tilt turns the bottom cabinet, at its current angles, towards the
    // audience 2 m beyond the coverage start; without audience under that point the tilt stays 0.
    void autocalculateSplayAngles() override;
    // True when the point lies less than 10 degrees below the aim of cabinet `last` at the
    // indexes idx (or above its reference point by 10 degrees or more).
    bool coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr) override;

protected:
    using Base::Base;

    // The row of the top cabinet's splay table that the type always hangs it at.
    virtual int topCabinetSplayIndex() const;
    // Whether autoCalcualteSplayAnglesIfNecessary realigns the vertical SPL planes afterwards.
    virtual bool realignsVerticalSpl() const { return true; }
    // The top cabinet on its row and the attenuation applied; then aimed again (init's placement
    // aimed the array with the top cabinet still on row 0).
    void initDone(bool newPatchConf) override;
    // "AutoAttenuation" after "CabinetsNo".
    void writeAfterCabinetsNo(xmlNode* node) override;
    // "AutoAttenuation" when present and readable; the flag stays otherwise.
    void readBeforeCabinetsNo(xmlNode* node) override;
    void copyAfterCabinetsNo(xmlNode* node) override;

private:
    bool autoAttenuation = true;
    void readAttenuation(xmlNode* node);
};
