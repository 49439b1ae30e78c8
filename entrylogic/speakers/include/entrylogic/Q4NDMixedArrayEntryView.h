#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NDMixedSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown arrays of Q4N cabinets over Q4ND down-fill cabinets.
class Q4NDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NDMixedArrayEntryView", .viewTarget = "Q4NDMixedSpeakerArray",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4ndMixedArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NDMixedArrayEntryView();

    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::setAutoAttenuation;
    using SpeakerEntryFamilyOf<Q4NDMixedSpeakerArray>::getAutoAttenuation;

    Q4NDMixedSpeakerArray* checkFindSelectedQ4NDMixed() { return checkFindSelected(); }
};
