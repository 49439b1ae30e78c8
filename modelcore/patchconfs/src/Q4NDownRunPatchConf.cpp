/*
 * Loads a mixed array as two parts, main run and down run, each with its own preset file and
 * cabinet count. Controller 1 belongs to the down run when channel definitions are looked up.
 */
#include <modelcore/Q4NDownRunPatchConf.h>
#include <modelcore/SpeakerGroup.h>

void Q4NDownRunPatchConf::loadPredefinedParts(bool force)
{
    loadQ4NConfig(force);
    loadQ4NDConfig(force);
    modified = false;
    patchDiagramChanged = true;
    refreshViews();
}

void Q4NDownRunPatchConf::loadQ4NConfig(bool force)
{
    loadPredefinedPart(force, preDefFileName, runs().main, requestedDefConf, loadedDefConf,
                       requestedDefConf.autoModNo);
}

void Q4NDownRunPatchConf::loadQ4NDConfig(bool force)
{
    // A copy is passed, so loading the down run leaves requestedDefConf untouched.
    DefaultConfSelection down = requestedDefConf;
    loadPredefinedPart(force, ctrl1PreDefFileName, runs().down, down, ctrl1LoadedDefaultConf, true);
}

std::string Q4NDownRunPatchConf::channelDefFileFor(int controller) const
{
    return controller == 1 ? type.downRun.channelDefFile : ThreeRackPatchConf::channelDefFileFor(controller);
}

int Q4NDownRunPatchConf::channelDefCabinetsFor(int controller) const
{
    // Only types with mainRunDefCount choose by the main run's length; controller 1 keeps the
    // base's count in any case.
    if (controller != 1 && type.downRun.mainRunDefCount)
        return runs().main;
    return ThreeRackPatchConf::channelDefCabinetsFor(controller);
}

int Q4NDownRunPatchConf::fullNodeCabinetCount() const
{
    // Without a speaker group there are no runs to measure, so the stand-by count serves instead.
    return speakerGroup != nullptr ? runs().main : standByCabinetNo;
}
