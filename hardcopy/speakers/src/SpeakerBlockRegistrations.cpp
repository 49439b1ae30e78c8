/*
 * Supplies the speaker part of the block registry: one registration per speaker group type, and a
 * single block kind, "speaker", whose print function draws a group on the page and passes on its
 * splay-angle list as title and rows.
 */
#include "BlockRegistrations.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/SpeakerPrnWdgs.h>

namespace hardcopy::detail {

namespace {

// The speaker blocks SpeakerPrnWdg::SpeakerPrnWdgFactory files, in its order: that of the list of group types.
constexpr BlockRegistration<SpeakerSpecPrnWdgBase> speakerBlocks[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, ...) registrationOf<Code##Kind##PrnWdg>,
#include <modelcore/GroupTypes.def>
};

PrintedBlock speaker(TBitmap& page, const BlockSubject& subject)
{
    SpeakerPrnWdg w;
    // Set before the group is bound: the dispatcher hands the flag to its block at binding only.
    w.showSplayAngles = subject.showSplayAngles;
    auto [block, spec] = drawnThrough<SpeakerBlockPrnWdg>(w, page, subject.group);
    if (spec != nullptr && spec->showSplayAngles) {
        block.hasList = true;
        block.listTitle = spec->list().printedTitle();
        block.listRows = spec->list().printedRows();
    }
    return block;
}

constexpr BlockKind kinds[] = {
    {.name = "speaker", .printsGroup = true, .print = speaker},
};

} // namespace

std::span<const BlockRegistration<SpeakerSpecPrnWdgBase>> speakerBlockRegistrations() { return speakerBlocks; }

std::span<const BlockKind> speakerBlockKinds() { return kinds; }

} // namespace hardcopy::detail
