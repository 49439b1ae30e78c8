#include "../../core/src/FamilyRegistrations.h"

#include <modelcore/Q4NArrayPatchConf.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NBDMixedArrayPatchConf.h>
#include <modelcore/Q4NBStackPatchConf.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NCDMixedArrayPatchConf.h>
#include <modelcore/Q4NCDMixedStackPatchConf.h>
#include <modelcore/Q4NCDStackPatchConf.h>
#include <modelcore/Q4NCStackPatchConf.h>
#include <modelcore/Q4NDArrayPatchConf.h>
#include <modelcore/Q4NDMixedArrayPatchConf.h>
#include <modelcore/Q4NMArrayPatchConf.h>
#include <modelcore/Q4NMDArrayPatchConf.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/Q4NMDMixedStackPatchConf.h>
#include <modelcore/Q4NMDStackPatchConf.h>
#include <modelcore/Q4NMStackPatchConf.h>
#include <modelcore/Q4NStackPatchConf.h>

// The patch-configuration classes of PatchConfs::PatchConfFactory, in registration order; a new type adds
// its row.
std::vector<FamilyRegistration<PatchConf*>> patchConfRegistrations()
{
    return {
        {Q4NArrayPatchConf::getCreateType(), &Q4NArrayPatchConf::create},
        {Q4NCArrayPatchConf::getCreateType(), &Q4NCArrayPatchConf::create},
        {Q4NMArrayPatchConf::getCreateType(), &Q4NMArrayPatchConf::create},
        {Q4NDArrayPatchConf::getCreateType(), &Q4NDArrayPatchConf::create},
        {Q4NMDArrayPatchConf::getCreateType(), &Q4NMDArrayPatchConf::create},
        {Q4NMDMixedArrayPatchConf::getCreateType(), &Q4NMDMixedArrayPatchConf::create},
        {Q4NDMixedArrayPatchConf::getCreateType(), &Q4NDMixedArrayPatchConf::create},
        {Q4NCDArrayPatchConf::getCreateType(), &Q4NCDArrayPatchConf::create},
        {Q4NCDMixedArrayPatchConf::getCreateType(), &Q4NCDMixedArrayPatchConf::create},
        {Q4NStackPatchConf::getCreateType(), &Q4NStackPatchConf::create},
        {Q4NMStackPatchConf::getCreateType(), &Q4NMStackPatchConf::create},
        {Q4NCStackPatchConf::getCreateType(), &Q4NCStackPatchConf::create},
        {Q4NMDStackPatchConf::getCreateType(), &Q4NMDStackPatchConf::create},
        {Q4NMDMixedStackPatchConf::getCreateType(), &Q4NMDMixedStackPatchConf::create},
        {Q4NBArrayPatchConf::getCreateType(), &Q4NBArrayPatchConf::create},
        {Q4NBDMixedArrayPatchConf::getCreateType(), &Q4NBDMixedArrayPatchConf::create},
        {Q4NCDStackPatchConf::getCreateType(), &Q4NCDStackPatchConf::create},
        {Q4NCDMixedStackPatchConf::getCreateType(), &Q4NCDMixedStackPatchConf::create},
        {Q4NBStackPatchConf::getCreateType(), &Q4NBStackPatchConf::create},
    };
}
