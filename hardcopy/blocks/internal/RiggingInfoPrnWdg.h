#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>

class SpeakerGroup;

// The rigging drawing of the selected speaker group on the rigging page: the drawing library's
// grid view (left half) and side view (right half) of the group's class, each rendered off-screen
// at the page's resolution and copied side by side, a line between them. No title, rows or frame;
// the page sets its place and size, and each draw reads the venue's selection afresh.
class RiggingInfoPrnWdg : public PrintingWdgBase {
public:
    RiggingInfoPrnWdg();
    ~RiggingInfoPrnWdg() override;

    // The venue's selected group; nothing without one.
    void draw() override;
    // The same for a given group. Nothing for null, a class without both views, no target or an
    // area less than two pixels wide or without height: no view is made, no bitmap sized to 0.
    // Both views are gone when this returns.
    void drawGroup(SpeakerGroup* group);

    RiggingViewFactory viewFactory;
    ShapeBase::Context gridContext;
    ShapeBase::Context sideContext;
};
