#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NDSpeakerArray.h>

// The speaker panel's presenter of flown Q4ND arrays.
class Q4NDArrayEntryView : public SpeakerEntryFamilyOf<Q4NDSpeakerArray>,
                           public FamilyStatics<Q4NDArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NDArrayEntryView", .viewTarget = "Q4NDSpeakerArray",
        .operations = &speaker_ops::q4ndArray,
    };

    Q4NDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NDSpeakerArray* checkFindSelectedQ4ND() { return checkFindSelected(); }
};
