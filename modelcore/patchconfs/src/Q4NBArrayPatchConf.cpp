#include <modelcore/Q4NBArrayPatchConf.h>

#include <string>

std::string Q4NBArrayPatchConf::classType = "Q4NBArrayPatchConf";

Q4NBArrayPatchConf::Q4NBArrayPatchConf()
    : Q4NFamilyPatchConf("Q4NBArrayPatchConfPreDef.xml", "Q4NBPatchConfChannelDef.xml", "Orrowin ",
                         "DefaultPatchConfChannelDef.xml")
{
}

Q4NBArrayPatchConf::~Q4NBArrayPatchConf() = default;
