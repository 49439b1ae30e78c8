#pragma once

#include <modelcore/Q4NCDMixedPatchConf.h>

#include <string>

// The patch configuration of a Q4NC flown array with Q4NCD cabinets.
class Q4NCDMixedArrayPatchConf : public Q4NCDMixedPatchConf {
public:
    static std::string classType;

    Q4NCDMixedArrayPatchConf();
    ~Q4NCDMixedArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NCDMixedArrayPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NCDMixedSpeakerArray"; }
};
