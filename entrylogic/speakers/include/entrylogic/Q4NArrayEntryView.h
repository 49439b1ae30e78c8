#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NSpeakerArray.h>

// The speaker panel's presenter of flown Q4N arrays.
class Q4NArrayEntryView : public SpeakerEntryFamilyOf<Q4NSpeakerArray>,
                          public FamilyStatics<Q4NArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NSpeakerArray* checkFindSelectedQ4N() { return checkFindSelected(); }
};
