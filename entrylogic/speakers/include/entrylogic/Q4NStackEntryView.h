#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NStack.h>

// The speaker panel's presenter of ground stacks of Q4N cabinets.
class Q4NStackEntryView : public SpeakerEntryFamilyOf<Q4NStack>,
                          public FamilyStatics<Q4NStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NStack>::incSubHeight;

    Q4NStack* checkFindSelectedQ4N() { return checkFindSelected(); }
};
