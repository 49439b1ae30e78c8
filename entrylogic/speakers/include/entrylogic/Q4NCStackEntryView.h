#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCStack.h>

// The speaker panel's presenter of ground stacks of Q4NC cabinets.
class Q4NCStackEntryView : public SpeakerEntryFamilyOf<Q4NCStack>,
                           public FamilyStatics<Q4NCStackEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCStackEntryView", .viewTarget = "Q4NCStack",
        .operations = &speaker_ops::q4ncStack,
    };

    Q4NCStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCStack>::incSubHeight;

    Q4NCStack* checkFindSelectedQ4NC() { return checkFindSelected(); }
};
