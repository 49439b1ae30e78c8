#pragma once

// A view that takes the host's mouse events over its window, in window pixels.
class MouseHandlerInterface {
public:
    // The navigation the host's tool selection asks for.
    enum MouseMode { rotate = 0, zoom = 1, move = 2 };

    bool pressed = false;
    int lastX = 0;
    int lastY = 0;

    virtual void mouseDown(int x, int y, MouseMode mode) = 0;
    virtual void mouseMove(int x, int y, MouseMode mode) = 0;
    virtual void mouseUp(int x, int y, MouseMode mode) = 0;

protected:
    // Never deleted through this interface: its owners delete the views by their own types.
    ~MouseHandlerInterface() = default;
};
