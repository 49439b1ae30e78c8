#pragma once

#include "RiggingInfoPrnWdg.h"
#include "RiggingPrnWdgs.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>

class SpeakerGroup;

namespace hardcopy {
// The venue's selected speaker group; null without a venue, groups or a selection.
SpeakerGroup* selectedSpeakerGroup();
} // namespace hardcopy

// The rigging page of the selected speaker group: its rigging drawing on the left below the
// header, and in a column on the right, from the header down without gaps, its speaker block with
// the splay-angle list, its grid, loads and boundaries blocks and the units block. The column is
// as wide as the widest of the five blocks, and the four group blocks are widened to it. Without
// a selected group the page keeps its frame and header: nothing is bound and no view is made.
class SpeakerGroupRiggingPrnOutP : public PrintPageGeneric {
public:
    SpeakerGroupRiggingPrnOutP();
    ~SpeakerGroupRiggingPrnOutP() override;

    void drawPage() override;
    // The column's width as the last drawing laid it out (0 before, and without a group).
    int columnWidth() const { return column; }

    RiggingInfoPrnWdg riggingInfoWdg;
    SpeakerPrnWdg speakerWdg;
    RiggingGridPrnWdg riggingGridWdg;
    RiggingLoadsPrnWdg riggingLoadsWdg;
    SpkBoundariesPrnWdg spkBoundariesWdg;
    MeasUnitPrnWdg measUnitWdg;

private:
    int column = 0;
};

// The rigging print-out: the one rigging page of the selected speaker group.
class VenueRiggingPrnOut : public PrintContextGeneric {
public:
    VenueRiggingPrnOut();
    ~VenueRiggingPrnOut() override;

    void drawPages() override;

    SpeakerGroupRiggingPrnOutP riggingPage;
};
