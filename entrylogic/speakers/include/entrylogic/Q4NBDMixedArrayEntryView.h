/*
 * Makes public the down-cabinet and auto-attenuation operations that the family template keeps
 * protected, here for Q4NBDMixedSpeakerArray. Setting the down-cabinet number is handed the
 * selection guard; the counts and auto attenuation get only the row's operations.
 */
#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NBDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4NB cabinets over down-fill cabinets.
class Q4NBDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>,
                                 public FamilyStatics<Q4NBDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    // The base holds the row by reference, so it has to be a static.
    Q4NBDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>::setAutoAttenuation;
    using SpeakerEntryFamilyOf<Q4NBDMixedSpeakerArray>::getAutoAttenuation;

    // Never returns null, since refuseWrongType() does not return.
    Q4NBDMixedSpeakerArray* checkFindSelectedQ4NBDMixed() { return checkFindSelected(); }
};
