#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMStack.h>

// The speaker panel's presenter of ground stacks of Q4NM cabinets.
class Q4NMStackEntryView : public SpeakerEntryFamilyOf<Q4NMStack>,
                           public FamilyStatics<Q4NMStackEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMStackEntryView", .viewTarget = "Q4NMStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4nmStack,
    };

    Q4NMStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMStack>::incSubHeight;

    Q4NMStack* checkFindSelectedQ4NM() { return checkFindSelected(); }
};
