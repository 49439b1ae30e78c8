/*
 * Sets up the Q4N array by handing its files and name text to the family base.
 */
#include <modelcore/Q4NArrayPatchConf.h>

#include <string>

std::string Q4NArrayPatchConf::classType = "Q4NArrayPatchConf";

Q4NArrayPatchConf::Q4NArrayPatchConf()
    : Q4NFamilyPatchConf("Q4NArrayPatchConfPreDef.xml", "Q4NPatchConfChannelDef.xml", "Q4N ")
{
}

Q4NArrayPatchConf::~Q4NArrayPatchConf() = default;
