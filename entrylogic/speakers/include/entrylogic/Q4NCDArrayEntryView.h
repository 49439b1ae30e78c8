#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCDSpeakerArray.h>

// The speaker panel's presenter of flown Q4NCD arrays.
class Q4NCDArrayEntryView : public SpeakerEntryFamilyOf<Q4NCDSpeakerArray>,
                            public FamilyStatics<Q4NCDArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NCDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NCDSpeakerArray* checkFindSelectedQ4NCD() { return checkFindSelected(); }
};
