#include <modelcore/Q4NStackPatchConf.h>

#include <string>

std::string Q4NStackPatchConf::classType = "Q4NStackPatchConf";

// The stack has factory configurations of its own and shares the array's channel definitions.
Q4NStackPatchConf::Q4NStackPatchConf()
    : Q4NFamilyPatchConf("Q4NStackPatchConfPreDef.xml", "Q4NPatchConfChannelDef.xml", "Q4N ")
{
}

Q4NStackPatchConf::~Q4NStackPatchConf() = default;
