#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMDMixedStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NM and Q4NMD cabinets.
class Q4NMDMixedStackEntryView : public SpeakerEntryFamilyOf<Q4NMDMixedStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDMixedStackEntryView", .viewTarget = "Q4NMDMixedStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMDMixedStackEntryView();

    Q4NMDMixedStack* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};
