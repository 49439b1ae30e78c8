/*
 * Handles the mouse, size and drawing requests of the spot frequency response graph. Once
 * toggleZoomMode has switched zooming on, a press, moves and a release mark a rectangle in pixels;
 * the release passes its corners to the model and switches zooming off again. The host can read
 * the rectangle and the graph's bitmap from here.
 */
#include <entrylogic/SfrGraphView.h>

#include <modelcore/SpotFreqResponse.h>
#include <modelcore/Venue.h>

#include <canvas/TRect.h>
#include <chartgen/SpotFreqResponseGraph.h>
#include <hookrelay/CallBacks.h>

namespace {

SpotFreqResponse* response() { return venue == nullptr ? nullptr : venue->spotFreqResponse; }

void canvasRefresh()
{
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.sfrGraphCallBacks.canvasRefresh();
}

} // namespace

SfrGraphView::SfrGraphView() = default;
SfrGraphView::~SfrGraphView() = default;

void SfrGraphView::mouseDown(int x, int y, MouseMode)
{
    if (!zoomMode)
        return;
    startX = x;
    startY = y;
    dragging = true;
}

void SfrGraphView::mouseMove(int x, int y, MouseMode)
{
    if (!zoomMode || !dragging)
        return;
    endX = x;
    endY = y;
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.sfrGraphCallBacks.drawMarkRect();
}

void SfrGraphView::mouseUp(int x, int y, MouseMode)
{
    if (!zoomMode || !dragging)
        return;
    endX = x;
    endY = y;
    if (SpotFreqResponse* s = response())
        s->setGraphEdgesByPixels(startX, startY, endX, endY);
    // One drag uses up the zoom mode, so a second zoom needs another toggleZoomMode.
    zoomMode = false;
    dragging = false;
    canvasRefresh();
}

// The graph's own size is set through the spot response; this view keeps 0 and 0.
void SfrGraphView::resized(int w, int h)
{
    if (SpotFreqResponse* s = response())
        s->setGraphWinSize(w, h);
    canvasRefresh();
}

void SfrGraphView::needsRepaint()
{
    if (SpotFreqResponse* s = response())
        s->refreshFreqRespWin();
}

void SfrGraphView::getBuffer(TBitmap*& bitmap)
{
    SpotFreqResponse* s = response();
    // The bitmap remains part of the graph; null tells the caller that there is no graph yet.
    bitmap = s == nullptr || s->sfrGraph == nullptr ? nullptr : &s->sfrGraph->getBitmap();
}

void SfrGraphView::getCurrentZoomRect(TRect& rect)
{
    rect.Left = startX;
    rect.Top = startY;
    rect.Right = endX;
    rect.Bottom = endY;
}

void SfrGraphView::toggleZoomMode()
{
    zoomMode = !zoomMode;
    // Leaving the mode in the middle of a drag drops the drag, so the release that follows changes
    // no graph edges.
    if (!zoomMode)
        dragging = false;
}
