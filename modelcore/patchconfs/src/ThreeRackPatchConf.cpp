/*
 * Builds a configuration of up to three amplifier racks from the cabinets of a speaker group.
 * Cabinets are split into groups of one or two, each group gets an LF, an MF and an HF amplifier,
 * and sections and amplifiers are linked both ways before the amplifiers are placed in the racks.
 * Wiring and channel defaults work on the finished groups, so crateAndConnectAmps has to run
 * before them and again after the cabinets change. Groups and racks hold plain pointers into the
 * amplifier list and are only good until it is next resized.
 */
#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/FurtherHfSections.h>
#include <modelcore/Section.h>
#include <modelcore/SectionedCabinet.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/ThreeRackPatchConf.h>

#include <prefstore/PatchConfigSettings.h>

#include <algorithm>

namespace {

// Rack, row and slot of one amplifier place.
struct Place {
    int rack;
    int row;
    int slot;
};

// The places of a group's LF, MF and HF amplifiers, in the order the groups are placed: two
// steps for the first groups (rack 2), then six for the last groups backwards (racks 1 and 0).
constexpr Place placeSteps[8][3] = {
    {{2, 0, 1}, {2, 0, 0}, {2, 1, 0}}, {{2, 0, 2}, {2, 1, 2}, {2, 1, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}},
    {{1, 1, 1}, {1, 0, 2}, {1, 1, 2}}, {{1, 0, 3}, {1, 1, 3}, {0, 1, 4}}, {{0, 0, 4}, {0, 0, 3}, {0, 1, 3}},
    {{0, 0, 2}, {0, 1, 2}, {0, 1, 1}}, {{0, 0, 1}, {0, 0, 0}, {0, 1, 0}}};

} // namespace

ThreeRackPatchConf::AmpRack::AmpRack(int slots) : slotCount(slots) { clear(); }

// Empties the full rows, not just the first slotCount slots.
void ThreeRackPatchConf::AmpRack::clear()
{
    for (auto& row : cells)
        std::fill(std::begin(row), std::end(row), nullptr);
}

void ThreeRackPatchConf::AmpsCabinetsGroup::clear()
{
    std::fill(std::begin(amps), std::end(amps), nullptr);
    std::fill(std::begin(cabinets), std::end(cabinets), nullptr);
}

// Both cabinets of a group share its three amplifiers: the first becomes each amplifier's
// firstLoad, the second its secondLoad.
void ThreeRackPatchConf::AmpsCabinetsGroup::establishConnections()
{
    for (int place = 0; place < 2; ++place) {
        SectionedCabinet* cabinet = cabinets[place];
        if (cabinet == nullptr)
            continue;
        Section* sections[3] = {cabinet->lfSection, cabinet->mfSection, cabinet->hfSection};
        for (int way = 0; way < 3; ++way) {
            if (sections[way] != nullptr)
                sections[way]->patchElement = amps[way];
            // A cabinet without this section stores null here, so the amplifier shows no load at
            // that place.
            if (amps[way] != nullptr)
                (place == 0 ? amps[way]->firstLoad : amps[way]->secondLoad) = sections[way];
        }
    }
}

// Appends to the list instead of replacing it, and starts at a given cabinet, so several runs can
// be grouped one after another. An entry of -1 marks an empty place.
void ThreeRackPatchConf::groupCabinets(std::vector<std::array<int, 2>>& groups, int first, int count,
                                       bool singlePatch)
{
    if (count <= 0)
        return;
    if (singlePatch) {
        for (int i = 0; i < count; ++i)
            groups.push_back({first + i, -1});
        return;
    }
    int next = first;
    // With an odd count the first cabinet stands alone and the rest are paired: five from 0 give
    // {0, -1}, {1, 2} and {3, 4}.
    if (count % 2 != 0)
        groups.push_back({next++, -1});
    for (; next + 1 < first + count; next += 2)
        groups.push_back({next, next + 1});
}

std::vector<std::array<int, 2>> ThreeRackPatchConf::cabinetsByGroup(int cabinets, bool singlePatch) const
{
    std::vector<std::array<int, 2>> groups;
    groupCabinets(groups, 0, cabinets, singlePatch);
    return groups;
}

// Counts the records a patch mode would need without building anything: five cabinets make three
// groups and 9 records when paired, but 15 in single patch.
int ThreeRackPatchConf::amplifierRecordsFor(bool singlePatch) const
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    // The group table holds sixteen; the cabinets beyond them stay unfed rather than overrun it.
    return 3 * std::min(static_cast<int>(cabinetsByGroup(n, singlePatch).size()), groupCount);
}

