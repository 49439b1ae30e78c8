/*
 * Builds amplifier pairs for one or two speaker groups, links them to the cabinet sections, lays
 * them out in a rack and assigns controller channels. crateAndConnectAmps does all but the
 * channels: it sizes the amplifiers vector, and the groups, sections and rack then hold plain
 * pointers into it, so any later resize needs the same rebuild. makeOneRackConnection works from
 * the group count this leaves behind and has to run after it. On loading, the base class reads the
 * channels first, and restoreSharedHalf may then make both halves of controller 0 point at the
 * same Channel objects.
 */
#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerGroup.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <prefstore/PatchConfigSettings.h>

#include <algorithm>
#include <utility>
#include <vector>

OneRackPatchConf::AmpRack::AmpRack(int slots) : slotCount(slots) { clear(); }

void OneRackPatchConf::AmpRack::clear()
{
    for (auto& row : cells)
        std::fill(std::begin(row), std::end(row), nullptr);
}

void OneRackPatchConf::AmpsCabinetsGroup::clear()
{
    std::fill(std::begin(amps), std::end(amps), nullptr);
    std::fill(std::begin(cabinets), std::end(cabinets), nullptr);
}

void OneRackPatchConf::AmpsCabinetsGroup::establishConnections(bool bothSectionsOnly)
{
    // Links run both ways: a section reaches its amplifier through patchElement, and the amplifier
    // reaches the section through the output that matches the cabinet's place. bothSectionsOnly
    // holds back just the first direction; the outputs are set either way.
    for (int place = 0; place < 4; ++place) {
        SectionedCabinet* cabinet = cabinets[place];
        Section* lf = cabinet != nullptr ? cabinet->lfSection : nullptr;
        Section* hf = cabinet != nullptr ? cabinet->hfSection : nullptr;
        const bool link = !bothSectionsOnly || (lf != nullptr && hf != nullptr);
        if (lf != nullptr && link)
            lf->patchElement = amps[0];
        if (hf != nullptr && link)
            hf->patchElement = amps[1];
        for (int way = 0; way < 2; ++way) {
            if (amps[way] == nullptr)
                continue;
            AcousticalSourceInput* load = way == 0 ? lf : hf;
            // Place 0 maps to firstLoad and place 3 to fourthLoad. An empty place or a missing
            // section stores null there.
            AcousticalSourceInput** outputs[4] = {&amps[way]->firstLoad, &amps[way]->secondLoad, &amps[way]->thirdLoad,
                                                  &amps[way]->fourthLoad};
            *outputs[place] = load;
        }
    }
}

OneRackPatchConf::OneRackPatchConf(const PatchConfType& type)
    : ArrayPatchConf(type), groupCount(std::clamp(type.rack.groups, 1, maxGroupCount))
{
}

int OneRackPatchConf::secondCabinets() const
{
    // A missing second group gives -1 and an empty one 0; paired accepts neither.
    return secondSpeakerGroup != nullptr ? secondSpeakerGroup->cabinetsSize() : -1;
}

bool OneRackPatchConf::paired() const
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    const int s = secondCabinets();
    // Groups of 4 and 3 cabinets pair up. With 5 in the first group they do not, and
    // crateAndConnectAmps then places cabinets of the first group alone.
    return n <= 4 && s > 0 && s <= 4;
}

int OneRackPatchConf::amplifierRecordsFor(bool singlePatch) const
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    int groups = 0;
    if (singlePatch)
        groups = n;
    else
        groups = paired() ? 2 : (n + 3) / 4;
    // Adding 3 before the division rounds up: 10 cabinets give 13 / 4 = 3 groups, so 6 records. In
    // single patch the same 10 ask for 10 groups, cut to groupCount if that is lower.
    return 2 * std::clamp(groups, 0, groupCount);
}

