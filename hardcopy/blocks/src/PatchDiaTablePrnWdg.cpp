/*
 * Prints the selected patch configuration as a boxed connection diagram with its table below. Both
 * views are made for the configuration's class, drawn off-screen at their own resolution, and then
 * stretched onto the page at the places that placement() works out. They live for one drawing
 * only.
 */
#include "PatchDiaTablePrnWdg.h"
#include <hardcopy/PageGeometry.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <memory>

namespace {

constexpr int diaWidth = 575;
constexpr int diaHeight = 365;
constexpr double diaScale = 0.75;
constexpr int tableWidth = 410;
constexpr int tableHeight = 210;
constexpr double tableScale = 1.1;
constexpr int tableMargin = 4;

// A side in page pixels: the integer product with the page's resolution, divided as a real.
double scaled(int side, int d, int p)
{
    // An unusable resolution gives a side of 0 instead of a division by zero.
    if (p <= 0)
        return 0.0;
    return static_cast<double>(static_cast<long long>(side) * d) / p;
}

} // namespace

PatchDiaTablePrnWdg::PatchDiaTablePrnWdg() = default;

PatchDiaTablePrnWdg::~PatchDiaTablePrnWdg() = default;

// Parts of pixels are cut off. For w 4800, d 600 and a 575 x 365 diagram at 96 dpi, 575 * 600 / 96
// * 0.75 gives dw 2695, and likewise dh 1710, dx 1052, dy 171. The diagram ends at 1881 and the
// table starts at ty 2052, a tenth of dh below it.
PatchDiaTablePrnWdg::Placement PatchDiaTablePrnWdg::placement(int w, int d, int wd, int hd, int pd, int wt, int ht,
                                                              int pt)
{
    Placement p{};
    p.dw = static_cast<int>(scaled(wd, d, pd) * diaScale);
    p.dh = static_cast<int>(scaled(hd, d, pd) * diaScale);
    p.dx = static_cast<int>((w - p.dw) * 0.5);
    p.dy = static_cast<int>(p.dh * 0.1);
    p.tw = static_cast<int>(scaled(wt, d, pt) * tableScale + tableMargin);
    p.th = static_cast<int>(scaled(ht, d, pt) * tableScale + tableMargin);
    p.tx = static_cast<int>((w - p.tw) * 0.5);
    p.ty = static_cast<int>(p.dh * 1.2);
    return p;
}

void PatchDiaTablePrnWdg::draw()
{
    if (!venue || !venue->patchConfs)
        return;
    drawConf(venue->patchConfs->selected);
}

void PatchDiaTablePrnWdg::drawConf(PatchConf* conf)
{
    if (!targetBitmap || !conf)
        return;
    const std::string className = conf->getClassType();
    std::unique_ptr<PatchConnViewBase> dia(viewFactory.patchConnDiaView.create(className));
    std::unique_ptr<PatchConnViewBase> table(viewFactory.patchConnTableView.create(className));
    // Both views or nothing: a diagram is not printed without its table.
    if (!dia || !table)
        return;
    // A view's draw clears the mark the screen's views redraw by; printing must not eat a change.
    const bool changed = conf->patchDiagramChanged;
    // The page's sizes are the least: a table or a label beyond them widens its bitmap, which is
    // then scaled and centred as the fixed size is, rather than cut.
    dia->growsToDrawing = true;
    table->growsToDrawing = true;
    dia->setDEWidth(diaWidth);
    dia->setDEHeight(diaHeight);
    dia->setBOPatchConf(conf);
    table->setDEWidth(tableWidth);
    table->setDEHeight(tableHeight);
    table->setBOPatchConf(conf);
    try {
        dia->draw();
        table->draw();
    } catch (...) {
        // The mark is put back on this way out too, or a failed print would lose a pending redraw.
        conf->patchDiagramChanged = changed;
        throw;
    }
    conf->patchDiagramChanged = changed;

    TBitmap* bd = dia->deBitmap;
    TBitmap* bt = table->deBitmap;
    if (!bd || !bt)
        return;
    // The sizes are read from the bitmaps after drawing, since the views may have widened them.
    const Placement p = placement(width, pageDpi, bd->Width(), bd->Height(), bd->Canvas->Font->PixelsPerInch,
                                  bt->Width(), bt->Height(), bt->Canvas->Font->PixelsPerInch);
    TCanvas* canvas = targetBitmap->Canvas;
    // The box, two pixels outside the diagram, goes first so that the diagram is copied over its
    // inside.
    canvas->Rectangle(TRect(xWdg2Canv(p.dx - 2), yWdg2Canv(p.dy - 2), xWdg2Canv(p.dx + p.dw + 2),
                            yWdg2Canv(p.dy + p.dh + 2)));
    canvas->CopyRect(TRect(xWdg2Canv(p.dx), yWdg2Canv(p.dy), xWdg2Canv(p.dx + p.dw), yWdg2Canv(p.dy + p.dh)),
                     bd->Canvas, TRect(0, 0, bd->Width(), bd->Height()));
    canvas->CopyRect(TRect(xWdg2Canv(p.tx), yWdg2Canv(p.ty), xWdg2Canv(p.tx + p.tw), yWdg2Canv(p.ty + p.th)),
                     bt->Canvas, TRect(0, 0, bt->Width(), bt->Height()));
}