void ThreeRackPatchConf::crateAndConnectAmps()
{
    const int n = speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
    // The old groups point at amplifier records that the resize below may move or drop.
    for (AmpsCabinetsGroup& g : ampsCabinetsGroups)
        g.clear();
    const std::vector<std::array<int, 2>> groups = cabinetsByGroup(n, singlePatchMode);
    ampsModsGrpsNo = std::min(static_cast<int>(groups.size()), groupCount);
    // Has to be finished before an address is taken from the list. Group g owns records 3g to 3g +
    // 2, in the order LF, MF, HF.
    amplifiers.resize(static_cast<std::size_t>(3 * ampsModsGrpsNo));
    for (Amplifier& a : amplifiers) {
        // Records that survive the resize still carry links from the previous build.
        a.channel = nullptr;
        a.firstLoad = nullptr;
        a.secondLoad = nullptr;
    }
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        for (int way = 0; way < 3; ++way) {
            Amplifier& a = amplifiers[static_cast<std::size_t>(3 * g + way)];
            a.groupParity = g % 2;
            ampsCabinetsGroups[g].amps[way] = &a;
        }
    // A section left out of every group must not point at a record the resize may have moved.
    for (int i = 0; i < n; ++i)
        if (auto* c = dynamic_cast<SectionedCabinet*>(speakerGroup->cabinetAt(i)))
            for (Section* s : {c->lfSection, c->mfSection, c->hfSection})
                if (s != nullptr)
                    s->patchElement = nullptr;
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        for (int place = 0; place < 2; ++place) {
            const int cabinet = groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(place)];
            // A cabinet that is not a SectionedCabinet leaves its place null, and
            // establishConnections skips it.
            if (cabinet >= 0)
                ampsCabinetsGroups[g].cabinets[place] = dynamic_cast<SectionedCabinet*>(speakerGroup->cabinetAt(cabinet));
        }
    // Runs after the section pointers were reset above; the other way round, the new links would
    // be wiped.
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        ampsCabinetsGroups[g].establishConnections();
    placeInRacks();
    if (type.feedsFurtherHfSections)
        feedFurtherHfSections();
}

// Two passes, so that a cabinet in no group ends with null while a grouped one gets its group's HF
// amplifier. It reads the groups, which must be built by then.
void ThreeRackPatchConf::feedFurtherHfSections()
{
    if (speakerGroup == nullptr)
        return;
    // Without knowing the cabinet class: a cabinet with further HF sections says so.
    for (int i = 0; i < speakerGroup->cabinetsSize(); ++i)
        if (auto* c = dynamic_cast<FurtherHfSections*>(speakerGroup->cabinetAt(i)))
            c->feedFurtherHfSections(nullptr);
    // The second limit keeps the index inside the group table.
    for (int g = 0; g < ampsModsGrpsNo && g < groupCount; ++g)
        for (SectionedCabinet* cabinet : ampsCabinetsGroups[g].cabinets)
            if (auto* c = dynamic_cast<FurtherHfSections*>(cabinet))
                c->feedFurtherHfSections(ampsCabinetsGroups[g].amps[2]);
}

// Fills the racks from groups that are already built; a rack cell shares the pointer and owns
// nothing.
void ThreeRackPatchConf::placeInRacks()
{
    for (AmpRack& r : ampRacks)
        r.clear();
    auto place = [&](int step, int group) {
        for (int way = 0; way < 3; ++way) {
            const Place& p = placeSteps[step][way];
            ampRacks[p.rack].cells[p.row][p.slot] = ampsCabinetsGroups[group].amps[way];
        }
    };
    // The first groups go to rack 2 only when there are seven or more; the others fill steps 2 to
    // 7 from the last group backwards. With eight groups, 0 and 1 take steps 0 and 1, and 7 down
    // to 2 take the rest. With three, groups 2, 1 and 0 take steps 2, 3 and 4 and rack 2 stays
    // empty.
    int front = 0;
    int back = ampsModsGrpsNo - 1;
    if (ampsModsGrpsNo == 8)
        place(0, front++);
    if (ampsModsGrpsNo >= 7)
        place(1, front++);
    // Stops placing once back has passed front, so no group is placed twice and none at all when
    // there are no groups.
    for (int step = 2; step < 8; ++step)
        if (back >= front)
            place(step, back--);
}

