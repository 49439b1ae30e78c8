#pragma once

#include <hardcopy/PrintingWdgBase.h>

#include <glyphdraw/PatchConnViewFactory.h>

class PatchConf;

// The patch of the selected configuration on the patch page: its connection diagram in a thin
// frame above its connection table, both rendered by the drawing library's views at their screen
// sizes and scaled to the page's resolution, centred on the widget. No title, rows or frame of
// its own; the page sets its place and size.
class PatchDiaTablePrnWdg : public PrintingWdgBase {
public:
    // Where the two views land, widget-local.
    struct Placement {
        int dw, dh, dx, dy;
        int tw, th, tx, ty;
    };

    PatchDiaTablePrnWdg();
    ~PatchDiaTablePrnWdg() override;

    // The venue's selected configuration; nothing without one.
    void draw() override;
    // The same for a given configuration; nothing for null or a class without views. The
    // configuration's changed mark is left as it was, so the screen's views still redraw.
    void drawConf(PatchConf* conf);

    // Views rendered wd x hd and wt x ht at font resolutions pd and pt, on a widget w wide at page
    // resolution d: the products with d in integers, divided as reals and truncated.
    static Placement placement(int w, int d, int wd, int hd, int pd, int wt, int ht, int pt);

    PatchConnViewFactory viewFactory;
};
