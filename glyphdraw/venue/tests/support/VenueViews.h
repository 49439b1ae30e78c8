#pragma once
// The five venue sub-views made as the presenter's venue view makes them: appended to the scene
// engine's camera list of a scene facade installed as the global `orbscene`, set up, initialised
// with their types, and stored in VenueMainView's statics, which are put back afterwards.

#include <glyphdraw/VenueMainView.h>
#include <glyphdraw/VenueSubView.h>

#include <orbscene/GInterface.h>
#include <orbscene/engine.h>

namespace glyph_test {

// Clears VenueMainView's shared state before and after a test, so that no test sees another's.
inline void resetVenueStatics()
{
    VenueMainView::isometricView = VenueMainView::sideView = VenueMainView::stageView = VenueMainView::topView =
        VenueMainView::colorScaleView = nullptr;
    VenueMainView::colorScaleShowing = false;
    VenueMainView::viewArrangement = VenueMainView::fourViews;
    VenueMainView::needUpdate = VenueMainView::needExtUpdate = VenueMainView::needResizeAndArrange = false;
    VenueMainView::extUpdateCounter = 0;
}

// Makes the five sub-views in the scene facade that `orbscene` names (which then owns them).
inline void createSubViews()
{
    VenueSubView** slots[5] = {&VenueMainView::isometricView, &VenueMainView::sideView, &VenueMainView::stageView,
                               &VenueMainView::topView, &VenueMainView::colorScaleView};
    for (int type = 0; type < 5; ++type) {
        auto* view = new VenueSubView();
        orbscene->renderEngine->visualList.appendUnit(view);
        view->setup();
        view->init(type);
        *slots[type] = view;
    }
}

// A facade of its own (no OpenGL context) with the five sub-views.
class VenueViews {
public:
    explicit VenueViews(bool withSubViews = true)
    {
        resetVenueStatics();
        kept = orbscene;
        orbscene = new GInterface();
        if (withSubViews)
            createSubViews();
    }
    ~VenueViews()
    {
        resetVenueStatics();
        delete orbscene;
        orbscene = kept;
    }
    VenueViews(const VenueViews&) = delete;
    VenueViews& operator=(const VenueViews&) = delete;

private:
    GInterface* kept = nullptr;
};

} // namespace glyph_test
