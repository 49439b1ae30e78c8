#pragma once

#include <modelcore/Q4NDownRunPatchConf.h>

#include <string>

// The patch configuration of a Q4N flown array with Q4ND down cabinets.
class Q4NDMixedArrayPatchConf : public Q4NDownRunPatchConf {
public:
    static std::string classType;

    Q4NDMixedArrayPatchConf();
    ~Q4NDMixedArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NDMixedArrayPatchConf(); }

    std::string getClassType() override { return classType; }

protected:
    std::string linkableGroupClass() const override { return "Q4NDMixedSpeakerArray"; }
};
