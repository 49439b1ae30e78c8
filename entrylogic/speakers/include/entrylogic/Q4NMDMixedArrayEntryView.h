#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDMixedSpeakerArray.h>

// The speaker panel's presenter of flown arrays of Q4NM cabinets over Q4NMD down-fill cabinets.
class Q4NMDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>,
                                 public FamilyStatics<Q4NMDMixedArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NMDMixedArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::getDownCabinetsNo;

    Q4NMDMixedSpeakerArray* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};
