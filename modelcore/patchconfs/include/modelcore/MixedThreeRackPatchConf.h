#pragma once

#include <modelcore/Controller.h>
#include <modelcore/MixedCabinetRuns.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// What the three-rack configurations of the mixed groups add to the three-rack shape: a second
// controller for the down run (its predefined configurations the row's downRun), whose delay may
// follow the first one's, and the down run's own cabinet group below the pairs of the main run.
template <class Base>
class MixedThreeRackPatchConf : public Base {
public:
    using typename Base::DefaultConfSelection;

    // The down run's predefined configurations, for controller 1.
    std::string ctrl1PreDefFileName;
    DefaultConfSelection ctrl1LoadedDefaultConf;
    // Controller 1 follows the delay steps made on controller 0.
    bool delayTracking = false;

    // Links controller 0 to controller 1 (to nothing without one) with delay tracking, or unlinks it.
    void setDelayTracking(bool on)
    {
        if (Controller* first = this->controllers[0]) {
            first->setLinkedController(on ? this->controllers[1] : nullptr);
            first->setLinkDelayTracking(on);
        }
        delayTracking = on;
    }
    bool getDelayTracking() const { return delayTracking; }

    // A restore may delete or create controller 1; the link follows it.
    bool restoreCtrlAndConSetFromXmlNode(xmlNode* element) override
    {
        const bool restored = Base::restoreCtrlAndConSetFromXmlNode(element);
        setDelayTracking(delayTracking);
        return restored;
    }

protected:
    explicit MixedThreeRackPatchConf(const PatchConfType& type)
        : Base(type), ctrl1PreDefFileName(type.downRun.preDefFile)
    {
        this->setCtrlNo(2);
        setDelayTracking(true);
    }

    CabinetRuns runs() const { return cabinetRunsOf(this->speakerGroup); }

    int servedControllers() const override { return 3; }
    int storedControllerOffset() const override { return 1; }

    // The main run in pairs, then the down group: the last down cabinet first, a second one with
    // it. A group without a down run is paired whole; a third down cabinet pairs with the main run.
    std::vector<std::array<int, 2>> cabinetsByGroup(int cabinets, bool singlePatch) const override
    {
        if (singlePatch)
            return Base::cabinetsByGroup(cabinets, true);
        const int down = std::min({runs().down, 2, cabinets});
        std::vector<std::array<int, 2>> groups;
        Base::groupCabinets(groups, 0, cabinets - down, false);
        if (down > 0)
            groups.push_back({cabinets - 1, down == 2 ? cabinets - 2 : -1});
        return groups;
    }

    // The down group (the last) from controller 1, channels 0, 1, 2; the groups above it by the
    // six-channel rule on controller 0. Without a down run every group is on controller 0.
    void makeMixedConnection()
    {
        const int groups = this->ampsModsGrpsNo;
        if (runs().down > 0 && groups > 0) {
            for (int way = 0; way < 3; ++way)
                this->setChannel2AmpConnection(1, way, groups - 1, way);
            if (groups > 1)
                this->makeSixChannelConnection(groups - 2);
        } else {
            this->makeSixChannelConnection();
        }
        this->patchDiagramChanged = true;
        this->autoConnections = true;
        this->modified = true;
    }

    void writeTypeAttributes(xmlNode* node) override { xmlSetBoolProp(node, "DelayTracking", delayTracking); }
    // An element without the attribute switches tracking off.
    void readTypeAttributes(xmlNode* node) override
    {
        bool on = false;
        try {
            on = xmlGetBoolProp(node, "DelayTracking");
        } catch (const XmlPropE&) {
            on = false;
        }
        setDelayTracking(on);
    }
};
