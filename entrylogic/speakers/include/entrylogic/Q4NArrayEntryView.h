#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NSpeakerArray.h>

// The speaker panel's presenter of flown Q4N arrays.
class Q4NArrayEntryView : public SpeakerEntryFamilyOf<Q4NSpeakerArray>,
                          public FamilyStatics<Q4NArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NArrayEntryView", .viewTarget = "Q4NSpeakerArray",
        .operations = &speaker_ops::q4nArray,
    };

    Q4NArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NSpeakerArray* checkFindSelectedQ4N() { return checkFindSelected(); }
};
