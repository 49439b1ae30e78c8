#pragma once

#include <basetools/Str2NumVal.h>

// The host's way into the venue entry screen: speaker groups and audience areas.
class VenueEntryView : public Str2NumVal {
public:
    VenueEntryView();
    virtual ~VenueEntryView();
};
