/*
 * Sets up the Q4NC array with its own preset file and picks definitions by an even number of at
 * least four.
 */
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

std::string Q4NCArrayPatchConf::classType = "Q4NCArrayPatchConf";

Q4NCArrayPatchConf::Q4NCArrayPatchConf() : Q4NCTypePatchConf("Q4NCArrayPatchConfPreDef.xml", "Q4NC") {}

Q4NCArrayPatchConf::~Q4NCArrayPatchConf() = default;

int Q4NCArrayPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenAtLeastFour(cabinets); }
