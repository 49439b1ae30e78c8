#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCStack.h>

// The speaker panel's presenter of ground stacks of Q4NC cabinets.
class Q4NCStackEntryView : public SpeakerEntryFamilyOf<Q4NCStack>,
                           public FamilyStatics<Q4NCStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NCStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCStack>::incSubHeight;

    Q4NCStack* checkFindSelectedQ4NC() { return checkFindSelected(); }
};
