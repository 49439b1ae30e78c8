#pragma once

#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// The patch configuration of a Q4N flown array.
class Q4NArrayPatchConf : public Q4NFamilyPatchConf {
public:
    static std::string classType;

    Q4NArrayPatchConf();
    ~Q4NArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    void makeDefaultCtrlConnection() override { makeSixChannelConnection(); }

protected:
    std::string linkableGroupClass() const override { return "Q4NSpeakerArray"; }
};
