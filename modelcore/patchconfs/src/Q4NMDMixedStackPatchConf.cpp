/*
 * Sets up the Q4NMD mixed stack by passing its preset file and 4 to the mixed base.
 */
#include <modelcore/Q4NMDMixedStackPatchConf.h>

#include <string>

std::string Q4NMDMixedStackPatchConf::classType = "Q4NMDMixedStackPatchConf";

Q4NMDMixedStackPatchConf::Q4NMDMixedStackPatchConf() : Q4NMDMixedPatchConf("Q4NMDMixedStackPatchConfPreDef.xml", 4) {}

Q4NMDMixedStackPatchConf::~Q4NMDMixedStackPatchConf() = default;
