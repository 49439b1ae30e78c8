#pragma once

#include <modelcore/OneRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NMD flown array, or of two small ones sharing it.
class Q4NMDArrayPatchConf : public OneRackPatchConf {
public:
    static std::string classType;

    Q4NMDArrayPatchConf();
    ~Q4NMDArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMDArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    // Controller 0: LF 0 and HF 1 feed the first array, LF 2 and HF 3 the second one sharing the
    // configuration; in single patch mode as the Q4NM. Each pair is made once per cabinet it feeds.
    void makeDefaultCtrlConnection() override;
    // The cabinet count itself: each length has its own tuning.
    int findPatchConfModNo(int cabinets) override { return cabinets; }
    char findDefCurvature() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NMDSpeakerArray"; }
    std::string predefinedName(const DefaultConfSelection& loaded) override { return oneRackName(loaded, "Q4NMD "); }
};
