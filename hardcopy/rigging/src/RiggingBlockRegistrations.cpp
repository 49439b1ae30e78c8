#include "BlockRegistrations.h"
#include "RiggingPrnWdgs.h"

#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>

namespace hardcopy::detail {

namespace {

// The nineteen group types in the order the registries take them: X(type code, "Array" or "Stack").
#define HARDCOPY_GROUP_TYPES(X)                                                                    \
    X(Q4N, Array) X(Q4NC, Array) X(Q4NM, Array) X(Q4ND, Array) X(Q4NMD, Array) X(Q4NMDMixed, Array)  \
    X(Q4NDMixed, Array) X(Q4NCD, Array) X(Q4NCDMixed, Array) X(Q4N, Stack) X(Q4NM, Stack)           \
    X(Q4NC, Stack) X(Q4NMD, Stack) X(Q4NMDMixed, Stack) X(Q4NB, Array) X(Q4NBDMixed, Array)          \
    X(Q4NCD, Stack) X(Q4NCDMixed, Stack) X(Q4NB, Stack)

#define HARDCOPY_ROW(Code, Kind, Role) registrationOf<Code##Kind##Role>,
#define HARDCOPY_GRID_ROW(Code, Kind) HARDCOPY_ROW(Code, Kind, RiggingGridPrnWdg)
#define HARDCOPY_LOADS_ROW(Code, Kind) HARDCOPY_ROW(Code, Kind, RiggingLoadsPrnWdg)
#define HARDCOPY_BOUNDS_ROW(Code, Kind) HARDCOPY_ROW(Code, Kind, SpkBoundariesPrnWdg)

constexpr BlockRegistration<RiggingGridSpecPrnWdgBase> gridBlocks[] = {HARDCOPY_GROUP_TYPES(HARDCOPY_GRID_ROW)};
constexpr BlockRegistration<RiggingLoadsSpecPrnWdgBase> loadsBlocks[] = {HARDCOPY_GROUP_TYPES(HARDCOPY_LOADS_ROW)};
constexpr BlockRegistration<SpkBoundariesSpecPrnWdgBase> boundsBlocks[] = {HARDCOPY_GROUP_TYPES(HARDCOPY_BOUNDS_ROW)};

#undef HARDCOPY_BOUNDS_ROW
#undef HARDCOPY_LOADS_ROW
#undef HARDCOPY_GRID_ROW
#undef HARDCOPY_ROW
#undef HARDCOPY_GROUP_TYPES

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
