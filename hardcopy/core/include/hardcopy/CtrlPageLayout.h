#pragma once

#include <vector>

namespace hardcopy {

// A controller block's size and where it goes: the controller page it is on (0 the first, 1 a
// further one, 2 a third) and its top-left corner in page pixels.
struct CtrlBlockSize {
    int width = 0;
    int height = 0;
};
struct CtrlBlockPlace {
    int page = 0;
    int top = 0;
    int left = 0;

    bool operator==(const CtrlBlockPlace&) const = default;
};

// The controller page's layout below a header `headerHeight` high. One block is centred both ways;
// two get a half of the area each, one above the other when the area is at least as high as the
// page is wide, else side by side, each centred in its half. Three get a third each, the same way,
// when every block fits its third; otherwise the first two are laid out as two and the third is
// centred alone on a further page, or, when the first two do not fit their halves either, each of
// the three is centred alone on a page of its own (pages 0, 1, 2), so every controller appears
// whole on paper. Two blocks always get the halves, whatever their size.
std::vector<CtrlBlockPlace> layOutControllers(int pageWidth, int pageHeight, int headerHeight,
                                              const std::vector<CtrlBlockSize>& blocks);

} // namespace hardcopy
