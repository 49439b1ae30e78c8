#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NBSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4NB arrays.
class Q4NBArrayEntryView : public SpeakerEntryFamilyOf<Q4NBSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NBArrayEntryView", .viewTarget = "Q4NBSpeakerArray",
        .operations = &speaker_ops::q4nbArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NBArrayEntryView();

    Q4NBSpeakerArray* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
