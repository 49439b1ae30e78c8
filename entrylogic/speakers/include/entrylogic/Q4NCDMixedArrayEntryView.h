#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4NC cabinets over Q4NCD cabinets.
class Q4NCDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>,
                                 public FamilyStatics<Q4NCDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCDMixedArrayEntryView", .viewTarget = "Q4NCDMixedSpeakerArray",
        .operations = &speaker_ops::q4ncdMixedArray,
    };

    Q4NCDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::setNoNCD;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCDNo;

    Q4NCDMixedSpeakerArray* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};
