#pragma once

#include <entrylogic/ViewInterface.h>

// The bitmap of the host's patch window: the selected configuration as a diagram or a table.
class PatchDiagramView : public ViewInterface {
public:
    PatchDiagramView();
    void needsRepaint() override;
    void resized(int width, int height) override;
    virtual ~PatchDiagramView();
};
