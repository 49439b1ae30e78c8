/*
 * Common rules of the Q4N family: subclasses pass in the file names and the name text, and this
 * base works out number, curvature and section for every lookup. Setting a channel's defaults
 * joins these into one key, tries the type's definition file and then the fallback file. The
 * lookups for file and cabinet count are separate methods that take the controller number, though
 * here both ignore it.
 */
#include <modelcore/Channel.h>
#include <modelcore/PatchConfRules.h>
#include <modelcore/Q4NFamilyPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <prefstore/PatchConfigSettings.h>

#include <utility>

Q4NFamilyPatchConf::Q4NFamilyPatchConf(std::string preDefFile, std::string channelDefFile, std::string nameText,
                                       std::string fallbackDefFile)
    : ThreeRackPatchConf(std::move(preDefFile), 15.0), channelDefFileName(std::move(channelDefFile)),
      fallbackChannelDefFileName(std::move(fallbackDefFile)), shownTypeText(std::move(nameText))
{
}

int Q4NFamilyPatchConf::findPatchConfModNo(int cabinets) { return patchconfrules::evenAtLeastFour(cabinets); }

// Gives 'S' or 'C', never 'U' for a known group: fewer than nine cabinets count as curved.
char Q4NFamilyPatchConf::findDefCurvature() { return patchconfrules::straightOrCurved(speakerGroup); }

char Q4NFamilyPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, 163, 293, 290);
}

void Q4NFamilyPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    char section = getChannelConnSectType(controller, channel);
    // These definitions know no mixed or unfed channel: both take the neutral one.
    if (section == '0' || section == 'a')
        section = 'u';
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    // Five cabinets, for example, look up the definition for number 6.
    const int modNo = findPatchConfModNo(channelDefCabinetsFor(controller));
    const char curvature = findDefCurvature();
    xmlNode* node = patchConfigSettings->getChannelDef(channelDefFileFor(controller), modNo, 'N', curvature, section);
    // The fallback is searched with exactly the same key, and only if the constructor was given a
    // file for it.
    if (node == nullptr && !fallbackChannelDefFileName.empty())
        node = patchConfigSettings->getChannelDef(fallbackChannelDefFileName, modNo, 'N', curvature, section);
    // A null node reaches the channel only for types that accept a missing definition; otherwise
    // the present values stay.
    if (node != nullptr || takesMissingDefinition())
        ch->loadFromXml(node);
}

std::string Q4NFamilyPatchConf::channelDefFileFor(int) const { return channelDefFileName; }

int Q4NFamilyPatchConf::channelDefCabinetsFor(int) const
{
    return speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
}

std::string Q4NFamilyPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    // Number 8, curvature 'S', text "Q4N " and type 'B' give "0D8Q4N HF BOOST". An unknown type
    // leaves out the HF ending.
    std::string text = loaded.curvature == 'S' ? "0D" : "";
    text += std::to_string(loaded.modNo) + shownTypeText;
    switch (loaded.type) {
    case 'N':
        return text + "HF NORMAL";
    case 'B':
        return text + "HF BOOST";
    case 'C':
        return text + "HF CUT";
    default:
        return text;
    }
}
