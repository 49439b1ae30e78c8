#pragma once

#include <modelcore/Q4NMDMixedPatchConf.h>

#include <string>

// The patch configuration of a Q4NM flown array with Q4NMD down cabinets, or of two small ones
// sharing it.
class Q4NMDMixedArrayPatchConf : public Q4NMDMixedPatchConf {
public:
    static std::string classType;

    Q4NMDMixedArrayPatchConf();
    ~Q4NMDMixedArrayPatchConf() override;

    static std::string& getCreateType() { return classType; }
    static PatchConf* create() { return new Q4NMDMixedArrayPatchConf(); }

    std::string getClassType() override { return classType; }
    // 'l' for the LF amplifiers, 'h' for the HF ones (each counted once), '0' or 'a' as usual.
    char getChannelConnSectType(int controller, int channel) override;
    char getChannelSectTypeParams(int controller, int channel) override;
    // Every channel takes the one neutral definition for the array's length.
    void setDefChannelHLFParams(int controller, int channel) override;

protected:
    std::string linkableGroupClass() const override { return "Q4NMDMixedSpeakerArray"; }
};
