/*
 * Manages up to two speaker groups sharing one patch configuration. The first sits in
 * conf->speakerGroup, the second in one->secondSpeakerGroup, and join lists either in
 * conf->speakerGroups. conf and one are two views of the same object; one is null when the
 * configuration has no place for a second group. Roles are read from these pointers, so a caller
 * must ask roleOf before leave clears them.
 */
#include <modelcore/PatchConfPair.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/XmlProp.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace patch_conf_pair {

// The group must not be null: a null would match an empty first place and be reported as first.
PatchConfPairRole roleOf(const SpeakerGroup* group, const ArrayPatchConf* conf, const OneRackPatchConf* one)
{
    if (conf == nullptr)
        return PatchConfPairRole::neither;
    if (conf->speakerGroup == group)
        return PatchConfPairRole::first;
    return one != nullptr && one->secondSpeakerGroup == group ? PatchConfPairRole::second
                                                              : PatchConfPairRole::neither;
}

// Gives null when the group holds no place, when the other place is empty, or when there can be no
// second one.
SpeakerGroup* partnerOf(const SpeakerGroup* group, const ArrayPatchConf* conf, const OneRackPatchConf* one)
{
    if (one == nullptr)
        return nullptr;
    switch (roleOf(group, conf, one)) {
    case PatchConfPairRole::first: return one->secondSpeakerGroup;
    case PatchConfPairRole::second: return one->speakerGroup;
    case PatchConfPairRole::neither: break;
    }
    return nullptr;
}

void join(SpeakerGroup* group, ArrayPatchConf* conf, OneRackPatchConf* one, PatchConfPairRole& joiningAs)
{
    // A group is listed once, however often it joins.
    if (std::find(conf->speakerGroups.begin(), conf->speakerGroups.end(), group) == conf->speakerGroups.end())
        conf->speakerGroups.push_back(group);
    if (joiningAs == PatchConfPairRole::first)
        conf->speakerGroup = group;
    else if (joiningAs == PatchConfPairRole::second)
        if (one != nullptr)
            one->secondSpeakerGroup = group;
    // The requested role counts for one join only; the next join is as first again unless the
    // caller sets it anew.
    joiningAs = PatchConfPairRole::first;
}

void leave(SpeakerGroup* group, ArrayPatchConf* conf, OneRackPatchConf* one, PatchConfPairRole role)
{
    std::vector<SpeakerGroup*>& groups = conf->speakerGroups;
    groups.erase(std::remove(groups.begin(), groups.end(), group), groups.end());
    if (role == PatchConfPairRole::second) {
        // roleOf reports second only with a non-null one, so a role taken from it makes this
        // access valid.
        one->secondSpeakerGroup = nullptr;
    } else if (role == PatchConfPairRole::first) {
        // The second group moves up: with A first and B second, A leaving makes B first and
        // empties the second place. Any role remembered for B is then out of date.
        conf->speakerGroup = one != nullptr ? one->secondSpeakerGroup : nullptr;
        if (one != nullptr)
            one->secondSpeakerGroup = nullptr;
    }
}

void rebuildQuietly(ArrayPatchConf* conf)
{
    // The amplifiers come before the default configuration; if creating them throws, the reload is
    // skipped and the caller is not told.
    try {
        conf->crateAndConnectAmps();
        conf->reloadDefaultConf();
    } catch (const std::exception&) {
    }
}

SpeakerGroup* makeSecond(SpeakerGroup& first, const OneRackPatchConf* one, PatchConfPairRole role,
                         const std::function<bool(SpeakerGroup*)>& joinAsSecond)
{
    if (one == nullptr || role != PatchConfPairRole::first || one->secondSpeakerGroup != nullptr || venue == nullptr ||
        venue->speakers == nullptr)
        return nullptr;
    SpeakerGroup* made = venue->speakers->create(first.getClassType());
    // The new group joins the configuration before the venue's list takes it. Until attach accepts
    // it, this function owns it and deletes it on failure; made may be null here, which delete
    // accepts.
    if (made == nullptr || !joinAsSecond(made)) {
        delete made;
        return nullptr;
    }
    if (venue->speakers->attach(made) == nullptr) {
        delete made;
        return nullptr;
    }
    return made;
}

// Gives the number linkedRole reads back: 0 for first, 1 for second; -1 means there is no role to
// write.
int linkIndex(PatchConfPairRole role)
{
    return role == PatchConfPairRole::first ? 0 : role == PatchConfPairRole::second ? 1 : -1;
}

void shareUserChannels(OneRackPatchConf* one, PatchConfPairRole role)
{
    if (one == nullptr || role == PatchConfPairRole::neither || one->isDefaultConfiguration())
        return;
    one->shareChannelHalf(role == PatchConfPairRole::second);
}

PatchConfPairRole linkedRole(xmlNode* link, const SpeakerGroup* group, ArrayPatchConf* conf, int index,
                             const char* kind, const std::function<void(const std::string&, const std::string&)>& refuse)
{
    int role = -1;
    try {
        role = xmlGetIntProp(link, "PatchConfSpeakerIdx");
    } catch (const XmlPropE&) {
        refuse("PatchConfSpeakerIdx", "is missing or not a number");
    }
    auto* one = dynamic_cast<OneRackPatchConf*>(conf);
    const std::string named = std::to_string(index);
    if (role == 0) {
        // Two first groups would both claim the configuration's amplifiers.
        if (conf->speakerGroup != nullptr && conf->speakerGroup != group)
            refuse("PatchConfSpeakerIdx",
                   "0 names configuration " + named + " whose first " + kind + " is another one");
        return PatchConfPairRole::first;
    }
    // The second place exists only in a OneRackPatchConf, and must be empty or already held by
    // this group.
    if (role == 1) {
        if (one == nullptr || (one->secondSpeakerGroup != nullptr && one->secondSpeakerGroup != group))
            refuse("PatchConfSpeakerIdx",
                   "1 names configuration " + named + " whose second " + kind + " is another one");
        return PatchConfPairRole::second;
    }
    // Any other number, such as 2, ends here as neither without a call to refuse.
    return PatchConfPairRole::neither;
}

} // namespace patch_conf_pair
