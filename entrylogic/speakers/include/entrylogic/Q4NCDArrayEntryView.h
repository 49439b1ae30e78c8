#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCDSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4NCD arrays.
class Q4NCDArrayEntryView : public SpeakerEntryFamilyOf<Q4NCDSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCDArrayEntryView", .viewTarget = "Q4NCDSpeakerArray",
        .operations = &speaker_ops::q4ncdArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCDArrayEntryView();

    Q4NCDSpeakerArray* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};
