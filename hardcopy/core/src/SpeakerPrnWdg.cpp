/*
 * Prints a speaker group through a block made for its type. The factory constructor registers one
 * creator per type, and setBoSpeakerGroup has the block chosen by the group's class type, then
 * gives it the splay angle option and the group. The option is copied at that moment only, so
 * showSplayAngles has to be set before the group.
 */
#include "SpeakerPrnWdg.h"

#include <hardcopy/SpeakerPrnWdgs.h>

#include <modelcore/SpeakerGroup.h>

namespace hardcopy::detail {

SpeakerPrnWdgFactory::SpeakerPrnWdgFactory()
{
    // The key has to match the string getClassType returns for such a group, as the block is asked
    // for by it.
    registerClass(Q4NArrayPrnWdg::getViewTarget(), &Q4NArrayPrnWdg::create);
    registerClass(Q4NCArrayPrnWdg::getViewTarget(), &Q4NCArrayPrnWdg::create);
    registerClass(Q4NMArrayPrnWdg::getViewTarget(), &Q4NMArrayPrnWdg::create);
    registerClass(Q4NDArrayPrnWdg::getViewTarget(), &Q4NDArrayPrnWdg::create);
    registerClass(Q4NMDArrayPrnWdg::getViewTarget(), &Q4NMDArrayPrnWdg::create);
    registerClass(Q4NMDMixedArrayPrnWdg::getViewTarget(), &Q4NMDMixedArrayPrnWdg::create);
    registerClass(Q4NDMixedArrayPrnWdg::getViewTarget(), &Q4NDMixedArrayPrnWdg::create);
    registerClass(Q4NCDArrayPrnWdg::getViewTarget(), &Q4NCDArrayPrnWdg::create);
    registerClass(Q4NCDMixedArrayPrnWdg::getViewTarget(), &Q4NCDMixedArrayPrnWdg::create);
    registerClass(Q4NStackPrnWdg::getViewTarget(), &Q4NStackPrnWdg::create);
    registerClass(Q4NMStackPrnWdg::getViewTarget(), &Q4NMStackPrnWdg::create);
    registerClass(Q4NCStackPrnWdg::getViewTarget(), &Q4NCStackPrnWdg::create);
    registerClass(Q4NMDStackPrnWdg::getViewTarget(), &Q4NMDStackPrnWdg::create);
    registerClass(Q4NMDMixedStackPrnWdg::getViewTarget(), &Q4NMDMixedStackPrnWdg::create);
    registerClass(Q4NBArrayPrnWdg::getViewTarget(), &Q4NBArrayPrnWdg::create);
    registerClass(Q4NBDMixedArrayPrnWdg::getViewTarget(), &Q4NBDMixedArrayPrnWdg::create);
    registerClass(Q4NCDStackPrnWdg::getViewTarget(), &Q4NCDStackPrnWdg::create);
    registerClass(Q4NCDMixedStackPrnWdg::getViewTarget(), &Q4NCDMixedStackPrnWdg::create);
    registerClass(Q4NBStackPrnWdg::getViewTarget(), &Q4NBStackPrnWdg::create);
}

SpeakerPrnWdgFactory::~SpeakerPrnWdgFactory() = default;

} // namespace hardcopy::detail

SpeakerPrnWdg::SpeakerPrnWdg() = default;

// Written by hand, so a member left out of this list would get its default instead of the other's
// value; a field added to the class has to be added here too.
SpeakerPrnWdg::SpeakerPrnWdg(const SpeakerPrnWdg& other) : PrnWdgDispatcher(other), showSplayAngles(other.showSplayAngles)
{
}

SpeakerPrnWdg::~SpeakerPrnWdg() = default;

void SpeakerPrnWdg::setBoSpeakerGroup(SpeakerGroup* group)
{
    rebind(group != nullptr ? group->getClassType() : std::string());
    if (specWdg == nullptr)
        return;
    // Set before the group, so the block already has the option while it takes the group in.
    specWdg->showSplayAngles = showSplayAngles;
    specWdg->setBoSpeakerGroup(group);
}
