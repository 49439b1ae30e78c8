/*
 * Reports way 2 as unconnected, with -1 twice, and leaves other ways to the base.
 */
#include <modelcore/Q4NMStackPatchConf.h>

void Q4NMStackPatchConf::getChannel2AmpConnection(int& controller, int& channel, int group, int way)
{
    controller = -1;
    channel = -1;
    if (way != 2)
        Q4NMTypePatchConf::getChannel2AmpConnection(controller, channel, group, way);
}
