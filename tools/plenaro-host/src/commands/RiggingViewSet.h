#pragma once

#include <glyphdraw/RiggingViewFactory.h>
#include <glyphdraw/ShapeBaseContext.h>

#include <canvas/TBitmap.h>

#include <modelcore/SpeakerGroup.h>

#include <map>
#include <memory>
#include <string>

// The rigging window's part: one factory, one view per registered key of each registry, all grid
// views on one context and all side views on another, the bitmaps width x height (the font at
// `fontDpi` dots per inch; below 1, the context's own).
class RiggingViewSet {
public:
    RiggingViewSet(int width, int height, int fontDpi = 0)
    {
        for (ShapeBase::Context* c : {&gridContext, &sideContext}) {
            c->init();
            c->setFontDpi(fontDpi);
            c->bitmap->SetSize(width, height);
        }
        for (const auto& [key, create] : factory.riggingGridView.creators) {
            gridViews[key].reset(create());
            gridViews[key]->setContext(&gridContext);
        }
        for (const auto& [key, create] : factory.riggingArrayView.creators) {
            sideViews[key].reset(create());
            sideViews[key]->setContext(&sideContext);
        }
    }

    // Clears the view's context, binds the group and draws it.
    template <class View>
    static void drawOne(View& view, ShapeBase::Context& context, SpeakerGroup& group)
    {
        context.clear();
        view.setBoSpeakerGroup(&group);
        view.draw();
    }

    RiggingViewFactory factory;
    ShapeBase::Context gridContext;
    ShapeBase::Context sideContext;
    // Declared after the contexts, so that the views go first.
    std::map<std::string, std::unique_ptr<RiggingGridViewBase>> gridViews;
    std::map<std::string, std::unique_ptr<RiggingArrayViewBase>> sideViews;
};
