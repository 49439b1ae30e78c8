/*
 * Passes the host's commands on the numbered memories to the venue, and reads their state and
 * notes back. Memory numbers count from 0, and the methods that take one ignore a number outside
 * the range without a message. The commands that store, clear or show run inside handled, and the
 * first two may ask the user before anything changes; the getters and setNote go straight to the
 * memories and so need a venue.
 */
#include <entrylogic/MemoryEntryView.h>

#include "AnalysisAccess.h"

#include <entrylogic/Handled.h>

#include <modelcore/AverageSplDist.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PolarPattern.h>

using namespace analysis_access;

namespace {

Memories& memories() { return venue->memories; }

bool isMemory(int m) { return m >= 0 && m < Memories::count; }

const char* const animationsQuestion =
    "Animations can not be stored into a memory. However the rest of the shown graphs will be stored.";

bool askAboutAnimations()
{
    return callBacks->showOkCancelMessage(std::string(animationsQuestion) + "\n" + "Do you want to continue?") != 0;
}

} // namespace

MemoryEntryView::MemoryEntryView() = default;
MemoryEntryView::~MemoryEntryView() = default;

void MemoryEntryView::store(int memory)
{
    handled([memory] {
        if (!isMemory(memory))
            return;
        SpeakerGroup* g = selectedGroup();
        if (g != nullptr && !g->polarPattern->normalGraphISVisible() && !askAboutAnimations())
            return;
        // This is asked apart from the polar pattern's question, so the user may have to agree
        // twice. One refusal is enough to leave the memory as it was.
        if (spl().getVisibleGraph() == 2 && !askAboutAnimations())
            return;
        memories().store(memory);
    });
}

void MemoryEntryView::clear(int memory)
{
    handled([memory] {
        if (!isMemory(memory))
            return;
        // The user counts memories from 1, so memory 0 is named as number 1.
        if (askToContinue("You are about to clear memory number " + std::to_string(memory + 1) + "."))
            memories().clear(memory);
    });
}

void MemoryEntryView::show(int memory, bool on)
{
    handled([memory, on] {
        if (!isMemory(memory))
            return;
        if (on)
            memories().show(memory);
        else
            memories().hide(memory);
    });
}

void MemoryEntryView::showSPL(int memory)
{
    handled([memory] {
        if (isMemory(memory))
            memories().showSPL(memory);
    });
}

void MemoryEntryView::showCurrentSPL()
{
    handled([] {
        // The normal distribution is left out for a 2D project; the average one is shown in both
        // kinds.
        if (!venue->is2D)
            spl().normal->showCurrent();
        spl().average->showCurrent();
        spl().refreshGraphs();
        for (int i = 0; i < venue->speakers->size(); ++i)
            if (NormalVerticalSplDist* v = venue->speakers->at(i)->normalVerticalSplDist)
                v->showCurrent();
    });
}

void MemoryEntryView::getMemories(bool& a, bool& b, bool& c)
{
    a = memories().isShown(0);
    b = memories().isShown(1);
    c = memories().isShown(2);
}

void MemoryEntryView::memoryAHasData(bool& filled) { filled = memories().hasData(0); }
void MemoryEntryView::memoryBHasData(bool& filled) { filled = memories().hasData(1); }
void MemoryEntryView::memoryCHasData(bool& filled) { filled = memories().hasData(2); }

void MemoryEntryView::getNote(int memory, std::string& note)
{
    // For a number out of range the caller's note keeps what it held.
    if (isMemory(memory))
        note = memories().getNote(memory);
}

void MemoryEntryView::setNote(int memory, std::string text)
{
    if (isMemory(memory))
        memories().setNote(memory, std::move(text));
}
