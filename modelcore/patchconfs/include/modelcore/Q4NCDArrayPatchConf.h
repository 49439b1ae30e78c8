#pragma once

#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NCD flown array.
class Q4NCDArrayPatchConf : public ThreeRackPatchConf {
public:
    static std::string classType;

    Q4NCDArrayPatchConf();
    ~Q4NCDArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCDArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeThreeChannelConnection(); }
    void setDefChannelHLFParams(int controller, int channel) override;
    char getChannelSectTypeParams(int controller, int channel) override;
    // Always 4: the factory tunes this type once, whatever its length.
    int findPatchConfModNo(int cabinets) override;
    char findDefCurvature() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NCDSpeakerArray"; }
    std::string predefinedName(const DefaultConfSelection& loaded) override;
};
