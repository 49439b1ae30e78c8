#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDStack.h>

// The speaker panel's presenter of ground stacks of Q4NMD cabinets.
class Q4NMDStackEntryView : public SpeakerEntryFamilyOf<Q4NMDStack>,
                            public FamilyStatics<Q4NMDStackEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDStackEntryView", .viewTarget = "Q4NMDStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4nmdStack,
    };

    Q4NMDStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMDStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMDStack>::incSubHeight;

    Q4NMDStack* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
