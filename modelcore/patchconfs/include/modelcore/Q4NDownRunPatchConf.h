#pragma once

#include <modelcore/MixedThreeRackPatchConf.h>

#include <string>

// What the configurations of the Q4N-family flown arrays with Q4ND down cabinets share: the main
// run's predefined configuration on controller 0, the down run's on controller 1, and the down
// run's channel definitions for controller 1.
class Q4NDownRunPatchConf : public MixedThreeRackPatchConf<ThreeRackPatchConf> {
public:
    void makeDefaultCtrlConnection() override { makeMixedConnection(); }
    // The main run's predefined configuration, by its own cabinet count, into controller 0.
    void loadQ4NConfig(bool force);
    // The down run's, by the down cabinets, into controller 1. It asks with the type and curvature
    // requested for the array but keeps its module number to itself: a module number chosen for
    // the main run is still there at the next load.
    void loadQ4NDConfig(bool force);

protected:
    explicit Q4NDownRunPatchConf(const PatchConfType& type) : MixedThreeRackPatchConf(type) {}

    void loadPredefinedParts(bool force) override;
    // Controller 1 asks the down run's definitions; controllers 0 and 2 count the main run alone
    // when the row says so.
    std::string channelDefFileFor(int controller) const override;
    int channelDefCabinetsFor(int controller) const override;
    // A missing definition leaves the channel as it is.
    bool takesMissingDefinition() const override { return false; }
    // The main run: what a saved entry is made for.
    int fullNodeCabinetCount() const override;
};
