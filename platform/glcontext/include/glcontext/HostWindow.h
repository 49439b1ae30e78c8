#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The host's window as the scene engine sees it: a size the host sets and the last frame the
// engine showed in it. The host owns it and keeps it alive while a context draws into it.
class HostWindow {
public:
    HostWindow() = default;
    HostWindow(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Negative sides count as 0. The engine's framebuffer follows at its next shown frame.
    void resize(int width, int height);

    // The last shown frame: shownHeight() rows of shownWidth() RGBA pixels, top row first.
    // Empty before the first frame. Its size is that of the framebuffer it came from, which
    // lags one frame behind a resize.
    const std::vector<std::uint8_t>& shownFrame() const { return frame_; }
    int shownWidth() const { return shownWidth_; }
    int shownHeight() const { return shownHeight_; }
    // One pixel of the shown frame, x from the left and y from the top; zeros outside it.
    std::array<std::uint8_t, 4> shownPixel(int x, int y) const;

    // Makes a picture read back from OpenGL (rows bottom-up, RGBA) the shown frame.
    void show(const std::uint8_t* rgbaBottomUp, int width, int height);
    // How many frames have been shown: a host tells a swap by it without looking at the frame.
    std::uint64_t shownCount() const { return shownCount_; }

private:
    int width_ = 0;
    int height_ = 0;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    std::vector<std::uint8_t> frame_;
    std::uint64_t shownCount_ = 0;
};
