#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4NM arrays.
class Q4NMArrayEntryView : public SpeakerEntryFamilyOf<Q4NMSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMArrayEntryView", .viewTarget = "Q4NMSpeakerArray",
        .operations = &speaker_ops::q4nmArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMArrayEntryView();

    Q4NMSpeakerArray* checkFindSelectedQ4NM() { return checkFindSelected(); }
};
