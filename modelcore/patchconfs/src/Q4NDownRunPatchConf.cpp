#include <modelcore/Q4NDownRunPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <utility>

Q4NDownRunPatchConf::Q4NDownRunPatchConf(std::string preDefFile, std::string mainChannelDefs, std::string nameText,
                                         std::string fallbackDefFile, bool mainRunDefCount)
    : MixedThreeRackPatchConf("Q4NDArrayPatchConfPreDefCtrl1.xml", std::move(preDefFile), std::move(mainChannelDefs),
                              std::move(nameText), std::move(fallbackDefFile)),
      mainRunDefCount_(mainRunDefCount)
{
}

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
    DefaultConfSelection down = requestedDefConf;
    loadPredefinedPart(force, ctrl1PreDefFileName, runs().down, down, ctrl1LoadedDefaultConf, true);
}

std::string Q4NDownRunPatchConf::channelDefFileFor(int controller) const
{
    return controller == 1 ? "Q4NDPatchConfChannelDef.xml" : Q4NFamilyPatchConf::channelDefFileFor(controller);
}

int Q4NDownRunPatchConf::channelDefCabinetsFor(int controller) const
{
    if (controller != 1 && mainRunDefCount_)
        return runs().main;
    return Q4NFamilyPatchConf::channelDefCabinetsFor(controller);
}

int Q4NDownRunPatchConf::fullNodeCabinetCount() const
{
    return speakerGroup != nullptr ? runs().main : standByCabinetNo;
}
