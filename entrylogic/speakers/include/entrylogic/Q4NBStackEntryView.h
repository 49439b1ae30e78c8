#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NBStack.h>

// The speaker panel's presenter of ground stacks of Q4NB cabinets.
class Q4NBStackEntryView : public SpeakerEntryFamilyOf<Q4NBStack>,
                           public FamilyStatics<Q4NBStackEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NBStackEntryView", .viewTarget = "Q4NBStack",
        .guard = &entry_texts::stackGuard,
        .deletion = &entry_texts::stackDelete, .duplication = &entry_texts::stackDuplicate,
        .operations = &speaker_ops::q4nbStack,
    };

    Q4NBStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NBStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NBStack>::incSubHeight;

    Q4NBStack* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
