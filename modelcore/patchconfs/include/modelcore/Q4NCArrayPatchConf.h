#pragma once

#include <modelcore/ThreeRackPatchConf.h>

#include <string>

// The patch configuration of a Q4NC flown array.
class Q4NCArrayPatchConf : public ThreeRackPatchConf {
public:
    static std::string classType;

    Q4NCArrayPatchConf();
    ~Q4NCArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }
    void setDefChannelHLFParams(int controller, int channel) override;
    char getChannelSectTypeParams(int controller, int channel) override;
    int findPatchConfModNo(int cabinets) override;
    char findDefCurvature() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NCSpeakerArray"; }
    std::string predefinedName(const DefaultConfSelection& loaded) override;
};
