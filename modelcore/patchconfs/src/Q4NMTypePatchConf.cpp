/*
 * Common rules of the Q4NM types: an even number that skips 10, and a curvature suited to small
 * cabinet counts.
 */
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NMTypePatchConf.h>

#include <utility>

// The subclass sets the number of groups, while 8.0 is the same for all of them.
Q4NMTypePatchConf::Q4NMTypePatchConf(std::string preDefFile, int groups, std::string typeText)
    : OneRackPatchConf(std::move(preDefFile), 8.0, groups), shownTypeText(std::move(typeText))
{
}

int Q4NMTypePatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenTenSkipped(cabinets); }

char Q4NMTypePatchConf::findDefCurvature() { return patchconfrules::smallCabinetCurvature(speakerGroup); }

std::string Q4NMTypePatchConf::loadFailureText() const
{
    return "The requested factory default patch configuration could not be loaded. Please try a different one.";
}
