#pragma once

#include <modelcore/Q4NCTypePatchConf.h>

#include <string>

// The patch configuration of a Q4NCD flown array.
class Q4NCDArrayPatchConf : public Q4NCTypePatchConf {
public:
    static std::string classType;

    Q4NCDArrayPatchConf();
    ~Q4NCDArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCDArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeThreeChannelConnection(); }
    // Always 4: the factory tunes this type once, whatever its length.
    int findPatchConfModNo(int cabinets) override;

protected:
    std::string linkableGroupClass() const override { return "Q4NCDSpeakerArray"; }
};
