#pragma once

#include <entrylogic/ViewInterface.h>

// The bitmaps of the host's rigging window: the selected group's grid detail and side view.
class RiggingInfoView final : public ViewInterface {
public:
    RiggingInfoView();
    ~RiggingInfoView();
    void needsRepaint() override;
    void resized(int width, int height) override;
};
