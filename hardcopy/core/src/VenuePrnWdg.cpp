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
    int drawn = 0;
    {
        const ArrangedWhileDrawing arranged(this);
        resizeViews(w, h, 0, 0);
        drawn = drawSubViews(pageDpi);
    }
    eng->unselectPrintingContext();
    setNeedUpdate();
    // Without a sub-view (no venue view made, or none the arrangement shows) the bitmap holds
    // nothing of the venue: the page keeps its white.
    if (drawn > 0 && eng->dibBits != nullptr && eng->dibInfo != nullptr)
        StretchDIBits(targetBitmap, xWdg2Canv(0), yWdg2Canv(0), w, h, 0, 0, eng->dibInfo->bmiHeader.biWidth,
                      eng->dibInfo->bmiHeader.biHeight, eng->dibBits, eng->dibInfo, DIB_RGB_COLORS, SRCCOPY);
    needResizeAndArrange = true;
}

int VenuePrnWdg::drawSubViews(int dpi)
{
    colorScaleWidth = static_cast<int>(std::trunc(dpi * (1.0 / 96) * 53));
    resizeAndArrange();
    // A new bitmap holds no picture, and the arrangement leaves the last column or row of an odd
    // rectangle to no sub-view: all of it is white before the sub-views draw.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (orbscene != nullptr && orbscene->sceneRoot != nullptr)
        for (Texture* texture : orbscene->sceneRoot->textureList.units)
            texture->generate();
    int drawn = 0;
    for (int i = 0; i < size(); ++i) {
        VenueSubView* view = at(i);
        if (view == nullptr || !view->visible)
            continue;
        ++drawn;
        const int screenResolution = view->resolution;
        view->resolution = dpi;
        view->recreateDiplayLists();
        view->drawFrame();
        view->resolution = screenResolution;
        view->recreateDiplayLists();
    }
    glFinish();
    GdiFlush();
    return drawn;
}
