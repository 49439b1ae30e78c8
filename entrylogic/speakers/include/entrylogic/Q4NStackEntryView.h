#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/Q4NStack.h>

#include <string>

// The speaker panel's presenter of ground stacks of Q4N cabinets.
class Q4NStackEntryView : public SpeakerEntryFamilyOf<Q4NStack> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NStackEntryView", .viewTarget = "Q4NStack",
        .guard = &entry_texts::stackGuard,
        .deletion = &entry_texts::stackDelete, .duplication = &entry_texts::stackDuplicate,
        .operations = &speaker_ops::q4nStack,
    };
    static std::string classType;
    static std::string viewTarget;

    static std::string getViewTarget() { return viewTarget; }
    static std::string getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static SpeakerEntryViewBase* create();

    Q4NStackEntryView();

    using SpeakerEntryFamilyOf<Q4NStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NStack>::incSubHeight;

    Q4NStack* checkFindSelectedQ4N() { return checkFindSelected(); }
};
