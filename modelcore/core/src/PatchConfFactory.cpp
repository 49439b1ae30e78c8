#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NArrayPatchConf.h>
#include <modelcore/Q4NBArrayPatchConf.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCDArrayPatchConf.h>
#include <modelcore/Q4NDArrayPatchConf.h>
#include <modelcore/Q4NMArrayPatchConf.h>
#include <modelcore/Q4NMDArrayPatchConf.h>

// The patch-configuration classes register here, each under its own class name, as their
// libraries join the model. A name that is not registered yields no configuration.
PatchConfs::PatchConfFactory::PatchConfFactory()
{
    registerClass(Q4NArrayPatchConf::getCreateType(), &Q4NArrayPatchConf::create);
    registerClass(Q4NCArrayPatchConf::getCreateType(), &Q4NCArrayPatchConf::create);
    registerClass(Q4NMArrayPatchConf::getCreateType(), &Q4NMArrayPatchConf::create);
    registerClass(Q4NDArrayPatchConf::getCreateType(), &Q4NDArrayPatchConf::create);
    registerClass(Q4NMDArrayPatchConf::getCreateType(), &Q4NMDArrayPatchConf::create);
    registerClass(Q4NCDArrayPatchConf::getCreateType(), &Q4NCDArrayPatchConf::create);
    registerClass(Q4NBArrayPatchConf::getCreateType(), &Q4NBArrayPatchConf::create);
}
