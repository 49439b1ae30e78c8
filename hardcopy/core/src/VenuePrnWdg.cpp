#include "VenuePrnWdg.h"

#include <hardcopy/PageGeometry.h>

#include <glyphdraw/VenueSubView.h>

#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/engine.h>
#include <orbscene/world.h>

#include <printer/BitmapTransfer.h>
#include <printer/PrintCalls.h>

#include <canvas/TBitmap.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// The widget in the list of venue views for one drawing, and out of it again however the drawing
// ends.
class ArrangedWhileDrawing {
public:
    explicit ArrangedWhileDrawing(VenueMainView* v) : view(v) { VenueMainView::venueViewList.push_back(view); }
    ~ArrangedWhileDrawing() { std::erase(VenueMainView::venueViewList, view); }
    ArrangedWhileDrawing(const ArrangedWhileDrawing&) = delete;
    ArrangedWhileDrawing& operator=(const ArrangedWhileDrawing&) = delete;

private:
    VenueMainView* view;
};

// The printing context from its creation to its end, the window's context current again after it.
class PrintingContext {
public:
    explicit PrintingContext(engine* e) : eng(e) {}
    ~PrintingContext() { eng->killPrintingContext(); }
    PrintingContext(const PrintingContext&) = delete;
    PrintingContext& operator=(const PrintingContext&) = delete;

private:
    engine* eng;
};

} // namespace

VenuePrnWdg::VenuePrnWdg()
{
    // Registered by the venue-view part; it takes part in arrangements only while it draws.
    std::erase(venueViewList, static_cast<VenueMainView*>(this));
}

VenuePrnWdg::~VenuePrnWdg() = default;

void VenuePrnWdg::draw()
{
    const int w = PrintingWdgBase::width;
    const int h = PrintingWdgBase::height;
    if (targetBitmap == nullptr || w <= 0 || h <= 0 || orbscene == nullptr || orbscene->renderEngine == nullptr)
        return;
    engine* eng = orbscene->renderEngine;
    // A size the context refuses leaves no context and the window's current.
    if (eng->createPrintingContext(nullptr, w, h) == 0)
        return;
    const PrintingContext context(eng);
    {
        const ArrangedWhileDrawing arranged(this);
        resizeViews(w, h, 0, 0);
        drawSubViews(pageDpi);
    }
    eng->unselectPrintingContext();
    setNeedUpdate();
    if (eng->dibBits != nullptr && eng->dibInfo != nullptr)
        StretchDIBits(targetBitmap, xWdg2Canv(0), yWdg2Canv(0), w, h, 0, 0, eng->dibInfo->bmiHeader.biWidth,
                      eng->dibInfo->bmiHeader.biHeight, eng->dibBits, eng->dibInfo, DIB_RGB_COLORS, SRCCOPY);
    needResizeAndArrange = true;
}

void VenuePrnWdg::drawSubViews(int dpi)
{
    colorScaleWidth = static_cast<int>(std::trunc(dpi * (1.0 / 96) * 53));
    resizeAndArrange();
    if (orbscene != nullptr && orbscene->sceneRoot != nullptr)
        for (Texture* texture : orbscene->sceneRoot->textureList.units)
            texture->generate();
    for (int i = 0; i < size(); ++i) {
        VenueSubView* view = at(i);
        if (view == nullptr || !view->visible)
            continue;
        const int screenResolution = view->resolution;
        view->resolution = dpi;
        view->recreateDiplayLists();
        view->drawFrame();
        view->resolution = screenResolution;
        view->recreateDiplayLists();
    }
    glFinish();
    GdiFlush();
}
