#include "VenueObjListPrnOutP.h"

#include <hardcopy/PageGeometry.h>

#include <modelcore/AudAreas.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <algorithm>
#include <string>

namespace hardcopy {

namespace {

int ceilDiv(int n, int d) { return (n + d - 1) / d; }

// Cells of `cell` for `n` objects in the height `h` and width `w`: rows first, then the columns
// they need, at most as many as fit. `atLeastOne` makes a page take a cell it has no room for.
ObjListBlock fill(int n, ObjListCell cell, int h, int w, bool atLeastOne)
{
    ObjListBlock block;
    if (n <= 0)
        return block;
    // A font without extent still gives cells of a pixel.
    int rFit = h / std::max(cell.height, 1);
    int cFit = w > 0 ? w / std::max(cell.width, 1) : 0;
    if (atLeastOne) {
        rFit = std::max(rFit, 1);
        cFit = std::max(cFit, 1);
    }
    if (rFit <= 0 || cFit <= 0)
        return block;
    block.rows = std::min(n, rFit);
    block.cols = std::min(ceilDiv(n, rFit), cFit);
    block.count = std::min(n, block.rows * block.cols);
    return block;
}

} // namespace

ObjListLayout layOutObjList(int groups, int areas, int first, int pageW, int pageH, int header,
                            ObjListCell speakerCell, ObjListCell areaCell)
{
    ObjListLayout l;
    const int h = pageH - header;
    l.next = first;

    const int nS = first < groups ? groups - first : 0;
    l.speakers = fill(nS, speakerCell, h, pageW, true);
    l.next = l.speakers.count < nS ? first + l.speakers.count : std::max(first, groups);

    int nA = groups + areas - l.next;
    // Areas never come before groups still to print.
    if (nA > areas)
        nA = 0;
    const int widthLeft = pageW - l.speakers.cols * speakerCell.width - 10;
    l.areas = fill(nA, areaCell, h, widthLeft, l.speakers.count == 0);
    l.next = l.areas.count < nA ? l.next + l.areas.count : (nA > 0 ? groups + areas : l.next);

    const int spare = pageW - l.speakers.cols * speakerCell.width - l.areas.cols * areaCell.width;
    if (l.speakers.count < 1 || l.areas.count < 1) {
        l.speakers.x = l.areas.x = static_cast<int>(spare * 0.5);
    } else {
        const long double gap = spare * (1.0L / 3.0L);
        l.speakers.x = static_cast<int>(gap);
        l.areas.x = static_cast<int>(2 * gap + l.speakers.cols * speakerCell.width);
    }
    l.speakers.top = header + static_cast<int>((h - l.speakers.rows * speakerCell.height) * 0.5);
    l.areas.top = header + static_cast<int>((h - l.areas.rows * areaCell.height) * 0.5);
    // A cell larger than the page starts at the page's corner below the header.
    for (ObjListBlock* b : {&l.speakers, &l.areas}) {
        b->x = std::max(b->x, 0);
        b->top = std::max(b->top, header);
    }
    return l;
}

} // namespace hardcopy

VenueObjListPrnOutP::VenueObjListPrnOutP() = default;

VenueObjListPrnOutP::~VenueObjListPrnOutP() = default;

hardcopy::ObjListCell VenueObjListPrnOutP::speakerCell() const
{
    TCanvas& c = *pageBitmap->Canvas;
    return {c.TextWidth(speakerCellWidthText),
            16 * c.TextHeight(speakerCellLongLineText) + 17 * c.TextHeight(speakerCellShortLineText)};
}

hardcopy::ObjListCell VenueObjListPrnOutP::areaCell() const
{
    TCanvas& c = *pageBitmap->Canvas;
    return {c.TextWidth(areaCellWidthText), 15 * c.TextHeight(areaCellLineText)};
}

void VenueObjListPrnOutP::drawPage()
{
    PrintPageGeneric::drawPage();
    border.setTexts("Venue: ", venue ? venue->projectName : std::string(), "", "");
    const int groups = venue && venue->speakers ? venue->speakers->size() : 0;
    const int areas = venue && venue->audAreas ? venue->audAreas->size() : 0;
    const hardcopy::ObjListCell sCell = speakerCell();
    const hardcopy::ObjListCell aCell = areaCell();
    lastLayout = hardcopy::layOutObjList(groups, areas, firstObjIndex, pageWidth, pageHeight,
                                         border.getHeaderHeight(), sCell, aCell);
    nextObjIndex = lastLayout.next;

    const hardcopy::ObjListBlock& s = lastLayout.speakers;
    // Sized before anything is bound: a bound block is never copied.
    speakerWdgs.resize(static_cast<std::size_t>(s.count));
    for (int u = 0; u < s.count; ++u) {
        SpeakerPrnWdg& w = speakerWdgs[static_cast<std::size_t>(u)];
        w.targetBitmap = pageBitmap;
        w.showSplayAngles = true;
        w.setBoSpeakerGroup(venue->speakers->at(firstObjIndex + u));
        w.measure();
        w.setLeft(s.x + (u % s.cols) * sCell.width);
        w.setTop(s.top + (u / s.cols) * sCell.height);
        w.setWidth(sCell.width);
        w.setHeight(sCell.height);
        w.draw();
    }

    const hardcopy::ObjListBlock& a = lastLayout.areas;
    const int firstArea = firstObjIndex + s.count - groups;
    audAreaWdgs.resize(static_cast<std::size_t>(a.count));
    for (int v = 0; v < a.count; ++v) {
        AudienceAreaPrnWdg& w = audAreaWdgs[static_cast<std::size_t>(v)];
        w.targetBitmap = pageBitmap;
        w.setBoAudArea(venue->audAreas->at(firstArea + v));
        w.measure();
        w.setLeft(a.x + (v % a.cols) * aCell.width);
        w.setTop(a.top + (v / a.cols) * aCell.height);
        w.setWidth(aCell.width);
        w.setHeight(aCell.height);
        w.draw();
    }
    border.draw();
}
