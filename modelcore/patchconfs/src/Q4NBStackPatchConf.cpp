#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBStackPatchConf.h>

#include <string>

std::string Q4NBStackPatchConf::classType = "Q4NBStackPatchConf";

// The stack has factory configurations of its own and shares the array's channel definitions.
Q4NBStackPatchConf::Q4NBStackPatchConf()
    : Q4NFamilyPatchConf("Q4NBStackPatchConfPreDef.xml", "Q4NBPatchConfChannelDef.xml", "Orrowin ",
                         "DefaultPatchConfChannelDef.xml")
{
}

Q4NBStackPatchConf::~Q4NBStackPatchConf() = default;

void Q4NBStackPatchConf::crateAndConnectAmps()
{
    ThreeRackPatchConf::crateAndConnectAmps();
    Q4NBArrayPatchConf::feedFurtherHfSections(*this);
}
