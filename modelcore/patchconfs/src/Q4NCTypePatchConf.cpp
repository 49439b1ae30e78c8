#include <modelcore/Channel.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NCTypePatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <string>

Q4NCTypePatchConf::Q4NCTypePatchConf(const char* preDefFile, const char* shownType)
    : ThreeRackPatchConf(preDefFile, 10.0), shownType_(shownType)
{
}

Q4NCTypePatchConf::~Q4NCTypePatchConf() = default;

char Q4NCTypePatchConf::findDefCurvature() { return patchconfrules::highLowCurvature(speakerGroup); }

char Q4NCTypePatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, 171, 296, 296);
}

void Q4NCTypePatchConf::setDefChannelHLFParams(int controller, int channel)
{
    const char section = getChannelConnSectType(controller, channel);
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    const int modNo = findPatchConfModNo(requestedDefConf.cabinetsNo);
    ch->loadFromXml(
        patchConfigSettings->getChannelDef("Q4NCPatchConfChannelDef.xml", modNo, 'N', findDefCurvature(), section));
}

std::string Q4NCTypePatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    std::string text = std::to_string(loaded.modNo) + shownType_ + " ";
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
