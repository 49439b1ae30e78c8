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
    // The base's groups, and each group's HF amplifier also feeding the further HF sections of its
    // Q4NB cabinets.
    void crateAndConnectAmps() override;

    // For every configuration that serves Q4NB cabinets in three-rack groups: once the groups are
    // built, the further HF sections of each Q4NB cabinet of the served group are fed by its group's
    // HF amplifier, those of a cabinet outside every group by none.
    static void feedFurtherHfSections(ThreeRackPatchConf& conf);

protected:
    std::string linkableGroupClass() const override { return "Q4NBSpeakerArray"; }
};
