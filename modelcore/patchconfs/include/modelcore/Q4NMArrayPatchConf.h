#pragma once

#include <modelcore/OneRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NM flown array, or of two small ones sharing it.
class Q4NMArrayPatchConf : public OneRackPatchConf {
public:
    static std::string classType;

    Q4NMArrayPatchConf();
    ~Q4NMArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeOneRackConnection(); }
    int findPatchConfModNo(int cabinets) override;
    char findDefCurvature() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NMSpeakerArray"; }
    std::string loadFailureText() const override;
    std::string predefinedName(const DefaultConfSelection& loaded) override { return oneRackName(loaded, "Q4NM "); }
};
