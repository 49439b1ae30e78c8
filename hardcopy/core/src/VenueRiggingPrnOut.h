#pragma once

#include <hardcopy/PrintContext.h>

// The rigging print-out of the selected speaker group.
// Its pages are not built yet: it has none, and previews and prints nothing.
class VenueRiggingPrnOut : public PrintContextGeneric {
public:
    VenueRiggingPrnOut();
    ~VenueRiggingPrnOut() override;
};
