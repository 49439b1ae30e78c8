/*
 * Runs a mixed array in one of two ways, chosen by altConfig: two presets, one for each run, or
 * one alternative preset for the whole array. The switch decides the parts loaded, the wiring, the
 * channel definition file and the shown name, so it has to be set before any of these is asked
 * for. It is saved and read back with the type's attributes.
 */
#include <modelcore/Q4NCDMixedPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <basetools/XmlProp.h>

#include <algorithm>

Q4NCDMixedPatchConf::Q4NCDMixedPatchConf(const PatchConfType& type)
    : MixedThreeRackPatchConf(type), altPreDefFileName(type.alternative.preDefFile)
{
}

void Q4NCDMixedPatchConf::makeDefaultCtrlConnection()
{
    if (altConfig)
        makeDefaultAltCtrlConnection();
    else
        MixedThreeRackPatchConf::makeDefaultCtrlConnection();
}

void Q4NCDMixedPatchConf::makeDefaultAltCtrlConnection()
{
    // The last group has channels 0, 1 and 3 for LF, MF and HF. The others share LF channel 0 with
    // it and take MF from channel 2. Their HF depends on the distance from the end: with six
    // groups, 3 and 4 use channel 4, and 0 to 2 use channel 5.
    const int last = ampsModsGrpsNo - 1;
    if (last >= 0) {
        setChannel2AmpConnection(0, 0, last, 0);
        setChannel2AmpConnection(0, 1, last, 1);
        setChannel2AmpConnection(0, 3, last, 2);
    }
    for (int g = 0; g < last; ++g) {
        setChannel2AmpConnection(0, 0, g, 0);
        setChannel2AmpConnection(0, 2, g, 1);
    }
    for (int g = 0; g <= last - 3; ++g)
        setChannel2AmpConnection(0, 5, g, 2);
    // The lower bound of 0 keeps the group index from going negative when there are only two
    // groups.
    for (int g = std::max(last - 2, 0); g <= last - 1; ++g)
        setChannel2AmpConnection(0, 4, g, 2);
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

void Q4NCDMixedPatchConf::loadPredefinedParts(bool force)
{
    if (altConfig) {
        loadAltConfig(force);
    } else {
        loadQ4NCConfig(force);
        loadQ4NCDConfig(force);
    }
    finishPredefinedParts();
}

void Q4NCDMixedPatchConf::loadQ4NCConfig(bool force)
{
    loadPredefinedPart(force, preDefFileName, runs().main, requestedDefConf, loadedDefConf,
                       requestedDefConf.autoModNo);
}

// The lower run keeps its own request and result, and passes true where the main run passes its
// autoModNo setting.
void Q4NCDMixedPatchConf::loadQ4NCDConfig(bool force)
{
    loadPredefinedPart(force, ctrl1PreDefFileName, runs().down, ctrl1RequestedDefaultConf, ctrl1LoadedDefaultConf,
                       true);
}

// One preset covers all cabinets, and it reuses the main run's request and result.
void Q4NCDMixedPatchConf::loadAltConfig(bool force)
{
    const int all = speakerGroup != nullptr ? speakerGroup->getCabinetsNo() : 0;
    loadPredefinedPart(force, altPreDefFileName, all, requestedDefConf, loadedDefConf, requestedDefConf.autoModNo);
}

void Q4NCDMixedPatchConf::useAltConfig(bool on)
{
    const bool before = altConfig;
    // Set before the load, because loadPredefinedParts and the name and file lookups branch on it.
    altConfig = on;
    try {
        loadDefaultConfIfNecesary(true);
    } catch (...) {
        // The failed load left the configuration as it was: so is the switch, which tells what is loaded.
        altConfig = before;
        throw;
    }
    // The alternative wiring marks the configuration as modified, so the flag can only be cleared
    // after it.
    makeDefaultCtrlConnection();
    modified = false;
}

std::string Q4NCDMixedPatchConf::channelDefFileFor(int controller) const
{
    return altConfig ? type.alternative.channelDefFile : MixedThreeRackPatchConf::channelDefFileFor(controller);
}

std::string Q4NCDMixedPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    return type.name(loaded, altConfig ? type.alternative.nameWord : type.nameWord);
}

void Q4NCDMixedPatchConf::writeTypeAttributes(xmlNode* node)
{
    MixedThreeRackPatchConf::writeTypeAttributes(node);
    xmlSetIntProp(node, "AltConfig", altConfig ? 1 : 0);
}

void Q4NCDMixedPatchConf::readTypeAttributes(xmlNode* node)
{
    try {
        // Only the value 1 turns the alternative on; another number turns it off.
        altConfig = xmlGetIntProp(node, "AltConfig") == 1;
    } catch (...) {
        // Absent or unreadable: the switch stays as it is.
    }
    // Loads and wires the defaults for the switch before the base reads its own attributes.
    useAltConfig(altConfig);
    MixedThreeRackPatchConf::readTypeAttributes(node);
}
