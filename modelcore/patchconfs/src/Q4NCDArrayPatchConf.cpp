#include <modelcore/Channel.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCDArrayPatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <string>

std::string Q4NCDArrayPatchConf::classType = "Q4NCDArrayPatchConf";

Q4NCDArrayPatchConf::Q4NCDArrayPatchConf() : ThreeRackPatchConf("Q4NCDArrayPatchConfPreDef.xml", 10.0) {}

Q4NCDArrayPatchConf::~Q4NCDArrayPatchConf() = default;

int Q4NCDArrayPatchConf::findPatchConfModNo(int) { return 4; }

char Q4NCDArrayPatchConf::findDefCurvature() { return patchconfrules::highLowCurvature(speakerGroup); }

char Q4NCDArrayPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, 171, 296, 296);
}

void Q4NCDArrayPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    const char section = getChannelConnSectType(controller, channel);
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    // The Q4NC definitions serve this type too.
    const int modNo = findPatchConfModNo(requestedDefConf.cabinetsNo);
    ch->loadFromXml(
        patchConfigSettings->getChannelDef("Q4NCPatchConfChannelDef.xml", modNo, 'N', findDefCurvature(), section));
}

std::string Q4NCDArrayPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    std::string text = std::to_string(loaded.modNo) + "Q4NCD ";
    switch (loaded.type) {
    case 'N':
        text += "HF Norm";
        break;
    case 'B':
        text += "HF Boost";
        break;
    case 'C':
        text += "HF Cut";
        break;
    default:
        break;
    }
    return text + " " + (loaded.curvature == 'L' ? "LC" : "HC");
}
