#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NCSpeakerArray.h>

// The speaker panel's presenter of flown Q4NC arrays.
class Q4NCArrayEntryView : public SpeakerEntryFamilyOf<Q4NCSpeakerArray>,
                           public FamilyStatics<Q4NCArrayEntryView, SpeakerEntryViewBase> {
public:
    // Its row, in SpeakerOpsRows.cpp.
    static const SpeakerEntryType typeValues;

    Q4NCArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NCSpeakerArray* checkFindSelectedQ4NC() { return checkFindSelected(); }
};
