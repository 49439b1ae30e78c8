#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NC cabinets.
class Q4NCStackEntryView : public SpeakerEntryFamilyOf<Q4NCStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCStackEntryView", .viewTarget = "Q4NCStack",
        .operations = &speaker_ops::q4ncStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCStackEntryView();

    using SpeakerEntryFamilyOf<Q4NCStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCStack>::incSubHeight;

    Q4NCStack* checkFindSelectedQ4NC() { return checkFindSelected(); }
};
