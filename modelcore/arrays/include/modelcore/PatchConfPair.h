#pragma once
// Two groups of one class sharing a one-rack configuration as its first and second group, as the
// paired flown arrays and the paired stacks keep them: the part a group plays, its partner, how it
// joins and leaves the configuration, the partner it makes, and the role its project-file link names.

#include <libxml/tree.h>

#include <functional>
#include <string>

class ArrayPatchConf;
class OneRackPatchConf;
class SpeakerGroup;

// The part a group plays in its configuration.
enum class PatchConfPairRole { first, second, neither };

namespace patch_conf_pair {

// `one` is `conf` as the one-rack shape, or null where the group shares no configuration.
PatchConfPairRole roleOf(const SpeakerGroup* group, const ArrayPatchConf* conf, const OneRackPatchConf* one);
// The other group of the pair, or null.
SpeakerGroup* partnerOf(const SpeakerGroup* group, const ArrayPatchConf* conf, const OneRackPatchConf* one);

// Enters the configuration's list once and takes the part `joiningAs` names, which is first again
// afterwards.
void join(SpeakerGroup* group, ArrayPatchConf* conf, OneRackPatchConf* one, PatchConfPairRole& joiningAs);
// Leaves the configuration's list whatever its part; the partner of a first group takes its place.
void leave(SpeakerGroup* group, ArrayPatchConf* conf, OneRackPatchConf* one, PatchConfPairRole role);
// The amplifiers rebuilt for the groups left; runs in a destructor, so a configuration that can not
// reload keeps what it has.
void rebuildQuietly(ArrayPatchConf* conf);

// A new group of `first`'s class from the venue's speakers, given to `joinAsSecond` (false when it
// can not join) and attached to the speakers; null, with nothing left behind, where a step fails.
// None unless `first` plays the first part (`role`) of `one`, which has no second group yet.
SpeakerGroup* makeSecond(SpeakerGroup& first, const OneRackPatchConf* one, PatchConfPairRole role,
                         const std::function<bool(SpeakerGroup*)>& joinAsSecond);
// The same for a group class G: the new group joins `conf` through its member `joinAsSecond`.
template <class G>
G* makeSecondOf(G& first, ArrayPatchConf* conf, const OneRackPatchConf* one, PatchConfPairRole role,
                void (G::*joinAsSecond)(ArrayPatchConf*))
{
    return dynamic_cast<G*>(makeSecond(first, one, role, [&](SpeakerGroup* made) {
        auto* s = dynamic_cast<G*>(made);
        if (s == nullptr)
            return false;
        (s->*joinAsSecond)(conf);
        return true;
    }));
}

// A configuration copied between the two groups of a pair: a user-defined one lets the half of
// the first controller's channels of the group in `role` refer to its partner's; a default one, or
// a group in no pair, leaves it as it is.
void shareUserChannels(OneRackPatchConf* one, PatchConfPairRole role);

// "PatchConfSpeakerIdx" of a link: 0 first, 1 second, -1 neither.
int linkIndex(PatchConfPairRole role);
// The part a link's "PatchConfSpeakerIdx" names for `group` in configuration `index`; `refuse`
// (attribute, why) throws for a missing index or a part that is already another `kind`'s.
PatchConfPairRole linkedRole(xmlNode* link, const SpeakerGroup* group, ArrayPatchConf* conf, int index,
                             const char* kind, const std::function<void(const std::string&, const std::string&)>& refuse);

} // namespace patch_conf_pair
