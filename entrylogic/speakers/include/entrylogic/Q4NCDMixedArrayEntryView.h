#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4NC cabinets over Q4NCD cabinets.
class Q4NCDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>,
                                 public FamilyStatics<Q4NCDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NCDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::setNoNCD;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCDNo;

    Q4NCDMixedSpeakerArray* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};
