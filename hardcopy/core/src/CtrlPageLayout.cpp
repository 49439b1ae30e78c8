/*
 * Decides on which page and where each controller block goes, from the sizes alone; nothing is
 * drawn here. Several blocks share the area below the header in halves or thirds along its longer
 * side, and those that get no share are given a whole page each. The places come back in the order
 * of the blocks, one for each.
 */
#include <hardcopy/CtrlPageLayout.h>

#include <cstddef>

namespace hardcopy {

namespace {

// Products by 0.5 are truncated toward zero.
int half(int v)
{
    return static_cast<int>(v * 0.5);
}

// A block larger than its area gets a negative offset and sticks out on both sides: width 105 in
// an area of 100 gives half(-5) = -2.
CtrlBlockPlace centred(int page, int top, int areaHeight, int left, int areaWidth, const CtrlBlockSize& b)
{
    return {page, top + half(areaHeight - b.height), left + half(areaWidth - b.width)};
}

} // namespace

std::vector<CtrlBlockPlace> layOutControllers(int pageWidth, int pageHeight, int headerHeight,
                                              const std::vector<CtrlBlockSize>& blocks)
{
    std::vector<CtrlBlockPlace> places;
    const int h = pageHeight - headerHeight;
    // A square area counts as stacked; a width of zero is kept away from the division.
    const bool stacked = pageWidth > 0 && static_cast<double>(h) / pageWidth >= 1.0;
    const std::size_t n = blocks.size();
    if (n == 0)
        return places;
    if (n == 1) {
        places.push_back(centred(0, headerHeight, h, 0, pageWidth, blocks[0]));
        return places;
    }
    if (n == 3) {
        const int third = stacked ? h / 3 : pageWidth / 3;
        bool fit = true;
        for (const CtrlBlockSize& b : blocks)
            fit = fit && (stacked ? b.height : b.width) <= third;
        if (fit) {
            for (std::size_t i = 0; i < 3; ++i) {
                const int k = static_cast<int>(i);
                places.push_back(stacked ? centred(0, headerHeight + k * third, third, 0, pageWidth, blocks[i])
                                         : centred(0, headerHeight, h, k * third, third, blocks[i]));
            }
            return places;
        }
    }
    // Three that halves cannot hold either: each alone, centred on a page of its own.
    bool halvesHold = true;
    // Just the first two are tested, as the third gets a whole page either way.
    if (n == 3)
        for (std::size_t i = 0; i < 2; ++i)
            halvesHold = halvesHold && (stacked ? blocks[i].height <= half(h) : blocks[i].width <= half(pageWidth));
    if (!halvesHold) {
        for (std::size_t i = 0; i < n; ++i)
            places.push_back(centred(static_cast<int>(i), headerHeight, h, 0, pageWidth, blocks[i]));
        return places;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const int k = static_cast<int>(i);
        const CtrlBlockSize& b = blocks[i];
        if (stacked)
            places.push_back({0, headerHeight + half(k * h) + half(half(h) - b.height), half(pageWidth - b.width)});
        else
            places.push_back({0, headerHeight + half(h - b.height), half(k * pageWidth) + half(half(pageWidth) - b.width)});
    }
    // Page 0 holds the first two, so block 2 goes to page 1 and block 3 to page 2.
    for (std::size_t i = 2; i < n; ++i)
        places.push_back(centred(static_cast<int>(i) - 1, headerHeight, h, 0, pageWidth, blocks[i]));
    return places;
}

} // namespace hardcopy
