/*
 * Chooses the block that prints a speaker group by the group's type, for three roles: rigging
 * grid, rigging loads and boundaries. Each factory constructor runs through the one shared type
 * list and registers a creator under the view target of the block class. The dispatcher asks for a
 * block by the group's class type and hands the group to the block it gets.
 */
#include "RiggingPrnWdgs.h"

#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include <modelcore/SpeakerGroup.h>

// The nineteen group types in the order the registries take them: X(type code, "Array" or "Stack").
#define HARDCOPY_GROUP_TYPES(X)                                                                    \
    X(Q4N, Array) X(Q4NC, Array) X(Q4NM, Array) X(Q4ND, Array) X(Q4NMD, Array) X(Q4NMDMixed, Array)  \
    X(Q4NDMixed, Array) X(Q4NCD, Array) X(Q4NCDMixed, Array) X(Q4N, Stack) X(Q4NM, Stack)           \
    X(Q4NC, Stack) X(Q4NMD, Stack) X(Q4NMDMixed, Stack) X(Q4NB, Array) X(Q4NBDMixed, Array)          \
    X(Q4NCD, Stack) X(Q4NCDMixed, Stack) X(Q4NB, Stack)

namespace hardcopy::detail {

// Token pasting builds the class name: Q4N, Array and RiggingGridPrnWdg become
// Q4NArrayRiggingGridPrnWdg. A type added to the list therefore needs a class in all three roles,
// or this does not compile.
#define HARDCOPY_REGISTER(Code, Kind, Role) registerClass(Code##Kind##Role::getViewTarget(), &Code##Kind##Role::create);
#define HARDCOPY_REGISTER_GRID(Code, Kind) HARDCOPY_REGISTER(Code, Kind, RiggingGridPrnWdg)
#define HARDCOPY_REGISTER_LOADS(Code, Kind) HARDCOPY_REGISTER(Code, Kind, RiggingLoadsPrnWdg)
#define HARDCOPY_REGISTER_BOUNDS(Code, Kind) HARDCOPY_REGISTER(Code, Kind, SpkBoundariesPrnWdg)

RiggingGridPrnWdgFactory::RiggingGridPrnWdgFactory() { HARDCOPY_GROUP_TYPES(HARDCOPY_REGISTER_GRID) }
RiggingGridPrnWdgFactory::~RiggingGridPrnWdgFactory() = default;

RiggingLoadsPrnWdgFactory::RiggingLoadsPrnWdgFactory() { HARDCOPY_GROUP_TYPES(HARDCOPY_REGISTER_LOADS) }
RiggingLoadsPrnWdgFactory::~RiggingLoadsPrnWdgFactory() = default;

SpkBoundariesPrnWdgFactory::SpkBoundariesPrnWdgFactory() { HARDCOPY_GROUP_TYPES(HARDCOPY_REGISTER_BOUNDS) }
SpkBoundariesPrnWdgFactory::~SpkBoundariesPrnWdgFactory() = default;

#undef HARDCOPY_REGISTER_BOUNDS
#undef HARDCOPY_REGISTER_LOADS
#undef HARDCOPY_REGISTER_GRID
#undef HARDCOPY_REGISTER

template <class Spec, class Factory>
void GroupPrnWdgDispatcher<Spec, Factory>::setBoSpeakerGroup(SpeakerGroup* group)
{
    // No group asks with an empty key. When no block comes back, the group is not passed on.
    Spec* block = this->rebind(group != nullptr ? group->getClassType() : std::string());
    if (block != nullptr)
        block->setBoSpeakerGroup(group);
}

// The template's body stands only in this source, so a dispatcher used elsewhere with another pair
// needs its own instantiation here to link.
template class GroupPrnWdgDispatcher<RiggingGridSpecPrnWdgBase, RiggingGridPrnWdgFactory>;
template class GroupPrnWdgDispatcher<RiggingLoadsSpecPrnWdgBase, RiggingLoadsPrnWdgFactory>;
template class GroupPrnWdgDispatcher<SpkBoundariesSpecPrnWdgBase, SpkBoundariesPrnWdgFactory>;

} // namespace hardcopy::detail

#undef HARDCOPY_GROUP_TYPES

RiggingGridPrnWdg::RiggingGridPrnWdg() = default;
RiggingGridPrnWdg::~RiggingGridPrnWdg() = default;

RiggingLoadsPrnWdg::RiggingLoadsPrnWdg() = default;
RiggingLoadsPrnWdg::~RiggingLoadsPrnWdg() = default;

SpkBoundariesPrnWdg::SpkBoundariesPrnWdg() = default;
SpkBoundariesPrnWdg::~SpkBoundariesPrnWdg() = default;
