#include <entrylogic/PatchConfEntryViews.h>
#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/VenueEntryView.h>

// They are built before every global of the system and so use none of them.

VenueEntryView::VenueEntryView() = default;
VenueEntryView::~VenueEntryView() = default;

PatchConfEntryViews::PatchConfEntryViews() = default;
PatchConfEntryViews::~PatchConfEntryViews() = default;

RiggingInfoEntryViews::RiggingInfoEntryViews() = default;
RiggingInfoEntryViews::~RiggingInfoEntryViews() = default;
