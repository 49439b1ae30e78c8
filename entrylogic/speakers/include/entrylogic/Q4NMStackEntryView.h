#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NMStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NM cabinets.
class Q4NMStackEntryView : public SpeakerEntryFamilyOf<Q4NMStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMStackEntryView", .viewTarget = "Q4NMStack",
        .deletion = &entry_texts::arrayDeleteAttempting, .duplication = &entry_texts::arrayDuplicateAttempting,
        .operations = &speaker_ops::q4nmStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NMStackEntryView();

    using SpeakerEntryFamilyOf<Q4NMStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMStack>::incSubHeight;

    Q4NMStack* checkFindSelectedQ4NM() { return checkFindSelected(); }
};
