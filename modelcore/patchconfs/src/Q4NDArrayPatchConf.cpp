/*
 * Sets up the Q4ND array by handing its files and name text to the family base, and words its own
 * load failure message.
 */
#include <modelcore/Q4NDArrayPatchConf.h>

#include <string>

std::string Q4NDArrayPatchConf::classType = "Q4NDArrayPatchConf";

Q4NDArrayPatchConf::Q4NDArrayPatchConf()
    : Q4NFamilyPatchConf("Q4NDArrayPatchConfPreDef.xml", "Q4NDPatchConfChannelDef.xml", "Q4ND ")
{
}

Q4NDArrayPatchConf::~Q4NDArrayPatchConf() = default;

std::string Q4NDArrayPatchConf::loadFailureText() const
{
    return "The requested factory default patch configuration could not be loaded. Please try a different one.";
}
