/*
 * Runs one controller block through its whole life in a single call: bind, measure, place, number,
 * draw. The dispatcher is local, so what the block printed is copied into plain structs before it
 * is destroyed. The copying comes after draw(), which is what fills the titles and rows.
 */
#include <hardcopy/ControllerBlock.h>

#include "ControllerPrnWdg.h"
#include "ControllerPrnWdgs.h"

namespace hardcopy {

namespace {

std::vector<PrintedRow> rowsOf(const std::vector<PrintingWdgBase::WdgVar>& rows)
{
    std::vector<PrintedRow> out;
    for (const PrintingWdgBase::WdgVar& row : rows)
        out.push_back({row.label, row.value});
    return out;
}

} // namespace

PrintedControllerBlock drawControllerBlock(TBitmap& page, Controller* controller, int number, int left, int top)
{
    ControllerPrnWdg wdg;
    wdg.targetBitmap = &page;
    wdg.setBoController(controller);
    wdg.measure();
    wdg.setTop(top);
    wdg.setLeft(left);
    // The number may follow the binding, as setControllerNo passes it on to a bound block, but
    // must precede draw(), which builds the title from it.
    wdg.setControllerNo(number);
    wdg.draw();

    PrintedControllerBlock printed;
    printed.width = wdg.getWidth();
    printed.height = wdg.getHeight();
    // Null when nothing is bound as well as for a block of another kind; the result then carries
    // only the size.
    const auto* block = dynamic_cast<const FamilyControllerPrnWdgBase*>(wdg.boundWdg());
    if (!block)
        return printed;
    printed.classType = block->className();
    printed.title = block->printedTitle();
    for (int i = 0; i < 6; ++i) {
        const CtrlChannelPrnWdg* channel = block->channelWdg(i);
        if (!channel)
            continue;
        PrintedChannelBlock c{channel->printedTitle(), rowsOf(channel->printedRows()), channel->printedDiscColour(), {}};
        for (int f = 0; f < 5; ++f)
            c.filters.push_back({channel->filterWdg(f).printedTitle(), rowsOf(channel->filterWdg(f).printedRows())});
        printed.channels.push_back(std::move(c));
    }
    return printed;
}

} // namespace hardcopy
