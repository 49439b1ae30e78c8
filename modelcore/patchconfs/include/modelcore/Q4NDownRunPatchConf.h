#pragma once

#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/Q4NFamilyPatchConf.h>

#include <string>

// What the configurations of the Q4N-family flown arrays with Q4ND down cabinets share: the main
// run's predefined configuration on controller 0, the down run's on controller 1, and the Q4ND
// channel definitions for controller 1.
class Q4NDownRunPatchConf : public MixedThreeRackPatchConf<Q4NFamilyPatchConf> {
public:
    void makeDefaultCtrlConnection() override { makeMixedConnection(); }
    // The main run's predefined configuration, by its own cabinet count, into controller 0.
    void loadQ4NConfig(bool force);
    // The down run's, by the down cabinets, into controller 1. It asks with the type and curvature
    // requested for the array but keeps its module number to itself: a module number chosen for
    // the main run is still there at the next load.
    void loadQ4NDConfig(bool force);

protected:
    // mainChannelDefs: the channel definitions of controllers 0 and 2 (the main run's type);
    // mainRunDefCount: whether their module number counts the main run alone.
    Q4NDownRunPatchConf(std::string preDefFile, std::string mainChannelDefs, std::string nameText,
                        std::string fallbackDefFile, bool mainRunDefCount);

    void loadPredefinedParts(bool force) override;
    std::string channelDefFileFor(int controller) const override;
    int channelDefCabinetsFor(int controller) const override;
    // A missing definition leaves the channel as it is.
    bool takesMissingDefinition() const override { return false; }
    // The main run: what a saved entry is made for.
    int fullNodeCabinetCount() const override;

private:
    bool mainRunDefCount_;
};
