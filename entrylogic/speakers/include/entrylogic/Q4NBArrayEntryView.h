#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NBSpeakerArray.h>

// The speaker panel's presenter of flown Q4NB arrays.
class Q4NBArrayEntryView : public SpeakerEntryFamilyOf<Q4NBSpeakerArray>,
                           public FamilyStatics<Q4NBArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NBArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NBSpeakerArray* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
