#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMSpeakerArray.h>

// The speaker panel's presenter of flown Q4NM arrays.
class Q4NMArrayEntryView : public SpeakerEntryFamilyOf<Q4NMSpeakerArray>,
                           public FamilyStatics<Q4NMArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NMArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NMSpeakerArray* checkFindSelectedQ4NM() { return checkFindSelected(); }
};
