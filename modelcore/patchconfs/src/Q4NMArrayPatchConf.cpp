/*
 * Sets up the Q4NM array on its type base with 16 groups.
 */
#include <modelcore/Q4NMArrayPatchConf.h>

#include <string>

std::string Q4NMArrayPatchConf::classType = "Q4NMArrayPatchConf";

Q4NMArrayPatchConf::Q4NMArrayPatchConf() : Q4NMTypePatchConf("Q4NMArrayPatchConfPreDef.xml", 16, "Q4NM ") {}

Q4NMArrayPatchConf::~Q4NMArrayPatchConf() = default;
