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
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NDMixedArrayEntryView();

    Q4NDMixedSpeakerArray* checkFindSelectedQ4NDMixed() { return checkFindSelected(); }
};
