#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMDStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NMD cabinets.
class Q4NMDStackEntryView : public SpeakerEntryFamilyOf<Q4NMDStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDStackEntryView", .viewTarget = "Q4NMDStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMDStackEntryView();

    Q4NMDStack* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
