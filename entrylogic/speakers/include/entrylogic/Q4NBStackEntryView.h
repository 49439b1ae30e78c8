#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NBStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4NB cabinets.
class Q4NBStackEntryView : public SpeakerEntryFamilyOf<Q4NBStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NBStackEntryView", .viewTarget = "Q4NBStack",
        .guard = &entry_texts::stackGuard,
        .deletion = &entry_texts::stackDelete, .duplication = &entry_texts::stackDuplicate,
        .operations = &speaker_ops::q4nbStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NBStackEntryView();

    using SpeakerEntryFamilyOf<Q4NBStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NBStack>::incSubHeight;

    Q4NBStack* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
