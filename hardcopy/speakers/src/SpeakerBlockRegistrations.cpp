#include "BlockRegistrations.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/SpeakerPrnWdgs.h>

namespace hardcopy::detail {

namespace {

// The speaker blocks SpeakerPrnWdg::SpeakerPrnWdgFactory files, in its order; a new type adds its row.
constexpr BlockRegistration<SpeakerSpecPrnWdgBase> speakerBlocks[] = {
    registrationOf<Q4NArrayPrnWdg>,
    registrationOf<Q4NCArrayPrnWdg>,
    registrationOf<Q4NMArrayPrnWdg>,
    registrationOf<Q4NDArrayPrnWdg>,
    registrationOf<Q4NMDArrayPrnWdg>,
    registrationOf<Q4NMDMixedArrayPrnWdg>,
    registrationOf<Q4NDMixedArrayPrnWdg>,
    registrationOf<Q4NCDArrayPrnWdg>,
    registrationOf<Q4NCDMixedArrayPrnWdg>,
    registrationOf<Q4NStackPrnWdg>,
    registrationOf<Q4NMStackPrnWdg>,
    registrationOf<Q4NCStackPrnWdg>,
    registrationOf<Q4NMDStackPrnWdg>,
    registrationOf<Q4NMDMixedStackPrnWdg>,
    registrationOf<Q4NBArrayPrnWdg>,
    registrationOf<Q4NBDMixedArrayPrnWdg>,
    registrationOf<Q4NCDStackPrnWdg>,
    registrationOf<Q4NCDMixedStackPrnWdg>,
    registrationOf<Q4NBStackPrnWdg>,
};

PrintedBlock speaker(TBitmap& page, const BlockSubject& subject)
{
    SpeakerPrnWdg w;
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
