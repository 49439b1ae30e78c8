#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDSpeakerArray.h>

// The speaker panel's presenter of flown Q4NMD arrays.
class Q4NMDArrayEntryView : public SpeakerEntryFamilyOf<Q4NMDSpeakerArray>,
                            public FamilyStatics<Q4NMDArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NMDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NMDSpeakerArray* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
