#pragma once

#include <entrylogic/MouseHandlerInterface.h>
#include <entrylogic/ViewInterface.h>

class TBitmap;
struct TRect;

// The spot-frequency-response graph of the host's window, with its mouse zoom: armed, a drag in
// the graph becomes the graph's new visible area.
class SfrGraphView final : public MouseHandlerInterface, public ViewInterface {
public:
    bool zoomMode = false;
    // The corners of the zoom drag, bitmap pixels; 0 until a drag begins.
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    bool dragging = false;

    SfrGraphView();
    ~SfrGraphView();

    void mouseDown(int x, int y, MouseMode mode) override;
    void mouseMove(int x, int y, MouseMode mode) override;
    void mouseUp(int x, int y, MouseMode mode) override;
    void resized(int width, int height) override;
    void needsRepaint() override;
    // The current graph's drawing bitmap (null without a venue); it stays the graph's.
    void getBuffer(TBitmap*& bitmap);
    // The corners as they are: neither ordered nor clipped.
    void getCurrentZoomRect(TRect& rect);
    // Arms or disarms the zoom; disarming also ends a drag, so that a later arming starts afresh.
    void toggleZoomMode();
};
