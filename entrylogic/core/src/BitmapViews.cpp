#include <entrylogic/PatchDiagramView.h>
#include <entrylogic/SfrGraphView.h>

// The two bitmap views exist from the start; what they draw and how they take the mouse come
// with their windows' presenters. Until then a repaint request has nothing to draw.

PatchDiagramView::PatchDiagramView() = default;
PatchDiagramView::~PatchDiagramView() = default;
void PatchDiagramView::needsRepaint() {}
void PatchDiagramView::resized(int w, int h)
{
    width = w;
    height = h;
}

SfrGraphView::SfrGraphView() = default;
SfrGraphView::~SfrGraphView() = default;
void SfrGraphView::mouseDown(int, int, MouseMode) {}
void SfrGraphView::mouseMove(int, int, MouseMode) {}
void SfrGraphView::mouseUp(int, int, MouseMode) {}
// The graph's own size is set through the spot response; this view keeps 0 and 0.
void SfrGraphView::resized(int, int) {}
void SfrGraphView::needsRepaint() {}
