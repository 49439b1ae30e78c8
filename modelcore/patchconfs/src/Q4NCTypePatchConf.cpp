/*
 * Common part of the configurations built on the Q4NC rules: subclasses supply the preset file,
 * the shown type and the number rule. Curvature comes from the last cabinet's splay, and together
 * with number and section it selects the definition loaded into a channel.
 */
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
    // The number follows the requested cabinet count, whereas the curvature is taken from the
    // present speaker group.
    const int modNo = findPatchConfModNo(requestedDefConf.cabinetsNo);
    xmlNode* node = patchConfigSettings->getChannelDef(channelDefFile(), modNo, 'N', findDefCurvature(), section);
    // If no definition is found, the channel is left as it is unless takesMissingDefinition allows
    // the null node to be passed on.
    if (node != nullptr || takesMissingDefinition())
        ch->loadFromXml(node);
}

std::string Q4NCTypePatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    return q4ncName(loaded, shownType_);
}

// Number 6, "Q4NC", type 'N' and curvature 'H' give "6Q4NC HF Norm HC"; only 'L' is shown as LC.
std::string Q4NCTypePatchConf::q4ncName(const DefaultConfSelection& loaded, const std::string& shownType)
{
    std::string text = std::to_string(loaded.modNo) + shownType + " ";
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
