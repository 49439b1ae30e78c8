#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMStack.h>

// The speaker panel's presenter of ground stacks of Q4NM cabinets.
class Q4NMStackEntryView : public SpeakerEntryFamilyOf<Q4NMStack>,
                           public FamilyStatics<Q4NMStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NMStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMStack>::incSubHeight;

    Q4NMStack* checkFindSelectedQ4NM() { return checkFindSelected(); }
};
