/*
 * Makes public the Q4NCD-number and sub-height operations that the family template keeps
 * protected, here for Q4NCDMixedStack. The two counts forward to the same cabinet and down-cabinet
 * getters that the down-fill presenters use.
 */
#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCDMixedStack.h>

// The speaker panel's presenter of ground stacks of Q4NC and Q4NCD cabinets.
class Q4NCDMixedStackEntryView : public SpeakerEntryFamilyOf<Q4NCDMixedStack>,
                                 public FamilyStatics<Q4NCDMixedStackEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    // The base keeps a reference to this row, not a copy.
    Q4NCDMixedStackEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::setNoNCD;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::getQ4NCNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::getQ4NCDNo;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::setSubHeight;
    using SpeakerEntryFamilyOf<Q4NCDMixedStack>::incSubHeight;

    // Public way to the protected guard; each call also rewrites selectedGroup.
    Q4NCDMixedStack* checkFindSelectedQ4NCDMixed() { return checkFindSelected(); }
};
