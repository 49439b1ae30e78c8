#pragma once

#include <modelcore/MixedThreeRackPatchConf.h>

#include <string>

// The mixed three-rack layout of the Q4NC array and stack with Q4NCD cabinets: the Q4NC part on
// controller 0 and the Q4NCD part on controller 1, each with a selection of its own, or the
// alternative configuration (the row's alternative) in which controller 0 drives all of them.
class Q4NCDMixedPatchConf : public MixedThreeRackPatchConf {
public:
    // A row of the layout is a mixed three-rack row with its alternative configuration.
    static constexpr bool fitsLayout(const PatchConfType& row)
    {
        return fitsMixedLayout(row) && row.alternative.preDefFile != nullptr;
    }

    std::string altPreDefFileName;
    // The Q4NCD part's own request: always type 'N' and an automatic curvature.
    DefaultConfSelection ctrl1RequestedDefaultConf;
    // The alternative configuration is in use.
    bool altConfig = false;

    // The connection of the configuration in use: the alternative one while it is on (its
    // controller 1 feeds nothing), otherwise the down group from controller 1.
    void makeDefaultCtrlConnection() override;

    // The Q4NC cabinets' predefined configuration into controller 0.
    void loadQ4NCConfig(bool force);
    // The Q4NCD cabinets' into controller 1.
    void loadQ4NCDConfig(bool force);
    // The alternative one, by all cabinets, into controller 0.
    void loadAltConfig(bool force);

    // Switches to (or from) the alternative configuration, loaded and connected automatically.
    // Passes on PatchConfigE with the configuration and the switch as they were.
    void useAltConfig(bool on);
    bool usingAltConfig() const { return altConfig; }
    // Controller 0: the down group LF 0, MF 1, HF 3; the others LF 0, MF 2; HF 4 for the two
    // above the down group, 5 for the rest.
    void makeDefaultAltCtrlConnection();

protected:
    explicit Q4NCDMixedPatchConf(const PatchConfType& type);

    void loadPredefinedParts(bool force) override;
    // The alternative configuration keeps the controllers it has.
    bool keepsStoredControllerCount() const override { return altConfig; }
    // A saved entry is made for every cabinet, whichever run holds it.
    int fullNodeCabinetCount() const override { return ArrayPatchConf::fullNodeCabinetCount(); }
    // The channel definitions of the configuration in use, whatever the controller.
    std::string channelDefFileFor(int controller) const override;
    std::string predefinedName(const DefaultConfSelection& loaded) override;
    void writeTypeAttributes(xmlNode* node) override;
    void readTypeAttributes(xmlNode* node) override;
};
