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
        .operations = &speaker_ops::q4nmdStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMDStackEntryView();

    using SpeakerEntryFamilyOf<Q4NMDStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMDStack>::incSubHeight;

    Q4NMDStack* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
