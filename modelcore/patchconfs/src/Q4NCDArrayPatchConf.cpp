/*
 * Sets up the Q4NCD array with its own preset file, using number 4 for every cabinet count.
 */
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/PatchConfRules.h>

#include <string>

std::string Q4NCDArrayPatchConf::classType = "Q4NCDArrayPatchConf";

Q4NCDArrayPatchConf::Q4NCDArrayPatchConf() : Q4NCTypePatchConf("Q4NCDArrayPatchConfPreDef.xml", "Q4NCD") {}

Q4NCDArrayPatchConf::~Q4NCDArrayPatchConf() = default;

int Q4NCDArrayPatchConf::findPatchConfModNo(int) { return 4; }
