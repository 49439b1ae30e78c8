#include "BlockRegistrations.h"
#include "RiggingPrnWdgs.h"

#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>

namespace hardcopy::detail {

namespace {

// The blocks of the nineteen group types, in the order of the list of group types, which the registries take.
constexpr BlockRegistration<RiggingGridSpecPrnWdgBase> gridBlocks[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, ...) registrationOf<Code##Kind##RiggingGridPrnWdg>,
#include <modelcore/GroupTypes.def>
};
constexpr BlockRegistration<RiggingLoadsSpecPrnWdgBase> loadsBlocks[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, ...) registrationOf<Code##Kind##RiggingLoadsPrnWdg>,
#include <modelcore/GroupTypes.def>
};
constexpr BlockRegistration<SpkBoundariesSpecPrnWdgBase> boundsBlocks[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, ...) registrationOf<Code##Kind##SpkBoundariesPrnWdg>,
#include <modelcore/GroupTypes.def>
};

// One of the rigging page's group blocks through its dispatcher; `Block` is the family's class.
template <class Dispatcher, class Block>
PrintedBlock groupBlock(TBitmap& page, const BlockSubject& subject)
{
    Dispatcher w;
    return drawnThrough<Block>(w, page, subject.group).first;
}

constexpr BlockKind kinds[] = {
    {.name = "grid", .printsGroup = true, .print = groupBlock<RiggingGridPrnWdg, RiggingGridBlockPrnWdg>,
     .readsRigging = true},
    {.name = "loads", .printsGroup = true, .print = groupBlock<RiggingLoadsPrnWdg, RiggingLoadsBlockPrnWdg>,
     .readsRigging = true},
    {.name = "bounds", .printsGroup = true, .print = groupBlock<SpkBoundariesPrnWdg, SpkBoundariesBlockPrnWdg>},
};

} // namespace

std::span<const BlockRegistration<RiggingGridSpecPrnWdgBase>> riggingGridBlockRegistrations() { return gridBlocks; }
std::span<const BlockRegistration<RiggingLoadsSpecPrnWdgBase>> riggingLoadsBlockRegistrations() { return loadsBlocks; }
std::span<const BlockRegistration<SpkBoundariesSpecPrnWdgBase>> spkBoundariesBlockRegistrations()
{
    return boundsBlocks;
}

std::span<const BlockKind> riggingBlockKinds() { return kinds; }

} // namespace hardcopy::detail
