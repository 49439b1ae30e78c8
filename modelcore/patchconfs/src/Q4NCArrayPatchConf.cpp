#include <modelcore/Channel.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCArrayPatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <string>

std::string Q4NCArrayPatchConf::classType = "Q4NCArrayPatchConf";

Q4NCArrayPatchConf::Q4NCArrayPatchConf() : ThreeRackPatchConf("Q4NCArrayPatchConfPreDef.xml", 10.0) {}

Q4NCArrayPatchConf::~Q4NCArrayPatchConf() = default;

int Q4NCArrayPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenAtLeastFour(cabinets); }

char Q4NCArrayPatchConf::findDefCurvature() { return patchconfrules::highLowCurvature(speakerGroup); }

char Q4NCArrayPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, 171, 296, 296);
}

void Q4NCArrayPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    const char section = getChannelConnSectType(controller, channel);
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    const int modNo = findPatchConfModNo(requestedDefConf.cabinetsNo);
    ch->loadFromXml(
        patchConfigSettings->getChannelDef("Q4NCPatchConfChannelDef.xml", modNo, 'N', findDefCurvature(), section));
}

std::string Q4NCArrayPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    std::string text = std::to_string(loaded.modNo) + "Q4NC ";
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
