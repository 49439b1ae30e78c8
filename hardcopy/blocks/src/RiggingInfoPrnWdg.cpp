/*
 * Renders a speaker group's two rigging views into bitmaps kept by the widget and copies them onto
 * the page. The two contexts are prepared once and reused by each drawing, while the views are
 * made anew and only point to them.
 */
#include "RiggingInfoPrnWdg.h"

#include <hardcopy/PageGeometry.h>

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <canvas/TBitmap.h>

#include <memory>
#include <string>

RiggingInfoPrnWdg::RiggingInfoPrnWdg()
{
    gridContext.init();
    sideContext.init();
}

RiggingInfoPrnWdg::~RiggingInfoPrnWdg() = default;

void RiggingInfoPrnWdg::draw()
{
    if (venue == nullptr || venue->speakers == nullptr)
        return;
    drawGroup(venue->speakers->selected);
}

void RiggingInfoPrnWdg::drawGroup(SpeakerGroup* group)
{
    // An odd width loses its last column: 1001 gives two halves of 500. A width of 1 gives 0 and
    // draws nothing.
    const int half = static_cast<int>(width * 0.5);
    const int h = height;
    if (targetBitmap == nullptr || group == nullptr || half <= 0 || h <= 0)
        return;
    const std::string className = group->getClassType();
    std::unique_ptr<RiggingGridViewBase> gridView(viewFactory.riggingGridView.create(className));
    std::unique_ptr<RiggingArrayViewBase> sideView(viewFactory.riggingArrayView.create(className));
    if (!gridView || !sideView)
        return;
    gridView->setContext(&gridContext);
    sideView->setContext(&sideContext);
    // The bitmaps take their final size before the views are bound: the grid view takes its scale
    // from its bitmap's width when it is bound.
    for (ShapeBase::Context* context : {&gridContext, &sideContext}) {
        context->bitmap->SetSize(half, h);
        context->setFontDpi(pageDpi);
    }
    // The context still holds the group drawn before, so it is cleared ahead of each view.
    gridContext.clear();
    gridView->setBoSpeakerGroup(group);
    gridView->draw();
    sideContext.clear();
    sideView->setBoSpeakerGroup(group);
    sideView->draw();

    TCanvas* canvas = targetBitmap->Canvas;
    canvas->CopyRect(TRect(xWdg2Canv(0), yWdg2Canv(0), xWdg2Canv(half), yWdg2Canv(h)), gridContext.bitmap->Canvas,
                     TRect(0, 0, half, h));
    canvas->CopyRect(TRect(xWdg2Canv(half), yWdg2Canv(0), xWdg2Canv(half + half), yWdg2Canv(h)),
                     sideContext.bitmap->Canvas, TRect(0, 0, half, h));
    // The line lies on the right half's first column, so it must follow both copies or the second
    // would cover it.
    canvas->MoveTo(xWdg2Canv(half), yWdg2Canv(0));
    canvas->LineTo(xWdg2Canv(half), yWdg2Canv(h));
}
