#pragma once

#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// The patch configuration of a Q4ND flown array.
class Q4NDArrayPatchConf : public Q4NFamilyPatchConf {
public:
    static std::string classType;

    Q4NDArrayPatchConf();
    ~Q4NDArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NDArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeThreeChannelConnection(); }

protected:
    std::string linkableGroupClass() const override { return "Q4NDSpeakerArray"; }
    std::string loadFailureText() const override;
};
