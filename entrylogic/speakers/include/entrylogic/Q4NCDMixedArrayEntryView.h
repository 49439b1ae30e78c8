#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCDMixedSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown arrays of Q4NC cabinets over Q4NCD cabinets.
class Q4NCDMixedArrayEntryView : public SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCDMixedArrayEntryView", .viewTarget = "Q4NCDMixedSpeakerArray",
        .operations = &speaker_ops::q4ncdMixedArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCDMixedArrayEntryView();

    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::setNoNCD;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedSpeakerArray>::getQ4NCDNo;

    Q4NCDMixedSpeakerArray* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};
