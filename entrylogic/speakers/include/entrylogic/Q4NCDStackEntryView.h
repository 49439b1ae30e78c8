#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCDStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NCD cabinets.
class Q4NCDStackEntryView : public SpeakerEntryFamilyOf<Q4NCDStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCDStackEntryView", .viewTarget = "Q4NCDStack",
        .operations = &speaker_ops::q4ncdStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCDStackEntryView();

    using SpeakerEntryFamilyOf<Q4NCDStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCDStack>::incSubHeight;

    Q4NCDStack* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};
