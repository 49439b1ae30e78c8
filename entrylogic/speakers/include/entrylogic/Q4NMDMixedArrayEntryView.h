#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMDMixedSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown arrays of Q4NM cabinets over Q4NMD down-fill cabinets.
class Q4NMDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDMixedArrayEntryView", .viewTarget = "Q4NMDMixedSpeakerArray",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4nmdMixedArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMDMixedArrayEntryView();

    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedSpeakerArray>::getDownCabinetsNo;

    Q4NMDMixedSpeakerArray* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};
