#include <modelcore/PatchConfs.h>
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

// The patch-configuration classes register here, each under its own class name, as their
// libraries join the model. A name that is not registered yields no configuration.
PatchConfs::PatchConfFactory::PatchConfFactory()
{
    registerClass(Q4NArrayPatchConf::getCreateType(), &Q4NArrayPatchConf::create);
    registerClass(Q4NCArrayPatchConf::getCreateType(), &Q4NCArrayPatchConf::create);
    registerClass(Q4NMArrayPatchConf::getCreateType(), &Q4NMArrayPatchConf::create);
    registerClass(Q4NDArrayPatchConf::getCreateType(), &Q4NDArrayPatchConf::create);
    registerClass(Q4NMDArrayPatchConf::getCreateType(), &Q4NMDArrayPatchConf::create);
    registerClass(Q4NMDMixedArrayPatchConf::getCreateType(), &Q4NMDMixedArrayPatchConf::create);
    registerClass(Q4NDMixedArrayPatchConf::getCreateType(), &Q4NDMixedArrayPatchConf::create);
    registerClass(Q4NCDArrayPatchConf::getCreateType(), &Q4NCDArrayPatchConf::create);
    registerClass(Q4NCDMixedArrayPatchConf::getCreateType(), &Q4NCDMixedArrayPatchConf::create);
    registerClass(Q4NStackPatchConf::getCreateType(), &Q4NStackPatchConf::create);
    registerClass(Q4NMStackPatchConf::getCreateType(), &Q4NMStackPatchConf::create);
    registerClass(Q4NCStackPatchConf::getCreateType(), &Q4NCStackPatchConf::create);
    registerClass(Q4NMDStackPatchConf::getCreateType(), &Q4NMDStackPatchConf::create);
    registerClass(Q4NMDMixedStackPatchConf::getCreateType(), &Q4NMDMixedStackPatchConf::create);
    registerClass(Q4NBArrayPatchConf::getCreateType(), &Q4NBArrayPatchConf::create);
    registerClass(Q4NBDMixedArrayPatchConf::getCreateType(), &Q4NBDMixedArrayPatchConf::create);
    registerClass(Q4NCDStackPatchConf::getCreateType(), &Q4NCDStackPatchConf::create);
    registerClass(Q4NCDMixedStackPatchConf::getCreateType(), &Q4NCDMixedStackPatchConf::create);
    registerClass(Q4NBStackPatchConf::getCreateType(), &Q4NBStackPatchConf::create);
}
