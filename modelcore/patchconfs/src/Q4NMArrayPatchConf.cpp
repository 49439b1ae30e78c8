#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMArrayPatchConf.h>

#include <string>

std::string Q4NMArrayPatchConf::classType = "Q4NMArrayPatchConf";

Q4NMArrayPatchConf::Q4NMArrayPatchConf() : OneRackPatchConf("Q4NMArrayPatchConfPreDef.xml", 8.0, 16) {}

Q4NMArrayPatchConf::~Q4NMArrayPatchConf() = default;

int Q4NMArrayPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenTenSkipped(cabinets); }

char Q4NMArrayPatchConf::findDefCurvature() { return patchconfrules::smallCabinetCurvature(speakerGroup); }

std::string Q4NMArrayPatchConf::loadFailureText() const
{
    return "The requested factory default patch configuration could not be loaded. Please try a different one.";
}
