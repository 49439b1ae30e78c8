/*
 * Serves Q4NMDMixedStack by opening both the down-cabinet and the sub-height operations of the
 * family template. The sub-height setters work through the guard alone, the counts through the
 * row's operations alone, and setNoDownCab takes both.
 */
#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDMixedStack.h>

// The speaker panel's presenter of ground stacks of Q4NM and Q4NMD cabinets.
class Q4NMDMixedStackEntryView : public SpeakerEntryFamilyOf<Q4NMDMixedStack>,
                                 public FamilyStatics<Q4NMDMixedStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    // Every operation told by the row reads it through this reference.
    Q4NMDMixedStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::setNoDownCab;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::getCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::getDownCabinetsNo;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NMDMixedStack>::incSubHeight;

    // Use the result within the same call, as the group may be deleted later.
    Q4NMDMixedStack* checkFindSelectedQ4NMDMixed() { return checkFindSelected(); }
};
