#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>

#include <string>

std::string Q4NBDMixedArrayPatchConf::classType = "Q4NBDMixedArrayPatchConf";

// The Orrowin definitions are tuned by the length of the Orrowin run; the Q4ND ones by the whole array.
Q4NBDMixedArrayPatchConf::Q4NBDMixedArrayPatchConf()
    : Q4NDownRunPatchConf("Q4NBArrayPatchConfPreDef.xml", "Q4NBPatchConfChannelDef.xml", "Orrowin/Q4ND ",
                          "DefaultPatchConfChannelDef.xml", true)
{
}

Q4NBDMixedArrayPatchConf::~Q4NBDMixedArrayPatchConf() = default;

void Q4NBDMixedArrayPatchConf::crateAndConnectAmps()
{
    Q4NDownRunPatchConf::crateAndConnectAmps();
    Q4NBArrayPatchConf::feedFurtherHfSections(*this);
}
