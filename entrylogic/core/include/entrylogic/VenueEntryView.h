#pragma once

#include <entrylogic/AudAreaEntryView.h>
#include <entrylogic/SpeakerEntryViews.h>

#include <basetools/Str2NumVal.h>

// The host's way into the venue entry screen: speaker groups and audience areas.
class VenueEntryView : public Str2NumVal {
public:
    SpeakerEntryViews speakerEntryViews;
    AudAreaEntryView audAreaEntryView;

    VenueEntryView();
    virtual ~VenueEntryView();
};
