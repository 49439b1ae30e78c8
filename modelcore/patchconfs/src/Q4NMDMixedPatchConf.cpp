#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMDMixedPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <string>
#include <utility>

Q4NMDMixedPatchConf::Q4NMDMixedPatchConf(std::string preDefFile, int groups)
    : OneRackPatchConf(std::move(preDefFile), 8.0, groups)
{
}

int Q4NMDMixedPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenTenSkipped(cabinets); }

char Q4NMDMixedPatchConf::findDefCurvature() { return patchconfrules::smallCabinetCurvature(speakerGroup); }

void Q4NMDMixedPatchConf::makeDefaultCtrlConnection()
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    if (singlePatchMode) {
        makeOneRackConnection(n < 6 ? 2.0 : 3.0, n == 5 ? 0.2 : 0.25);
        return;
    }
    if (n != 5 || paired()) {
        makeOneRackConnection();
        return;
    }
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
    return std::to_string(runs().main) + "Q4NM Q4NMD " + (loaded.curvature == 'L' ? "LOCRV" : "HICRV");
}
