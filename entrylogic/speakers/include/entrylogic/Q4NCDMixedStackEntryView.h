#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NCDMixedStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NC and Q4NCD cabinets.
class Q4NCDMixedStackEntryView : public SpeakerEntryFamilyOf<Q4NCDMixedStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NCDMixedStackEntryView", .viewTarget = "Q4NCDMixedStack",
        .operations = &speaker_ops::q4ncdMixedStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NCDMixedStackEntryView();

    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::setNoNCD;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::getQ4NCNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::getQ4NCDNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::incSubHeight;

    Q4NCDMixedStack* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};
