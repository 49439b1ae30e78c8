#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4N arrays.
class Q4NArrayEntryView : public SpeakerEntryFamilyOf<Q4NSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NArrayEntryView", .viewTarget = "Q4NSpeakerArray",
        .operations = &speaker_ops::q4nArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NArrayEntryView();

    Q4NSpeakerArray* checkFindSelectedQ4N() { return checkFindSelected(); }
};