// Gives null for a group or way out of range, so callers can ask without checking the count first.
Amplifier* ThreeRackPatchConf::groupAmplifier(int group, int way)
{
    if (group < 0 || group >= ampsModsGrpsNo || way < 0 || way > 2)
        return nullptr;
    return ampsCabinetsGroups[group].amps[way];
}

// Wires controller 0 so that the last groups get MF and HF channels of their own. A negative
// lowest means all groups; otherwise it is the last index wired, and later groups are not touched
// here. With eight groups, LF uses channel 0 throughout; MF uses channel 1 for groups 7 and 6 and
// channel 2 for the rest; HF uses channel 3 for group 7, channel 4 for 6 and 5, and channel 5 for
// 4 to 0.
void ThreeRackPatchConf::makeSixChannelConnection(int lowest)
{
    // Limited to the existing groups. With none, last is -1 and every step below is skipped.
    const int last = lowest < 0 ? ampsModsGrpsNo - 1 : std::min(lowest, ampsModsGrpsNo - 1);
    for (int g = 0; g <= last; ++g)
        setChannel2AmpConnection(0, 0, g, 0);
    if (last >= 0)
        setChannel2AmpConnection(0, 1, last, 1);
    if (last >= 1)
        setChannel2AmpConnection(0, 1, last - 1, 1);
    for (int g = last - 2; g >= 0; --g)
        setChannel2AmpConnection(0, 2, g, 1);
    if (last >= 0)
        setChannel2AmpConnection(0, 3, last, 2);
    for (int g = last - 1; g >= 0 && g >= last - 2; --g)
        setChannel2AmpConnection(0, 4, g, 2);
    for (int g = last - 3; g >= 0; --g)
        setChannel2AmpConnection(0, 5, g, 2);
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

void ThreeRackPatchConf::makeThreeChannelConnection()
{
    // Channel and way have the same number, so channels 0, 1 and 2 feed LF, MF and HF in every
    // group.
    for (int g = 0; g < ampsModsGrpsNo; ++g)
        for (int way = 0; way < 3; ++way)
            setChannel2AmpConnection(0, way, g, way);
    patchDiagramChanged = true;
    autoConnections = true;
    modified = true;
}

// Any wiring other than ThreeChannels falls to the six-channel form over all groups.
void ThreeRackPatchConf::makeDefaultCtrlConnection()
{
    if (type.wiring == PatchConfType::Wiring::ThreeChannels)
        makeThreeChannelConnection();
    else
        makeSixChannelConnection();
}

char ThreeRackPatchConf::getChannelSectTypeParams(int controller, int channel)
{
    return sectionTypeByFilters(controller, channel, type.sectionRows);
}

// Looks up the definition by file, number, curvature and section, and loads it into the channel.
// Types without channel definitions leave at once.
void ThreeRackPatchConf::setDefChannelHLFParams(int controller, int channel)
{
    if (type.channelDefs == PatchConfType::ChannelDefs::None)
        return;
    char section = getChannelConnSectType(controller, channel);
    // The Q4N family's definitions know no mixed or unfed channel: both take the neutral one.
    if (type.channelDefs == PatchConfType::ChannelDefs::ByServedCabinets && (section == '0' || section == 'a'))
        section = 'u';
    Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || patchConfigSettings == nullptr)
        return;
    const int modNo = findPatchConfModNo(channelDefCabinetsFor(controller));
    const char curvature = findDefCurvature();
    xmlNode* node = patchConfigSettings->getChannelDef(channelDefFileFor(controller), modNo, 'N', curvature, section);
    // The second file is asked with the same key, and only if the type names one.
    if (node == nullptr && type.fallbackChannelDefFile != nullptr)
        node = patchConfigSettings->getChannelDef(type.fallbackChannelDefFile, modNo, 'N', curvature, section);
    // Without a definition the channel keeps its values, unless the type accepts a null node.
    if (node != nullptr || type.takesMissingDefinition)
        ch->loadFromXml(node);
}

std::string ThreeRackPatchConf::channelDefFileFor(int) const
{
    // Building a std::string from a null pointer is undefined, so a type without a file gives
    // empty text.
    return type.channelDefFile != nullptr ? type.channelDefFile : "";
}

int ThreeRackPatchConf::channelDefCabinetsFor(int) const
{
    // These types follow the count that was requested, even when the speaker group holds a
    // different number of cabinets.
    if (type.channelDefs == PatchConfType::ChannelDefs::ByRequestedCount)
        return requestedDefConf.cabinetsNo;
    return speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
}
