#include <entrylogic/PatchDiagramView.h>
#include <entrylogic/RiggingInfoView.h>

// The bitmap views exist from the start; what they draw and how they take the mouse come
// with their windows' presenters. Until then a repaint request has nothing to draw.

PatchDiagramView::PatchDiagramView() = default;
PatchDiagramView::~PatchDiagramView() = default;
void PatchDiagramView::needsRepaint() {}
void PatchDiagramView::resized(int w, int h)
{
    width = w;
    height = h;
}

RiggingInfoView::RiggingInfoView() = default;
RiggingInfoView::~RiggingInfoView() = default;
void RiggingInfoView::needsRepaint() {}
void RiggingInfoView::resized(int w, int h)
{
    width = w;
    height = h;
}