void OneRackPatchConf::crateAndConnectAmps()
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    for (AmpsCabinetsGroup& g : ampsCabinetsGroups)
        g.clear();
    ampsModsGrpsNo = amplifierRecordsFor(singlePatchMode) / 2;
    // The records that stay keep their controller channel: this shape clears no connection here.
    amplifiers.resize(static_cast<std::size_t>(2 * ampsModsGrpsNo));
    // Kept records would otherwise still point at sections from the previous layout.
    for (Amplifier& a : amplifiers)
        a.firstLoad = a.secondLoad = a.thirdLoad = a.fourthLoad = nullptr;
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        for (int way = 0; way < 2; ++way) {
            Amplifier& a = amplifiers[static_cast<std::size_t>(2 * g + way)];
            a.groupParity = g % 2;
            // Addresses are taken after the resize, since growing the vector can move its
            // elements.
            ampsCabinetsGroups[g].amps[way] = &a;
        }
    // A section left out of every group must not point at a record the resize may have moved.
    for (SpeakerGroup* group : {speakerGroup, secondSpeakerGroup}) {
        const int count = group != nullptr ? group->cabinetsSize() : 0;
        for (int i = 0; i < count; ++i)
            if (auto* c = dynamic_cast<SectionedCabinet*>(group->cabinetAt(i)))
                for (Section* s : {c->lfSection, c->mfSection, c->hfSection})
                    if (s != nullptr)
                        s->patchElement = nullptr;
    }
    auto take = [&](int group, int place, SpeakerGroup* from, int cabinet) {
        // Cabinets whose group was cut off by the groupCount limit are skipped. A cabinet that is
        // not a SectionedCabinet is stored as null, which establishConnections treats as an empty
        // place.
        if (group < ampsModsGrpsNo && from != nullptr)
            ampsCabinetsGroups[group].cabinets[place] = dynamic_cast<SectionedCabinet*>(from->cabinetAt(cabinet));
    };
    if (paired()) {
        const int s = secondCabinets();
        if (singlePatchMode) {
            // Cabinet i of both speaker groups shares amplifier pair i. The loop ends at n, so
            // cabinets of the second group beyond that get no pair.
            for (int i = 0; i < n; ++i) {
                take(i, 0, speakerGroup, i);
                if (i < s)
                    take(i, 1, secondSpeakerGroup, i);
            }
        } else {
            for (int i = 0; i < n; ++i)
                take(0, i, speakerGroup, i);
            for (int i = 0; i < s; ++i)
                take(1, i, secondSpeakerGroup, i);
        }
    } else if (singlePatchMode) {
        for (int i = 0; i < n; ++i)
            take(i, 0, speakerGroup, i);
    } else {
        // The incomplete group comes first, so the later ones are full. With 10 cabinets, group 0
        // takes 0 and 1, group 1 takes 2 to 5 and group 2 takes 6 to 9.
        const int shortGroup = n % 4;
        int group = 0;
        int next = 0;
        if (shortGroup > 0) {
            for (; next < shortGroup; ++next)
                take(0, next, speakerGroup, next);
            group = 1;
        }
        for (; next < n; ++group)
            for (int place = 0; place < 4 && next < n; ++place, ++next)
                take(group, place, speakerGroup, next);
    }
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        ampsCabinetsGroups[g].establishConnections(type.linksOnlyTwoWayCabinets);
    placeInRack();
}

void OneRackPatchConf::placeInRack()
{
    AmpRack& rack = ampRacks[0];
    rack.clear();
    // In single patch the rack stays empty after the clear.
    if (singlePatchMode)
        return;
    for (int g = 0; g < ampsModsGrpsNo; ++g) {
        // Groups fill the slots in reverse: of three groups, group 0 lands in slot 2 and group 2
        // in slot 0.
        const int slot = ampsModsGrpsNo - 1 - g;
        if (slot < 0 || slot >= rack.slotCount)
            continue;
        rack.cells[0][slot] = ampsCabinetsGroups[g].amps[0];
        rack.cells[1][slot] = ampsCabinetsGroups[g].amps[1];
    }
}

Amplifier* OneRackPatchConf::groupAmplifier(int group, int way)
{
    if (group < 0 || group >= ampsModsGrpsNo || way < 0 || way > 2)
        return nullptr;
    // Ways 1 and 2 both map to the second amplifier, because a group has just two.
    return ampsCabinetsGroups[group].amps[way == 0 ? 0 : 1];
}

void OneRackPatchConf::makeOneRackConnection(double hfStart, double step)
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    const int last = ampsModsGrpsNo - 1;
    if (singlePatchMode) {
        double lf = 1.0;
        double hf = hfStart;
        // The fractions let neighbouring groups share a channel, as the cast drops the decimals.
        // With step 0.5 and hfStart 3.0, the low way gets 1, 1, 2, 2 and the high way 3, 3, 4, 4,
        // 5, counted from the last group backwards.
        for (int g = last; g >= 0; --g) {
            setChannel2AmpConnection(0, static_cast<int>(lf), g, 0);
            setChannel2AmpConnection(0, static_cast<int>(hf), g, 1);
            if (lf < 2.0)
                lf += step;
            if (hf < 5.0)
                hf += step;
        }
    } else if (paired()) {
        setChannel2AmpConnection(0, 1, 0, 0);
        setChannel2AmpConnection(0, 2, 0, 1);
        // Channels 4 and 5 are 1 and 2 moved up by 3, the same distance shareChannelHalf uses
        // between the halves.
        setChannel2AmpConnection(0, 4, 1, 0);
        setChannel2AmpConnection(0, 5, 1, 1);
    } else if (n <= 4) {
        setChannel2AmpConnection(0, 1, 0, 0);
        setChannel2AmpConnection(0, 2, 0, 1);
    } else {
        // Three groups give group 2 channels 1 and 3, group 1 channels 2 and 4, and group 0
        // channels 2 and 5. Further groups would repeat 2 and 5.
        for (int g = last; g >= 0; --g) {
            setChannel2AmpConnection(0, g == last ? 1 : 2, g, 0);
            setChannel2AmpConnection(0, g == last ? 3 : (g == last - 1 ? 4 : 5), g, 1);
        }
    }
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

void OneRackPatchConf::getChannel2AmpConnection(int& controller, int& channel, int group, int way)
{
    // Both outputs are preset so that a way 2 left unread by type reports as unconnected.
    controller = -1;
    channel = -1;
    if (way != 2 || !type.way2ReadsUnconnected)
        ArrayPatchConf::getChannel2AmpConnection(controller, channel, group, way);
}

