/*
 * Prints a speaker group through a block picked by the class type of the group, passing the group
 * and the splay-angle choice on to it.
 */
#include "SpeakerPrnWdg.h"

#include "BlockRegistrations.h"

#include <modelcore/SpeakerGroup.h>

namespace hardcopy::detail {

SpeakerPrnWdgFactory::SpeakerPrnWdgFactory() { fileBlocks(*this, speakerBlockRegistrations()); }

SpeakerPrnWdgFactory::~SpeakerPrnWdgFactory() = default;

} // namespace hardcopy::detail

SpeakerPrnWdg::SpeakerPrnWdg() = default;

SpeakerPrnWdg::SpeakerPrnWdg(const SpeakerPrnWdg& other) : PrnWdgDispatcher(other), showSplayAngles(other.showSplayAngles)
{
}

SpeakerPrnWdg::~SpeakerPrnWdg() = default;

void SpeakerPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    rebind(group != nullptr ? group->getClassType() : std::string());
    if (specWdg == nullptr)
        return;
    // Handed over before the group, so the block already has the choice when setBoSpeakerGroup
    // runs on it.
    specWdg->showSplayAngles = showSplayAngles;
    specWdg->setBoSpeakerGroup(group);
}
