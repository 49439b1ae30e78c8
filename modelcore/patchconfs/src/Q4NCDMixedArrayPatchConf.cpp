/*
 * Names the Q4NCD mixed array type and adds no set-up of its own.
 */
#include <modelcore/Q4NCDMixedArrayPatchConf.h>

#include <string>

std::string Q4NCDMixedArrayPatchConf::classType = "Q4NCDMixedArrayPatchConf";

Q4NCDMixedArrayPatchConf::Q4NCDMixedArrayPatchConf() = default;

Q4NCDMixedArrayPatchConf::~Q4NCDMixedArrayPatchConf() = default;
