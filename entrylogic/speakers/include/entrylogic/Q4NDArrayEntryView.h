#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NDSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4ND arrays.
class Q4NDArrayEntryView : public SpeakerEntryFamilyOf<Q4NDSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NDArrayEntryView", .viewTarget = "Q4NDSpeakerArray",
        .operations = &speaker_ops::q4ndArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NDArrayEntryView();

    Q4NDSpeakerArray* checkFindSelectedQ4ND() { return checkFindSelected(); }
};
