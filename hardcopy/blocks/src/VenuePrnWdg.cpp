#include "VenuePrnWdg.h"

#include <hardcopy/PageGeometry.h>

#include <glyphdraw/VenueSubView.h>

#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/engine.h>
#include <orbscene/world.h>

#include <printer/BitmapTransfer.h>
#include <printer/PrintCalls.h>

#include <canvas/TBitmap.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// The side, stage and top views' cameras as the screen has them, given back however the drawing
// ends. A quadrant of the page has another shape than the window's: in between, the views are
// fitted to the venue for the page's.
class ScreenCamerasKept {
public:
    ScreenCamerasKept()
    {
        for (VenueSubView* v : orthographicViews())
            if (v != nullptr)
                kept.push_back({v, v->getPointOfIntX(), v->getPointOfIntY(), v->getPointOfIntZ(), v->getZoomFactor()});
    }
    ~ScreenCamerasKept()
    {
        for (const Kept& k : kept) {
            k.view->setPointOfIntX(k.x);
            k.view->setPointOfIntY(k.y);
            k.view->setPointOfIntZ(k.z);
            double size = k.size;
            k.view->setZoomFactor(size);
            k.view->positionCamera();
        }
    }
    ScreenCamerasKept(const ScreenCamerasKept&) = delete;
    ScreenCamerasKept& operator=(const ScreenCamerasKept&) = delete;

    // For the views as the page has arranged them: the shape of the first one shown.
    static void fitForThePage()
    {
        for (VenueSubView* v : orthographicViews())
            if (v != nullptr && v->visible && v->display != nullptr && v->display->height > 0) {
                VenueMainView::fitOrthographicViews(static_cast<double>(v->display->width) / v->display->height);
                return;
            }
    }

private:
    static std::array<VenueSubView*, 3> orthographicViews()
    {
        return {VenueMainView::sideView, VenueMainView::stageView, VenueMainView::topView};
    }

    struct Kept {
        VenueSubView* view;
        double x, y, z;
        double size;
    };
    std::vector<Kept> kept;
};

// The strip's width at a resolution: 53 pixels at 96 dpi.
int stripWidthAt(int dpi)
{
    return static_cast<int>(std::trunc(dpi * (1.0 / 96) * 53));
}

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
        const ScreenCamerasKept cameras;
        colorScaleWidth = stripWidthAt(pageDpi);
        resizeViews(w, h, 0, 0);
        ScreenCamerasKept::fitForThePage();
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
    colorScaleWidth = stripWidthAt(dpi);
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
