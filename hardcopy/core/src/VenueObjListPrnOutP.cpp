#include "VenueObjListPrnOutP.h"

#include <hardcopy/PageGeometry.h>

#include <modelcore/AudAreas.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <algorithm>
#include <string>
#include <utility>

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

namespace {

// The run of blocks from the page's first that the page holds in cells as wide as the widest of them
// needs to stand whole (up to the page's width: beyond it no room can be made and a block cuts its
// name), and that width. `holds(width)` is how many blocks the page takes in cells of that width.
// A long name widens the cells, and wider cells hold fewer blocks, so the run ends before the first
// block that would no longer find a place.
template <class Blocks, class Holds>
std::pair<int, int> wholeNamesRun(int sample, const Blocks& blocks, int pageWidth, Holds holds)
{
    std::pair<int, int> run{0, sample};
    int widest = sample;
    for (std::size_t k = 1; k <= blocks.size(); ++k) {
        widest = std::max(widest, std::min(blocks[k - 1].getWholeWidth(), pageWidth));
        if (holds(widest) < static_cast<int>(k))
            break;
        run = {static_cast<int>(k), widest};
    }
    return run;
}

// Each block of `blocks` drawn in its cell of `block`, rows filled left to right; the run holds
// exactly what the layout shows.
template <class Blocks>
void drawInCells(Blocks& blocks, const hardcopy::ObjListBlock& block, hardcopy::ObjListCell cell)
{
    for (int i = 0; i < std::min(block.count, static_cast<int>(blocks.size())); ++i) {
        auto& w = blocks[static_cast<std::size_t>(i)];
        w.setLeft(block.x + (i % block.cols) * cell.width);
        w.setTop(block.top + (i / block.cols) * cell.height);
        w.setWidth(cell.width);
        w.setHeight(cell.height);
        w.draw();
    }
}

} // namespace

void VenueObjListPrnOutP::drawPage()
{
    PrintPageGeneric::drawPage();
    border.setTexts("Venue: ", venue ? venue->projectName : std::string(), "", "");
    lastLayout = layOutWholeNames();
    nextObjIndex = lastLayout.next;
    drawInCells(speakerWdgs, lastLayout.speakers, shownSpeakerCell);
    drawInCells(audAreaWdgs, lastLayout.areas, shownAreaCell);
    border.draw();
}

hardcopy::ObjListLayout VenueObjListPrnOutP::layOutWholeNames()
{
    const int groups = venue && venue->speakers ? venue->speakers->size() : 0;
    const int areas = venue && venue->audAreas ? venue->audAreas->size() : 0;
    const int header = border.getHeaderHeight();
    const hardcopy::ObjListCell sSample = speakerCell();
    const hardcopy::ObjListCell aSample = areaCell();
    const auto layout = [&](int groupsShown, int areasShown, hardcopy::ObjListCell sCell, hardcopy::ObjListCell aCell) {
        return hardcopy::layOutObjList(groupsShown, areasShown, firstObjIndex, pageWidth, pageHeight, header, sCell,
                                       aCell);
    };

    // The groups the sample cells would hold, bound and measured (sized before anything is bound,
    // so a bound block is never copied), then as many of them as cells wide enough for their names
    // hold.
    const hardcopy::ObjListLayout sampled = layout(groups, areas, sSample, aSample);
    speakerWdgs.resize(static_cast<std::size_t>(sampled.speakers.count));
    for (int u = 0; u < sampled.speakers.count; ++u) {
        SpeakerPrnWdg& w = speakerWdgs[static_cast<std::size_t>(u)];
        w.targetBitmap = pageBitmap;
        w.showSplayAngles = true;
        w.setBoSpeakerGroup(venue->speakers->at(firstObjIndex + u));
        w.measure();
    }
    const auto [shownGroups, speakerWidth] = wholeNamesRun(sSample.width, speakerWdgs, pageWidth, [&](int width) {
        return layout(groups, areas, {width, sSample.height}, aSample).speakers.count;
    });
    speakerWdgs.resize(static_cast<std::size_t>(shownGroups));
    shownSpeakerCell = {speakerWidth, sSample.height};
    shownAreaCell = aSample;
    audAreaWdgs.clear();
    // Groups left for the next page keep every area off this one.
    if (shownGroups < std::max(groups - firstObjIndex, 0))
        return layout(firstObjIndex + shownGroups, 0, shownSpeakerCell, aSample);

    // The areas beside the groups, the same way.
    const int firstArea = std::max(firstObjIndex, groups) - groups;
    const hardcopy::ObjListLayout withGroups = layout(groups, areas, shownSpeakerCell, aSample);
    audAreaWdgs.resize(static_cast<std::size_t>(withGroups.areas.count));
    for (int v = 0; v < withGroups.areas.count; ++v) {
        AudienceAreaPrnWdg& w = audAreaWdgs[static_cast<std::size_t>(v)];
        w.targetBitmap = pageBitmap;
        w.setBoAudArea(venue->audAreas->at(firstArea + v));
        w.measure();
    }
    const auto [shownAreas, areaWidth] = wholeNamesRun(aSample.width, audAreaWdgs, pageWidth, [&](int width) {
        return layout(groups, areas, shownSpeakerCell, {width, aSample.height}).areas.count;
    });
    audAreaWdgs.resize(static_cast<std::size_t>(shownAreas));
    shownAreaCell = {areaWidth, aSample.height};
    const bool areasLeft = firstArea + shownAreas < areas;
    return layout(groups, areasLeft ? firstArea + shownAreas : areas, shownSpeakerCell, shownAreaCell);
}
