#include <hardcopy/PrintBlocks.h>

#include "AudienceAreaPrnWdg.h"
#include "RiggingPrnWdgs.h"
#include "SfrPrnWdgs.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpeakerPrnWdgs.h>
#include <hardcopy/SplDistPrnWdg.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <cstdio>
#include <utility>

namespace hardcopy {

namespace {

// Binds, measures and draws `w` at (0, 0) of the page, as a page does with its blocks.
template <class W, class Bind>
PrintedBlock drawn(W& w, TBitmap& page, Bind bind)
{
    w.targetBitmap = &page;
    bind(w);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    return {.classType = W::classType, .width = w.getWidth(), .height = w.getHeight(), .title = w.printedTitle(),
            .rows = w.printedRows()};
}

// Binds a group's block through its dispatcher `w`, lays it at the page's corner and draws it; what
// it printed, and the bound block when it is of the family's class `Block` (else null).
template <class Block, class Dispatcher>
std::pair<PrintedBlock, Block*> drawnThrough(Dispatcher& w, TBitmap& page, SpeakerGroup* group)
{
    w.targetBitmap = &page;
    w.setBoSpeakerGroup(group);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    PrintedBlock block{.width = w.getWidth(), .height = w.getHeight()};
    auto* spec = dynamic_cast<Block*>(w.boundWdg());
    if (spec != nullptr) {
        block.classType = spec->getClassType();
        block.title = spec->printedTitle();
        block.rows = spec->printedRows();
    }
    return {block, spec};
}

PrintedBlock speaker(TBitmap& page, const BlockSubject& subject)
{
    SpeakerPrnWdg w;
    w.showSplayAngles = subject.showSplayAngles;
    auto [block, spec] = drawnThrough<SpeakerBlockPrnWdg>(w, page, subject.group);
    if (spec != nullptr && spec->showSplayAngles) {
        block.hasList = true;
        block.listTitle = spec->list().printedTitle();
        block.listRows = spec->list().printedRows();
    }
    return block;
}

// One of the rigging page's group blocks through its dispatcher; `Block` is the family's class.
template <class Dispatcher, class Block>
PrintedBlock groupBlock(TBitmap& page, const BlockSubject& subject)
{
    Dispatcher w;
    return drawnThrough<Block>(w, page, subject.group).first;
}

PrintedBlock meteo(TBitmap& page, const BlockSubject&)
{
    MeteoDataPrnWdg w;
    return drawn(w, page, [](MeteoDataPrnWdg& m) { m.setBoMeteoData(&venue->meteoData); });
}

PrintedBlock units(TBitmap& page, const BlockSubject&)
{
    MeasUnitPrnWdg w;
    return drawn(w, page, [](MeasUnitPrnWdg& m) { m.setBoVenue(venue); });
}

PrintedBlock spl(TBitmap& page, const BlockSubject&)
{
    SplDistPrnWdg w;
    return drawn(w, page, [](SplDistPrnWdg& s) { s.setBoSplDistributions(venue->splDistributions); });
}

PrintedBlock area(TBitmap& page, const BlockSubject& subject)
{
    AudienceAreaPrnWdg w;
    w.targetBitmap = &page;
    w.setBoAudArea(subject.area);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    return {.classType = w.rectangleInUse() ? "SimpleAudAreaPrnWdg" : "ComplexAudAreaPrnWdg",
            .width = w.getWidth(),
            .height = w.getHeight(),
            .title = w.inUse().printedTitle(),
            .rows = w.inUse().printedRows()};
}

// The legend along the bottom of the response page; its list holds one row per marker, the
// point's coordinates as the marker prints them.
PrintedBlock sfrLegend(TBitmap& page, const BlockSubject&)
{
    SfrLegendPrnWdg w;
    w.targetBitmap = &page;
    w.setBoSpotFreqResponse(venue->spotFreqResponse);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.setWidth(page.Width());
    w.draw();
    PrintedBlock block{.classType = "SfrLegendPrnWdg", .width = w.getWidth(), .height = w.getHeight(),
                       .title = w.printedTitle(), .rows = w.printedRows(), .hasList = true};
    for (const SfrLegendPlotPrnWdg& marker : w.markers()) {
        std::string coordinates;
        for (const PrintingWdgBase::WdgVar& row : marker.printedRows())
            coordinates += (coordinates.empty() ? "" : " ") + row.label + " " + row.value;
        // The colour as #RRGGBB (TColor holds 0x00BBGGRR).
        const unsigned c = marker.getColor();
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
        block.listRows.push_back({colour, coordinates});
    }
    return block;
}

constexpr BlockKind kinds[] = {
    {.name = "speaker", .printsGroup = true, .print = speaker},
    {.name = "grid", .printsGroup = true, .print = groupBlock<RiggingGridPrnWdg, RiggingGridBlockPrnWdg>,
     .readsRigging = true},
    {.name = "loads", .printsGroup = true, .print = groupBlock<RiggingLoadsPrnWdg, RiggingLoadsBlockPrnWdg>,
     .readsRigging = true},
    {.name = "bounds", .printsGroup = true, .print = groupBlock<SpkBoundariesPrnWdg, SpkBoundariesBlockPrnWdg>},
    {.name = "meteo", .printsGroup = false, .print = meteo},
    {.name = "units", .printsGroup = false, .print = units},
    {.name = "spl", .printsGroup = false, .print = spl},
    {.name = "area", .printsGroup = false, .print = area, .printsArea = true},
    {.name = "sfr-legend", .printsGroup = false, .print = sfrLegend},
};

} // namespace

std::span<const BlockKind> blockKinds() { return kinds; }

const BlockKind* findBlockKind(const std::string& name)
{
    for (const BlockKind& kind : kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

} // namespace hardcopy
