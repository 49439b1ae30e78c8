#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NBSpeakerArray.h>

// The speaker panel's presenter of flown Q4NB arrays.
class Q4NBArrayEntryView : public SpeakerEntryFamilyOf<Q4NBSpeakerArray>,
                           public FamilyStatics<Q4NBArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NBArrayEntryView", .viewTarget = "Q4NBSpeakerArray",
        .operations = &speaker_ops::q4nbArray,
    };

    Q4NBArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NBSpeakerArray* checkFindSelectedQ4NB() { return checkFindSelected(); }
};
