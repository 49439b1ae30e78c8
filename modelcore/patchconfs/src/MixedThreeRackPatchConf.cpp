/*
 * Where there is a down run, the last one or two cabinets form an amplifier group of their own on
 * controller 1, and the groups before it take the six-channel connection. cabinetsByGroup puts
 * that group at the end of the list, and makeDefaultCtrlConnection relies on finding it there.
 * Delay tracking is held both as a flag here and as a link on controller 0, so changes go through
 * setDelayTracking.
 */
#include <modelcore/Controller.h>
#include <modelcore/MixedThreeRackPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <algorithm>

MixedThreeRackPatchConf::MixedThreeRackPatchConf(const PatchConfType& type)
    : ThreeRackPatchConf(type), ctrl1PreDefFileName(type.downRun.preDefFile)
{
    // The controller count is set first because setDelayTracking reads controllers[0] and
    // controllers[1].
    setCtrlNo(2);
    setDelayTracking(true);
}

void MixedThreeRackPatchConf::setDelayTracking(bool on)
{
    if (Controller* first = controllers[0]) {
        first->setLinkedController(on ? controllers[1] : nullptr);
        first->setLinkDelayTracking(on);
    }
    delayTracking = on;
}

bool MixedThreeRackPatchConf::restoreCtrlAndConSetFromXmlNode(xmlNode* element)
{
    const bool restored = ThreeRackPatchConf::restoreCtrlAndConSetFromXmlNode(element);
    // Applied again after the base restore, so that controller 0 is linked to whatever
    // controllers[1] points at by then.
    setDelayTracking(delayTracking);
    return restored;
}

std::vector<std::array<int, 2>> MixedThreeRackPatchConf::cabinetsByGroup(int cabinets, bool singlePatch) const
{
    if (singlePatch)
        return ThreeRackPatchConf::cabinetsByGroup(cabinets, true);
    // With 7 cabinets and a down run of 3, down is capped at 2: groupCabinets gets a count of 5
    // and the last group is {6, 5}. A down run of 1 gives {6, -1}, with -1 for the empty place.
    const int down = std::min({runs().down, 2, cabinets});
    std::vector<std::array<int, 2>> groups;
    groupCabinets(groups, 0, cabinets - down, false);
    if (down > 0)
        groups.push_back({cabinets - 1, down == 2 ? cabinets - 2 : -1});
    return groups;
}

void MixedThreeRackPatchConf::makeDefaultCtrlConnection()
{
    const int groups = ampsModsGrpsNo;
    if (runs().down > 0 && groups > 0) {
        for (int way = 0; way < 3; ++way)
            setChannel2AmpConnection(1, way, groups - 1, way);
        if (groups > 1)
            makeSixChannelConnection(groups - 2);
    } else {
        makeSixChannelConnection();
    }
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

void MixedThreeRackPatchConf::finishPredefinedParts()
{
    modified = false;
    patchDiagramChanged = true;
    refreshViews();
}

void MixedThreeRackPatchConf::loadPredefinedParts(bool force)
{
    loadQ4NConfig(force);
    loadQ4NDConfig(force);
    finishPredefinedParts();
}

void MixedThreeRackPatchConf::loadQ4NConfig(bool force)
{
    loadPredefinedPart(force, preDefFileName, runs().main, requestedDefConf, loadedDefConf,
                       requestedDefConf.autoModNo);
}

void MixedThreeRackPatchConf::loadQ4NDConfig(bool force)
{
    // The load works on a copy, so requestedDefConf stays as the main run left it.
    DefaultConfSelection down = requestedDefConf;
    loadPredefinedPart(force, ctrl1PreDefFileName, runs().down, down, ctrl1LoadedDefaultConf, true);
}

std::string MixedThreeRackPatchConf::channelDefFileFor(int controller) const
{
    if (controller == 1 && type.downRun.channelDefFile != nullptr)
        return type.downRun.channelDefFile;
    return ThreeRackPatchConf::channelDefFileFor(controller);
}

int MixedThreeRackPatchConf::channelDefCabinetsFor(int controller) const
{
    if (controller != 1 && type.downRun.mainRunDefCount)
        return runs().main;
    return ThreeRackPatchConf::channelDefCabinetsFor(controller);
}

int MixedThreeRackPatchConf::fullNodeCabinetCount() const
{
    return speakerGroup != nullptr ? runs().main : standByCabinetNo;
}

void MixedThreeRackPatchConf::writeTypeAttributes(xmlNode* node)
{
    xmlSetBoolProp(node, "DelayTracking", delayTracking);
}

void MixedThreeRackPatchConf::readTypeAttributes(xmlNode* node)
{
    bool on = false;
    try {
        on = xmlGetBoolProp(node, "DelayTracking");
    } catch (const XmlPropE&) {
        on = false;
    }
    // A missing or unreadable attribute turns tracking off, and the controller link follows the
    // flag.
    setDelayTracking(on);
}
