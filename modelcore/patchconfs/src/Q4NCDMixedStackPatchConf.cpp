/*
 * Names the Q4NCD mixed stack type and adds no set-up of its own.
 */
#include <modelcore/Q4NCDMixedStackPatchConf.h>

#include <string>

std::string Q4NCDMixedStackPatchConf::classType = "Q4NCDMixedStackPatchConf";

Q4NCDMixedStackPatchConf::Q4NCDMixedStackPatchConf() = default;

Q4NCDMixedStackPatchConf::~Q4NCDMixedStackPatchConf() = default;
