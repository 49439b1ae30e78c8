#pragma once

#include <canvas/TColor.h>

#include <string>
#include <vector>

class Controller;
class TBitmap;

namespace hardcopy {

// What a block printed, row by row.
struct PrintedRow {
    std::string label;
    std::string value;
};
struct PrintedFilterBlock {
    std::string title;
    std::vector<PrintedRow> rows;
};
struct PrintedChannelBlock {
    std::string title;
    std::vector<PrintedRow> rows;
    TColor discColour = clWhite;
    std::vector<PrintedFilterBlock> filters;
};
// A controller block as drawn: its class (empty when the controller's configuration class has no
// block, which then measures 0 x 0 and draws nothing), size, title and six channels.
struct PrintedControllerBlock {
    std::string classType;
    int width = 0;
    int height = 0;
    std::string title;
    std::vector<PrintedChannelBlock> channels;
};

// Draws the controller's block as the controller page does (on `page`, its target: bound,
// measured, numbered `number`, placed at (left, top), drawn) and tells what it printed. The page
// must be prepared as a page is; nothing is kept of the controller.
PrintedControllerBlock drawControllerBlock(TBitmap& page, Controller* controller, int number, int left = 0,
                                           int top = 0);

} // namespace hardcopy
