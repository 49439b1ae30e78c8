#include <hardcopy/PrintBlocks.h>

#include "AudienceAreaPrnWdg.h"
#include "BlockRegistrations.h"
#include "SfrPrnWdgs.h"

#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/SplDistPrnWdg.h>

#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <cstdio>
#include <initializer_list>
#include <vector>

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

// Core's own blocks (the venue's settings, an area, the response's legend), after the group folders'.
constexpr BlockKind venueKinds[] = {
    {.name = "meteo", .printsGroup = false, .print = meteo},
    {.name = "units", .printsGroup = false, .print = units},
    {.name = "spl", .printsGroup = false, .print = spl},
    {.name = "area", .printsGroup = false, .print = area, .printsArea = true},
    {.name = "sfr-legend", .printsGroup = false, .print = sfrLegend},
};

// Made once, the first time a host asks; the rows stay where they are for the library's life.
const std::vector<BlockKind>& kinds()
{
    static const std::vector<BlockKind> all = [] {
        std::vector<BlockKind> rows;
        for (std::span<const BlockKind> folder : {detail::speakerBlockKinds(), detail::riggingBlockKinds(),
                                                  std::span<const BlockKind>(venueKinds)})
            rows.insert(rows.end(), folder.begin(), folder.end());
        return rows;
    }();
    return all;
}

} // namespace

std::span<const BlockKind> blockKinds() { return kinds(); }

const BlockKind* findBlockKind(const std::string& name)
{
    for (const BlockKind& kind : kinds())
        if (name == kind.name)
            return &kind;
    return nullptr;
}

} // namespace hardcopy
