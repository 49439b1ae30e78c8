/*
 * Sets up the mixed Q4N/Q4ND array with the Q4N files for the main run, leaving the rest to the
 * down-run base.
 */
#include <modelcore/Q4NDMixedArrayPatchConf.h>

#include <string>

std::string Q4NDMixedArrayPatchConf::classType = "Q4NDMixedArrayPatchConf";

Q4NDMixedArrayPatchConf::Q4NDMixedArrayPatchConf()
    : Q4NDownRunPatchConf("Q4NArrayPatchConfPreDef.xml", "Q4NPatchConfChannelDef.xml", "Q4N/Q4ND ", "", false)
{
}

Q4NDMixedArrayPatchConf::~Q4NDMixedArrayPatchConf() = default;
