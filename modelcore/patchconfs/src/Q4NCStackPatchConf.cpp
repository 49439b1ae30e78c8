/*
 * Sets up the Q4NC stack with its own preset file, using the same even number of at least four as
 * the array.
 */
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCStackPatchConf.h>

#include <string>

std::string Q4NCStackPatchConf::classType = "Q4NCStackPatchConf";

Q4NCStackPatchConf::Q4NCStackPatchConf() : Q4NCTypePatchConf("Q4NCStackPatchConfPreDef.xml", "Q4NC") {}

Q4NCStackPatchConf::~Q4NCStackPatchConf() = default;

int Q4NCStackPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenAtLeastFour(cabinets); }
