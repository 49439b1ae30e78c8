/*
 * Chooses the default wiring of a mixed Q4NMD configuration by cabinet count and patch mode, and
 * shows the main run's length in its name.
 */
#include <modelcore/Q4NMDMixedPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <string>

void Q4NMDMixedPatchConf::makeDefaultCtrlConnection()
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    if (singlePatchMode) {
        // Four cabinets pass 2.0 and 0.25, five pass 2.0 and 0.2, and six pass 3.0 and 0.25.
        makeOneRackConnection(n < 6 ? 2.0 : 3.0, n == 5 ? 0.2 : 0.25);
        return;
    }
    if (n != 5 || paired()) {
        makeOneRackConnection();
        return;
    }
    // Five unpaired cabinets are the exception: channels 1 and 2 feed every group.
    for (int g = 0; g < ampsModsGrpsNo; ++g) {
        setChannel2AmpConnection(0, 1, g, 0);
        setChannel2AmpConnection(0, 2, g, 1);
    }
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

int Q4NMDMixedPatchConf::fullNodeCabinetCount() const
{
    return speakerGroup != nullptr ? runs().main : standByCabinetNo;
}

std::string Q4NMDMixedPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    // The number is replaced in a copy, so the loaded selection keeps its own.
    DefaultConfSelection shown = loaded;
    shown.modNo = runs().main;
    return type.name(shown, type.nameWord);
}
