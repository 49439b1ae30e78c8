#pragma once

#include <entrylogic/SpecializationListTemplate.h>
#include <entrylogic/ViewInterface.h>

#include <glyphdraw/RiggingViewBase.h>
#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <utility>

class TBitmap;

// The bitmaps of the host's rigging window: the selected group's grid detail and side view. Every
// view is made once, at construction; a repaint makes no view and no bitmap.
class RiggingInfoView final : public ViewInterface {
public:
    RiggingInfoView();
    ~RiggingInfoView();
    RiggingInfoView(const RiggingInfoView&) = delete;
    RiggingInfoView& operator=(const RiggingInfoView&) = delete;

    // Redraws both pictures of the selected group; nothing without a selected group or without
    // views for its class.
    void needsRepaint() override;
    // Half the width each (truncated), the full height; fires the rigging canvas refresh and
    // redraws. Nothing when the size is the stored one.
    void resized(int width, int height) override;
    // The current views' bitmaps, owned by this view; null while there is no current view.
    void getBuffers(TBitmap*& grid, TBitmap*& side);

    RiggingViewFactory riggingViewFactory;
    SpecializationListTemplate<RiggingGridViewBase*> gridViews;
    SpecializationListTemplate<RiggingArrayViewBase*> sideViews;
    // Set by resized: the second pair is the grid bitmap's size, the fourth the side bitmap's;
    // the first and third are kept for the host's layout only.
    std::pair<int, int> gridPlace{0, 0};
    std::pair<int, int> gridSize{0, 0};
    std::pair<int, int> sidePlace{0, 0};
    std::pair<int, int> sideSize{0, 0};
    ShapeBase::Context gridContext;
    ShapeBase::Context sideContext;
    RiggingGridViewBase* currentGridView = nullptr;
    RiggingArrayViewBase* currentSideView = nullptr;
};
