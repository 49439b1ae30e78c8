#include <hardcopy/PrintBlocks.h>

#include "RiggingPrnWdgs.h"
#include "SpeakerPrnWdg.h"

#include <hardcopy/MeasUnitPrnWdg.h>
#include <hardcopy/MeteoDataPrnWdg.h>
#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpeakerPrnWdgs.h>
#include <hardcopy/SplDistPrnWdg.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>

#include <modelcore/Venue.h>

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

PrintedBlock speaker(TBitmap& page, const BlockSubject& subject)
{
    SpeakerPrnWdg w;
    w.targetBitmap = &page;
    w.showSplayAngles = subject.showSplayAngles;
    w.setBoSpeakerGroup(subject.group);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    PrintedBlock block{.width = w.getWidth(), .height = w.getHeight()};
    if (auto* spec = dynamic_cast<SpeakerBlockPrnWdg*>(w.boundWdg())) {
        block.classType = spec->getClassType();
        block.title = spec->printedTitle();
        block.rows = spec->printedRows();
        if (spec->showSplayAngles) {
            block.hasList = true;
            block.listTitle = spec->list().printedTitle();
            block.listRows = spec->list().printedRows();
        }
    }
    return block;
}

// One of the rigging page's group blocks through its dispatcher; `Block` is the family's class.
template <class Dispatcher, class Block>
PrintedBlock groupBlock(TBitmap& page, const BlockSubject& subject)
{
    Dispatcher w;
    w.targetBitmap = &page;
    w.setBoSpeakerGroup(subject.group);
    w.measure();
    w.setTop(0);
    w.setLeft(0);
    w.draw();
    PrintedBlock block{.width = w.getWidth(), .height = w.getHeight()};
    if (auto* spec = dynamic_cast<Block*>(w.boundWdg())) {
        block.classType = spec->getClassType();
        block.title = spec->printedTitle();
        block.rows = spec->printedRows();
    }
    return block;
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
