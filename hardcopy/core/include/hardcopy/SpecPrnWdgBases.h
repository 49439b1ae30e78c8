#pragma once

#include <hardcopy/PrintingWdgBase.h>

class SpeakerGroup;

// The bases of the type-specific blocks of a speaker group. A dispatcher makes the widget of the
// group's class and drives it through its base only: bind the group, set the target, measure,
// place, draw. A widget keeps texts read from the group, never the group itself.

// The speaker block (data rows and, on request, the splay-angle list).
class SpeakerSpecPrnWdgBase : public PrintingWdgBase {
public:
    SpeakerSpecPrnWdgBase() = default;
    ~SpeakerSpecPrnWdgBase() override = default;

    // Sets height and width from the texts to draw, measured on the target bitmap.
    virtual void measure() = 0;
    // `group` is of exactly the class the widget prints.
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;

    // Whether the block adds the group's splay-angle list; read by measure and draw.
    bool showSplayAngles = false;
};

// The rigging grid block.
class RiggingGridSpecPrnWdgBase : public PrintingWdgBase {
public:
    RiggingGridSpecPrnWdgBase() = default;
    ~RiggingGridSpecPrnWdgBase() override = default;
    virtual void measure() = 0;
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;
};

// The rigging loads block.
class RiggingLoadsSpecPrnWdgBase : public PrintingWdgBase {
public:
    RiggingLoadsSpecPrnWdgBase() = default;
    ~RiggingLoadsSpecPrnWdgBase() override = default;
    virtual void measure() = 0;
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;
};

// The speaker boundaries block.
class SpkBoundariesSpecPrnWdgBase : public PrintingWdgBase {
public:
    SpkBoundariesSpecPrnWdgBase() = default;
    ~SpkBoundariesSpecPrnWdgBase() override = default;
    virtual void measure() = 0;
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;
};
