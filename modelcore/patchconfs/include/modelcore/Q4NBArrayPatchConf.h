#pragma once

#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// The patch configuration of a Q4NB flown array.
class Q4NBArrayPatchConf : public Q4NFamilyPatchConf {
public:
    static std::string classType;

    Q4NBArrayPatchConf();
    ~Q4NBArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NBArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }

protected:
    std::string linkableGroupClass() const override { return "Q4NBSpeakerArray"; }
};
