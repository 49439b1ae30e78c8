/*
 * Serves Q4NDMixedSpeakerArray by opening the family template's protected down-cabinet and
 * auto-attenuation operations. Only setNoDownCab is given the guard, so the other four neither
 * receive it nor refresh selectedGroup themselves.
 */
#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4N cabinets over Q4ND down-fill cabinets.
class Q4NDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>,
                                public FamilyStatics<Q4NDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    // The row is bound by reference and must outlive the presenter, which its static storage
    // provides.
    Q4NDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setAutoAttenuation;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getAutoAttenuation;

    // The cast is dynamic, so a group of a class derived from Q4NDMixedSpeakerArray would pass
    // too.
    Q4NDMixedSpeakerArray* checkFindSelectedQ4NDMixed() { return checkFindSelected(); }
};
