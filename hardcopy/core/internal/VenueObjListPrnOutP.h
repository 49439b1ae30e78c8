#pragma once

#include "AudienceAreaPrnWdg.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/PrintPage.h>

#include <vector>

namespace hardcopy {

// One kind of object on an object-list page: how many cells it fills, in how many rows and
// columns, and where its block of cells starts on the page.
struct ObjListBlock {
    int count = 0;
    int rows = 0;
    int cols = 0;
    int x = 0;
    int top = 0;
    bool operator==(const ObjListBlock&) const = default;
};

// What one object-list page shows: its speaker cells, then its area cells, and the first object
// left for the next page. Objects count speaker groups first (0 to groups - 1), then areas.
struct ObjListLayout {
    ObjListBlock speakers;
    ObjListBlock areas;
    int next = 0;
    bool operator==(const ObjListLayout&) const = default;
};

// The size of a cell in page pixels.
struct ObjListCell {
    int width = 0;
    int height = 0;
};

// The page starting at object `first` of `groups` + `areas`, laid out below a header of `header`
// pixels on a page of pageW x pageH: the speaker groups still to print fill rows top to bottom in
// as many columns as they need; areas join the page only when no group is left for later pages,
// in the width the groups leave less 10. A page with both kinds spaces the two blocks with three
// equal gaps, a page with one kind centres it; each block is centred below the header. While
// objects remain every page takes at least one cell, even one larger than the page (then cut off
// at the page's right and bottom edges), so the pages always come to an end.
ObjListLayout layOutObjList(int groups, int areas, int first, int pageW, int pageH, int header,
                            ObjListCell speakerCell, ObjListCell areaCell);

} // namespace hardcopy

// A page of the list of speaker groups and audience areas that ends the calculations print-out of
// a 3D project: each group with its description and splay-angle list, then each area, in a grid of
// equal cells, each kind's as wide as its widest block on the page needs. The print-out sets
// `firstObjIndex`, draws the page and starts the next page at `nextObjIndex`.
class VenueObjListPrnOutP : public PrintPageGeneric {
public:
    // The fixed strings the cells are measured with.
    static constexpr const char* speakerCellWidthText = " Pl  16Q4N HFNORMAL ";
    static constexpr const char* speakerCellLongLineText = " PlZ position: 105.22 ";
    static constexpr const char* speakerCellShortLineText = " PlZ position: 105 ";
    static constexpr const char* areaCellWidthText = "999.000999.000999.0000";
    static constexpr const char* areaCellLineText = " PlLength: 105 ";

    VenueObjListPrnOutP();
    ~VenueObjListPrnOutP() override;

    // Draws the objects from `firstObjIndex` that fit and sets `nextObjIndex`.
    void drawPage() override;

    // The cells of the page's font, from the fixed strings.
    hardcopy::ObjListCell speakerCell() const;
    hardcopy::ObjListCell areaCell() const;
    // The layout the last drawing used, and its cells: those of the fixed strings, widened to the
    // widest block of the kind that the page first measured, so that every name stands whole.
    const hardcopy::ObjListLayout& layout() const { return lastLayout; }
    const hardcopy::ObjListCell& layoutSpeakerCell() const { return shownSpeakerCell; }
    const hardcopy::ObjListCell& layoutAreaCell() const { return shownAreaCell; }

    std::vector<AudienceAreaPrnWdg> audAreaWdgs;
    std::vector<SpeakerPrnWdg> speakerWdgs;
    int firstObjIndex = 0;
    int nextObjIndex = 0;

private:
    // Binds and measures the blocks the fixed cells would hold and lays out the longest run of them
    // that cells wide enough for every name hold; the lists keep that run.
    hardcopy::ObjListLayout layOutWholeNames();

    hardcopy::ObjListLayout lastLayout;
    hardcopy::ObjListCell shownSpeakerCell;
    hardcopy::ObjListCell shownAreaCell;
};