char OneRackPatchConf::getChannelConnSectType(int controller, int channel)
{
    if (type.channelDefs != PatchConfType::ChannelDefs::OneNeutral)
        return 'u';
    bool lf = false;
    bool hf = false;
    for (int g = 0; g < getAmpsModsGrpsNo(); ++g)
        for (int way = 0; way < 2; ++way) {
            int c = -1;
            int ch = -1;
            getChannel2AmpConnection(c, ch, g, way);
            // The c >= 0 test keeps unconnected amplifiers from matching when the caller passes -1
            // as the controller.
            if (c >= 0 && c == controller && ch == channel)
                (way == 0 ? lf : hf) = true;
        }
    if (lf && hf)
        return 'a';
    return lf ? 'l' : (hf ? 'h' : '0');
}

char OneRackPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, type.sectionRows);
}

void OneRackPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    if (type.channelDefs != PatchConfType::ChannelDefs::OneNeutral)
        return;
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    // The definition is chosen by the size of the first speaker group; without one, 0 is looked
    // up.
    const int modNo = findPatchConfModNo(speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0);
    ch->loadFromXml(patchConfigSettings->getChannelDef(type.channelDefFile, modNo, 'N', 'C', 'N'));
}

// A shared half ------------------------------------------------------------------------------

void OneRackPatchConf::shareChannelHalf(bool secondHalf)
{
    Controller* controller = controllers[0];
    if (controller == nullptr || controller->channels.size() < 6)
        return;
    std::vector<Channel*>& ch = controller->channels;
    // Pointers are copied, not channel contents, so afterwards a change to channel k also shows in
    // channel k + 3. secondHalf names the half that is replaced, not the one that is kept.
    for (std::size_t k = 0; k < 3; ++k) {
        if (secondHalf)
            ch[k + 3] = ch[k];
        else
            ch[k] = ch[k + 3];
    }
}

int OneRackPatchConf::loadFromXml(xmlNode* element)
{
    // The base load has to come first: restoreSharedHalf tests the groups and channels it leaves
    // in place. Its result is returned unchanged, whether or not a half was shared.
    const int result = ArrayPatchConf::loadFromXml(element);
    restoreSharedHalf(element);
    return result;
}

namespace {

// The channel index each saved entry of the first controller's list names, with its element; empty
// when the file holds no such controller or an index can not be read.
std::vector<std::pair<int, xmlNode*>> savedFirstControllerEntries(xmlNode* element)
{
    std::vector<std::pair<int, xmlNode*>> entries;
    // The first controller list only, and in it the first controller 0.
    for (xmlNode* c : XmlElements(xmlFirstElement(element, "Controllers"), "Controller")) {
        try {
            if (xmlGetIntProp(c, "controllerIndex") != 0)
                continue;
            for (xmlNode* ch : XmlElements(c, "ControllerChannel"))
                entries.emplace_back(xmlGetIntProp(ch, "channelIndex"), ch);
        } catch (const XmlPropE&) {
            // Dropping what was gathered so far makes the caller's count of six fail, so a partly
            // readable list never leads to sharing.
            entries.clear();
        }
        // Reached for the first controller with index 0, or at the first unreadable index;
        // controllers after it are not looked at.
        return entries;
    }
    return entries;
}

} // namespace

void OneRackPatchConf::restoreSharedHalf(xmlNode* element)
{
    // Only a complete pair on a user-defined configuration shares a half, and only then were the
    // channels read from the file rather than from the predefined set.
    Controller* controller = controllers[0];
    if (defaultConfiguration || speakerGroup == nullptr || secondSpeakerGroup == nullptr || controller == nullptr ||
        controller->channels.size() != 6)
        return;
    const std::vector<std::pair<int, xmlNode*>> entries = savedFirstControllerEntries(element);
    if (entries.size() != 6)
        return;
    bool secondHalf = true, firstHalf = true;
    // Saved indexes 0, 1, 2, 0, 1, 2 mean the second half repeats the first, and 3, 4, 5, 3, 4, 5
    // the reverse. A plain 0 to 5 clears both flags, and the channels stay separate.
    for (int k = 0; k < 3; ++k) {
        const int named = entries[static_cast<std::size_t>(k)].first;
        const int again = entries[static_cast<std::size_t>(k) + 3].first;
        secondHalf = secondHalf && named == k && again == k;
        firstHalf = firstHalf && named == k + 3 && again == k + 3;
    }
    if (!secondHalf && !firstHalf)
        return;
    // Both copies of a shared channel were written from one object and agree. Should a file's copies
    // differ, the first copy holds: the controller read the second one last, so the first is read
    // again.
    for (std::size_t k = 0; k < 3; ++k)
        controller->channels[static_cast<std::size_t>(entries[k].first)]->loadFromXml(entries[k].second);
    // Sharing comes last, after the first three entries were read again into the very channels
    // that are kept.
    shareChannelHalf(secondHalf);
}
