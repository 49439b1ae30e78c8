#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NDSpeakerArray.h>

// The speaker panel's presenter of flown Q4ND arrays.
class Q4NDArrayEntryView : public SpeakerEntryFamilyOf<Q4NDSpeakerArray>,
                           public FamilyStatics<Q4NDArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NDSpeakerArray* checkFindSelectedQ4ND() { return checkFindSelected(); }
};
