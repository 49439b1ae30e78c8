/*
 * Owns a view's bitmap and repaints it on demand: setters mark the view dirty, and draw() runs
 * drawDE() under the canvas lock when the view or its configuration has changed.
 */
#include <glyphdraw/PatchConnViewBase.h>

#include <canvas/TBitmap.h>
#include <modelcore/PatchConf.h>

PatchConnViewBase::PatchConnViewBase() { deBitmap = new TBitmap(); }

PatchConnViewBase::~PatchConnViewBase() { delete deBitmap; }

void PatchConnViewBase::setDEWidth(int w)
{
    // The bitmap goes first: if it throws on a refused size, the frame and dirty stay as they
    // were.
    deBitmap->SetWidth(w);
    DiagramElementBase::setDEWidth(w);
    dirty = true;
}

void PatchConnViewBase::setDEHeight(int h)
{
    deBitmap->SetHeight(h);
    DiagramElementBase::setDEHeight(h);
    dirty = true;
}

void PatchConnViewBase::holdDrawing(int right, int bottom, int margin)
{
    if (!growsToDrawing)
        return;
    const int w = deBitmap->Width(), h = deBitmap->Height();
    // With width 200 and margin 10, right 230 gives 240 and right 200 keeps 200; nothing shrinks
    // here.
    if (right > w || bottom > h)
        deBitmap->SetSize(right > w ? right + margin : w, bottom > h ? bottom + margin : h);
}

void PatchConnViewBase::setBOPatchConf(PatchConf* conf)
{
    if (conf == boPatchConf)
        return;
    boPatchConf = conf;
    dirty = true;
}

void PatchConnViewBase::draw()
{
    // The views read the configuration as their own class: any other would be read as what it is not.
    if (boPatchConf == nullptr || boPatchConf->getClassType() != getViewTarget())
        return;
    if (!dirty && !boPatchConf->patchDiagramChanged)
        return;
    TCanvas* canvas = deBitmap->Canvas;
    canvas->Lock();
    try {
        drawDE();
    } catch (...) {
        canvas->Unlock();
        throw;
    }
    canvas->Unlock();
    // A drawing that throws never gets here, so the next draw() tries again.
    dirty = false;
    boPatchConf->patchDiagramChanged = false;
}
