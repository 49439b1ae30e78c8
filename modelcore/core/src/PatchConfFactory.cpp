#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCArrayPatchConf.h>

// The patch-configuration classes register here, each under its own class name, as their
// libraries join the model. A name that is not registered yields no configuration.
PatchConfs::PatchConfFactory::PatchConfFactory()
{
    registerClass(Q4NCArrayPatchConf::getCreateType(), &Q4NCArrayPatchConf::create);
}
