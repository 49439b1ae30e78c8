#pragma once

#include <modelcore/Q4NDownRunPatchConf.h>

#include <string>

// The patch configuration of an Orrowin flown array with Q4ND down cabinets.
class Q4NBDMixedArrayPatchConf : public Q4NDownRunPatchConf {
public:
    static std::string classType;

    Q4NBDMixedArrayPatchConf();
    ~Q4NBDMixedArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NBDMixedArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    // The mixed groups, and each group's HF amplifier also feeding the further HF sections of its
    // Orrowin cabinets (not the Q4ND down cabinets).
    void crateAndConnectAmps() override;

protected:
    std::string linkableGroupClass() const override { return "Q4NBDMixedSpeakerArray"; }
};
