#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCDStack.h>

// The speaker panel's presenter of ground stacks of Q4NCD cabinets.
class Q4NCDStackEntryView : public SpeakerEntryFamilyOf<Q4NCDStack>,
                            public FamilyStatics<Q4NCDStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NCDStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCDStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCDStack>::incSubHeight;

    Q4NCDStack* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};
