#pragma once

#include <glyphdraw/ShapeBase.h>

#include <string>
#include <vector>

class SpeakerGroup;

// The side view of one flown array or ground stack: a distance ruler along the top, a background
// grid with the red centre-of-gravity line, and the array or stack widget that each concrete view
// attaches after them (so the widget paints over the grid). The root of its shape tree; its own
// units are bitmap pixels.
class RiggingArrayViewBase : public ShapeBase {
public:
    // The distance labels along the top of a side view: its local x is metres along the array,
    // its local y pixels from the top of the bitmap. It draws labels only, no lines.
    class TopRuler : public ShapeBase {
    public:
        TopRuler();
        ~TopRuler() override;

        // More labels than this (an absurd extent) and the ruler draws none.
        static constexpr int maxLabels = 2000;

    protected:
        // Minimum height: 1.75 × the height of "1234567890", the strip the view keeps for it.
        void doCalculateConstraints() override;
        // A label every metre (every second foot in imperial units) for the values inside the
        // bounds' x extent, finer where that leaves fewer than two; one that would run into
        // another is left out.
        void doDraw() override;

    private:
        struct Label {
            std::string text;
            double left, right, top;
            bool pushed;
        };
        // The labels of the values step apart (in the shown unit, factor metres each) inside
        // left .. right, those that would run into another left out, from the left.
        std::vector<Label> labelsApart(double step, double factor, double left, double right);
    };

    // The light grid behind a side view in the array's frame (metres, y up): lines every 0.2 m
    // (a quarter foot), every metre (foot) darker, and the red centre-of-gravity line over them.
    class BackgroundGrid : public ShapeBase {
    public:
        BackgroundGrid();
        ~BackgroundGrid() override;

        // More lines than this in either direction (an absurd extent) and the grid draws none.
        static constexpr int maxLines = 20000;

        // In the grid's local x units; set by the view in every layout.
        double cogX = 0.0;

    protected:
        void doDraw() override;
    };

    RiggingArrayViewBase();
    ~RiggingArrayViewBase() override;

    // The speaker-group class name the view draws.
    virtual const std::string& getViewTarget() = 0;
    // Binds the group (of the view's class; another or null binds nothing) for the next picture.
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;

    ShapeBase::ChildrenList<ShapeBase*> children;
    TopRuler topRuler;
    BackgroundGrid backgroundGrid;

protected:
    // The children draw the picture.
    void doDraw() override;
};

// The detail view of the flying grid of an array or the grid of a stack: the root of a tree
// whose one child list the concrete views fill with their widgets.
class RiggingGridViewBase : public ShapeBase {
public:
    RiggingGridViewBase();
    ~RiggingGridViewBase() override;

    virtual const std::string& getViewTarget() = 0;
    virtual void setBoSpeakerGroup(SpeakerGroup* group) = 0;

    ShapeBase::ChildrenList<ShapeBase*> children;

    // Passes of measuring and refitting before a picture that will not settle is left as it is.
    static constexpr int maxFitPasses = 8;

protected:
    void doDraw() override;
    // A picture that its placement would let leave the bitmap, or come nearer an edge than 2
    // pixels (where a page draws its frame), is shrunk about its middle as far as it must and
    // moved in the least way that brings it a hundredth of the bitmap inside; one that stays
    // inside keeps its placement. The texts keep their size, so it may take a few passes.
    void keepInsideBitmap();
};
