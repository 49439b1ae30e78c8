#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDStack.h>

// The speaker panel's presenter of ground stacks of Q4NMD cabinets.
class Q4NMDStackEntryView : public SpeakerEntryFamilyOf<Q4NMDStack>,
                            public FamilyStatics<Q4NMDStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NMDStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMDStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMDStack>::incSubHeight;

    Q4NMDStack* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
