/*
 * Supplies the channel rules of the mixed Q4NMD array: which sections a channel feeds, and which
 * default definition it loads.
 */
#include <modelcore/Channel.h>
#include <modelcore/Q4NMDMixedArrayPatchConf.h>
#include <modelcore/SpeakerGroup.h>

#include <prefstore/PatchConfigSettings.h>

char Q4NMDMixedArrayPatchConf::getChannelConnSectType(int controller, int channel)
{
    bool lf = false;
    bool hf = false;
    for (int g = 0; g < getAmpsModsGrpsNo(); ++g)
        for (int way = 0; way < 2; ++way) {
            // Starting at -1 makes a lookup that fills in nothing count as unconnected.
            int c = -1;
            int ch = -1;
            getChannel2AmpConnection(c, ch, g, way);
            if (c >= 0 && c == controller && ch == channel)
                (way == 0 ? lf : hf) = true;
        }
    // 'a' means the channel feeds LF and HF, even if in different groups; '0' means it feeds
    // neither.
    if (lf && hf)
        return 'a';
    return lf ? 'l' : (hf ? 'h' : '0');
}

char Q4NMDMixedArrayPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, type.sectionRows);
}

void Q4NMDMixedArrayPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    const int modNo = findPatchConfModNo(speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0);
    // Type, curvature and section are fixed, so only the cabinet count selects the definition;
    // wiring and splay have no effect.
    ch->loadFromXml(patchConfigSettings->getChannelDef(type.channelDefFile, modNo, 'N', 'C', 'N'));
}
