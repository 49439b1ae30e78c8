#pragma once

#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/OneRackPatchConf.h>

#include <string>

// The one-rack layout of the Q4NM groups with a Q4NMD down cabinet: main and down cabinets
// grouped alike, the predefined configuration and shown name by the main run, and the down
// cabinet's delay the presenter sets.
class Q4NMDMixedPatchConf : public OneRackPatchConf {
public:
    // s; the down cabinet's delay, kept for the configuration's life only.
    double nmdDelay = 0.0;

    void setNMDDelay(double delay) { nmdDelay = delay; }
    double getNMDDelay() const { return nmdDelay; }

    // Controller 0 as the Q4NM, but five cabinets (two groups) both LF 1 and HF 2, and in single
    // patch mode up to five cabinets all LF 1 and HF 2.
    void makeDefaultCtrlConnection() override;

protected:
    explicit Q4NMDMixedPatchConf(const PatchConfType& type) : OneRackPatchConf(type) {}

    CabinetRuns runs() const { return cabinetRunsOf(speakerGroup); }
    int predefinedCabinetCount() const override { return runs().main; }
    int fullNodeCabinetCount() const override;
    // The row's name with the main run's length in place of the module number.
    std::string predefinedName(const DefaultConfSelection& loaded) override;
};
