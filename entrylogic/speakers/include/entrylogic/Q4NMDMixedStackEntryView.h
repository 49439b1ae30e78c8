#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDMixedStack.h>

// The speaker panel's presenter of ground stacks of Q4NM and Q4NMD cabinets.
class Q4NMDMixedStackEntryView : public SpeakerEntryFamilyOf<Q4NMDMixedStack>,
                                 public FamilyStatics<Q4NMDMixedStackEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDMixedStackEntryView", .viewTarget = "Q4NMDMixedStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4nmdMixedStack,
    };

    Q4NMDMixedStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::incSubHeight;

    Q4NMDMixedStack* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};
