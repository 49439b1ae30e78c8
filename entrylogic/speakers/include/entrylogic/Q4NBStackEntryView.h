#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NBStack.h>

// The speaker panel's presenter of ground stacks of Q4NB cabinets.
class Q4NBStackEntryView : public SpeakerEntryFamilyOf<Q4NBStack>,
                           public FamilyStatics<Q4NBStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NBStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NBStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NBStack>::incSubHeight;

    Q4NBStack* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
