#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4NC arrays.
class Q4NCArrayEntryView : public SpeakerEntryFamilyOf<Q4NCSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCArrayEntryView", .viewTarget = "Q4NCSpeakerArray",
        .operations = &speaker_ops::q4ncArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCArrayEntryView();

    Q4NCSpeakerArray* checkFindSelectedQ4NC() { return checkFindSelected(); }
};
