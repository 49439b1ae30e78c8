#pragma once

#include <entrylogic/SpeakerEntryFamily.h>

#include <modelcore/FamilyStatics.h>
#include <modelcore/Q4NMDSpeakerArray.h>

// The speaker panel's presenter of flown Q4NMD arrays.
class Q4NMDArrayEntryView : public SpeakerEntryFamilyOf<Q4NMDSpeakerArray>,
                            public FamilyStatics<Q4NMDArrayEntryView, SpeakerEntryViewBase> {
public:
    static constexpr SpeakerEntryType typeValues{
        .className = "Q4NMDArrayEntryView", .viewTarget = "Q4NMDSpeakerArray",
        .operations = &speaker_ops::q4nmdArray,
    };

    Q4NMDArrayEntryView() : SpeakerEntryFamilyOf(typeValues) {}

    Q4NMDSpeakerArray* checkFindSelectedQ4NMD() { return checkFindSelected(); }
};
