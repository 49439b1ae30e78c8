#pragma once

class TBitmap;

// A rectangle on a target bitmap that draws itself: the patch views and the amplifier widgets. Its
// own coordinates start at (deLeft, deTop) of the canvas; width and height are only kept here
// (the view base sizes its bitmap by them) and clip nothing.
class DiagramElementBase {
public:
    // The bitmap drawn on; not owned, set by the element's owner.
    TBitmap* deBitmap = nullptr;
    int deLeft = 0;
    int deTop = 0;
    int deWidth = 0;
    int deHeight = 0;

    DiagramElementBase() = default;
    DiagramElementBase(const DiagramElementBase&) = delete;
    DiagramElementBase& operator=(const DiagramElementBase&) = delete;
    virtual ~DiagramElementBase();

    virtual void setDELeft(int x);
    virtual void setDETop(int y);
    virtual void setDEWidth(int w);
    virtual void setDEHeight(int h);
    // Draws the element on deBitmap's canvas; nothing here.
    virtual void drawDE();
    virtual int xDE2Canv(int x);
    virtual int yDE2Canv(int y);
    virtual int canv2XDE(int x);
    virtual int canv2YDE(int y);

    int getDELeft() const { return deLeft; }
    int getDETop() const { return deTop; }
    int getDEWidht() const { return deWidth; }
    int getDEHeight() const { return deHeight; }
};
