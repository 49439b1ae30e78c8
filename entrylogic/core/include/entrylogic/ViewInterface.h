#pragma once

// A view that draws on a bitmap for one of the host's windows.
class ViewInterface {
public:
    // The host's drawing area in pixels.
    int width = 0;
    int height = 0;

    virtual void needsRepaint() = 0;
    virtual void resized(int width, int height) = 0;

protected:
    // Never deleted through this interface: its owners delete the views by their own types.
    ~ViewInterface() = default;
};
