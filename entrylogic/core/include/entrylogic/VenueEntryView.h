#pragma once

#include <entrylogic/AudAreaEntryView.h>
#include <entrylogic/SpeakerEntryViews.h>

#include <basetools/Str2NumVal.h>

#include <string>

// The host's way into the venue entry screen: speaker groups and audience areas.
class VenueEntryView : public Str2NumVal {
public:
    SpeakerEntryViews speakerEntryViews;
    AudAreaEntryView audAreaEntryView;

    // Built before every global of the system, so it uses none of them.
    VenueEntryView();
    virtual ~VenueEntryView();

    // Shifts the venue's origin by the three distances, read in the order x, y, z before anything moves.
    void offsetOriginBy(std::string dx, std::string dy, std::string dz);
};
