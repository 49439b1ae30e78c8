#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4N cabinets over Q4ND down-fill cabinets.
class Q4NDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>,
                                public FamilyStatics<Q4NDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NDMixedArrayEntryView", .viewTarget = "Q4NDMixedSpeakerArray",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4ndMixedArray,
    };

    Q4NDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setAutoAttenuation;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getAutoAttenuation;

    Q4NDMixedSpeakerArray* checkFindSelectedQ4NDMixed() { return checkFindSelected(); }
};
