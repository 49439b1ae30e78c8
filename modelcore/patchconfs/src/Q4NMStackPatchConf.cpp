#include <modelcore/Q4NMStackPatchConf.h>

#include <string>

std::string Q4NMStackPatchConf::classType = "Q4NMStackPatchConf";

Q4NMStackPatchConf::Q4NMStackPatchConf() : Q4NMTypePatchConf("Q4NMStackPatchConfPreDef.xml", 16, "Q4NM ") {}

Q4NMStackPatchConf::~Q4NMStackPatchConf() = default;

void Q4NMStackPatchConf::getChannel2AmpConnection(int& controller, int& channel, int group, int way)
{
    controller = -1;
    channel = -1;
    if (way != 2)
        Q4NMTypePatchConf::getChannel2AmpConnection(controller, channel, group, way);
}
