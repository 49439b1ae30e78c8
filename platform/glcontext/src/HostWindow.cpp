/*
 * Holds the window's size apart from its last picture: resize() changes only the former, while
 * show() copies a picture in, flips it and records its dimensions for shownPixel().
 */
#include <glcontext/HostWindow.h>

#include <algorithm>
#include <cstring>

HostWindow::HostWindow(int width, int height)
{
    resize(width, height);
}

void HostWindow::resize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

std::array<std::uint8_t, 4> HostWindow::shownPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= shownWidth_ || y >= shownHeight_)
        return {0, 0, 0, 0};
    // Four bytes a pixel, top row first: in a frame 4 wide, pixel (1, 2) starts at (2 × 4 + 1) × 4
    // = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shownWidth_) + x) * 4;
    return {frame_[at], frame_[at + 1], frame_[at + 2], frame_[at + 3]};
}

void HostWindow::show(const std::uint8_t* rgbaBottomUp, int width, int height)
{
    // Counted before the check, so a null or empty picture, which clears the frame, also counts as
    // shown.
    ++shownCount_;
    if (rgbaBottomUp == nullptr || width < 1 || height < 1) {
        frame_.clear();
        shownWidth_ = shownHeight_ = 0;
        return;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    frame_.resize(row * static_cast<std::size_t>(height));
    // OpenGL gives the bottom row first; a window shows the top row first.
    for (int y = 0; y < height; ++y)
        std::memcpy(frame_.data() + static_cast<std::size_t>(y) * row,
                    rgbaBottomUp + static_cast<std::size_t>(height - 1 - y) * row, row);
    shownWidth_ = width;
    shownHeight_ = height;
}
