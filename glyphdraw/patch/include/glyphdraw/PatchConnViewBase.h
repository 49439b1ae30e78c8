#pragma once

#include <glyphdraw/DiagramElementBase.h>

#include <string>

class PatchConf;

// What an owner may ask of any patch-connection view.
class PatchConnViewInterface {
public:
    virtual ~PatchConnViewInterface() = default;
    // The concrete class's name, e.g. "Q4NCArrayPatchConnDiaView".
    virtual const std::string& getClassType() = 0;
    // "DiagramView" or "TableView".
    virtual std::string getViewType() = 0;
    // The patch-configuration class drawn, e.g. "Q4NCArrayPatchConf".
    virtual const std::string& getViewTarget() = 0;
};

// The base of every patch-connection view: it owns its bitmap (0 x 0 at first, kept in deBitmap),
// keeps the configuration to draw and redraws only when the view or the configuration changed.
// Owners call setDEWidth, setDEHeight, setBOPatchConf and draw, then read deBitmap.
class PatchConnViewBase : public PatchConnViewInterface, public DiagramElementBase {
public:
    // Not owned; null until setBOPatchConf.
    PatchConf* boPatchConf = nullptr;
    bool dirty = true;
    // Set by an owner whose size is its own choice, not its user's (the print page, the host's
    // pictures): a drawing larger than that size makes the bitmap larger, so that none of it is
    // cut. A window leaves it clear and shows what its user's size holds.
    bool growsToDrawing = false;

    PatchConnViewBase();
    ~PatchConnViewBase() override;

    // Resize the bitmap and mark the view dirty, also for the size it has. A size the bitmap
    // refuses throws CanvasE and changes nothing.
    void setDEWidth(int w) override;
    void setDEHeight(int h) override;
    // Marks the view dirty only for another configuration.
    virtual void setBOPatchConf(PatchConf* conf);
    // Draws between the canvas's Lock and Unlock when the view is dirty or the configuration's
    // patchDiagramChanged is set, then clears both. Without a configuration, or with one of another
    // class than getViewTarget(), draws nothing and touches nothing. An exception of the drawing
    // leaves the canvas unlocked and the view dirty, and passes on.
    virtual void draw();
    // The drawings tell how far they reach (right and bottom, in canvas pixels) before they draw:
    // with growsToDrawing a side the drawing passes grows to it and `margin` beyond; without,
    // nothing changes.
    void holdDrawing(int right, int bottom, int margin);
};

class PatchConnDiaViewBase : public PatchConnViewBase {
public:
    std::string getViewType() override { return "DiagramView"; }
};

class PatchConnTableViewBase : public PatchConnViewBase {
public:
    std::string getViewType() override { return "TableView"; }
};
