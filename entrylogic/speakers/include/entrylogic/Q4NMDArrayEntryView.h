#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMDSpeakerArray.h>

#include <string>

// The speaker panel's presenter of flown Q4NMD arrays.
class Q4NMDArrayEntryView : public SpeakerEntryFamilyOf<Q4NMDSpeakerArray> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDArrayEntryView", .viewTarget = "Q4NMDSpeakerArray",
        .operations = &speaker_ops::q4nmdArray,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMDArrayEntryView();

    Q4NMDSpeakerArray* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
