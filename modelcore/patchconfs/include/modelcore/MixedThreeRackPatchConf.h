#pragma once

#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <array>
#include <string>
#include <vector>

// The three-rack configurations of the mixed groups: the main run's predefined configuration on
// controller 0, the down run's (the row's downRun) on controller 1, whose delay may follow
// controller 0's, and the down run's own cabinet group below the pairs of the main run. It loads
// as the Q4N types with Q4ND down cabinets do, which show its two loaders; the Q4NC/Q4NCD layout
// loads its own parts.
class MixedThreeRackPatchConf : public ThreeRackPatchConf {
public:
    // A row of the layout gives its down run and the controllers the layout drives (three served,
    // every present one stored), and no wiring, which the layout never reads as it wires its own;
    // nor the one-rack fields, nor an alternative configuration, which only the Q4NC/Q4NCD layout
    // reads.
    static constexpr bool fitsLayout(const PatchConfType& row) { return fitsMixedLayout(row) && !row.givesAlternative(); }

    // The down run's predefined configurations, for controller 1.
    std::string ctrl1PreDefFileName;
    DefaultConfSelection ctrl1LoadedDefaultConf;
    // Controller 1 follows the delay steps made on controller 0.
    bool delayTracking = false;

    // Links controller 0 to controller 1 (to nothing without one) with delay tracking, or unlinks it.
    void setDelayTracking(bool on);
    bool getDelayTracking() const { return delayTracking; }

    // The down group from controller 1, channels 0, 1, 2; the groups above it by the six-channel
    // rule on controller 0. Without a down run every group is on controller 0.
    void makeDefaultCtrlConnection() override;
    // A restore may delete or create controller 1; the link follows it.
    bool restoreCtrlAndConSetFromXmlNode(xmlNode* element) override;
    int ownControllerDownRun() const override { return runs().down; }

protected:
    explicit MixedThreeRackPatchConf(const PatchConfType& type);

    static constexpr bool fitsMixedLayout(const PatchConfType& row)
    {
        return row.wiring == PatchConfType::Wiring::ByLayout && readsNoOneRackField(row) &&
               row.downRun.preDefFile != nullptr && row.servedControllers == 3 && row.storedControllerOffset == 1;
    }

    // The main run's predefined configuration, by its own cabinet count, into controller 0.
    void loadQ4NConfig(bool force);
    // The down run's, by the down cabinets, into controller 1. It asks with the type and curvature
    // requested for the array but keeps its module number to itself: a module number chosen for
    // the main run is still there at the next load.
    void loadQ4NDConfig(bool force);

    CabinetRuns runs() const { return cabinetRunsOf(speakerGroup); }

    // The main run in pairs, then the down group: the last down cabinet first, a second one with
    // it. A group without a down run is paired whole; a third down cabinet pairs with the main run.
    std::vector<std::array<int, 2>> cabinetsByGroup(int cabinets, bool singlePatch) const override;
    // The main run's part, then the down run's.
    void loadPredefinedParts(bool force) override;
    // The main run: what a saved entry is made for.
    int fullNodeCabinetCount() const override;
    // Controller 1 asks the down run's definitions, when the row has them; controllers 0 and 2
    // count the main run alone when the row says so.
    std::string channelDefFileFor(int controller) const override;
    int channelDefCabinetsFor(int controller) const override;
    void writeTypeAttributes(xmlNode* node) override;
    // An element without the attribute switches tracking off.
    void readTypeAttributes(xmlNode* node) override;

    // The shared tail of a load of several parts: unmodified, redrawn, the views told.
    void finishPredefinedParts();
};
