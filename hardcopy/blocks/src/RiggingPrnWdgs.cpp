/*
 * Fills the three block registries of the rigging page and binds their dispatchers to a speaker
 * group. Each registry takes its blocks in its constructor, and one shared template does the
 * binding for grid, loads and boundaries.
 */
#include "RiggingPrnWdgs.h"

#include "BlockRegistrations.h"

#include <modelcore/SpeakerGroup.h>

namespace hardcopy::detail {

RiggingGridPrnWdgFactory::RiggingGridPrnWdgFactory() { fileBlocks(*this, riggingGridBlockRegistrations()); }
RiggingGridPrnWdgFactory::~RiggingGridPrnWdgFactory() = default;

RiggingLoadsPrnWdgFactory::RiggingLoadsPrnWdgFactory() { fileBlocks(*this, riggingLoadsBlockRegistrations()); }
RiggingLoadsPrnWdgFactory::~RiggingLoadsPrnWdgFactory() = default;

SpkBoundariesPrnWdgFactory::SpkBoundariesPrnWdgFactory() { fileBlocks(*this, spkBoundariesBlockRegistrations()); }
SpkBoundariesPrnWdgFactory::~SpkBoundariesPrnWdgFactory() = default;

template <class Spec, class Factory>
void GroupPrnWdgDispatcher<Spec, Factory>::setBoSpeakerGroup(SpeakerGroup* group)
{
    // rebind() returns the new block, or null where the class has none; then there is nothing to
    // hand the group to.
    Spec* block = this->rebind(group != nullptr ? group->getClassType() : std::string());
    if (block != nullptr)
        block->setBoSpeakerGroup(group);
}

// The template's member is defined in this source file, so other sources can link it only for the
// pairs instantiated here. A further dispatcher needs its own line.
template class GroupPrnWdgDispatcher<RiggingGridSpecPrnWdgBase, RiggingGridPrnWdgFactory>;
template class GroupPrnWdgDispatcher<RiggingLoadsSpecPrnWdgBase, RiggingLoadsPrnWdgFactory>;
template class GroupPrnWdgDispatcher<SpkBoundariesSpecPrnWdgBase, SpkBoundariesPrnWdgFactory>;

} // namespace hardcopy::detail

RiggingGridPrnWdg::RiggingGridPrnWdg() = default;
RiggingGridPrnWdg::~RiggingGridPrnWdg() = default;

RiggingLoadsPrnWdg::RiggingLoadsPrnWdg() = default;
RiggingLoadsPrnWdg::~RiggingLoadsPrnWdg() = default;

SpkBoundariesPrnWdg::SpkBoundariesPrnWdg() = default;
SpkBoundariesPrnWdg::~SpkBoundariesPrnWdg() = default;
