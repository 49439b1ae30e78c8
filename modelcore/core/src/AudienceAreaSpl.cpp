/*
 * Holds the sound-level results of an audience area, one set for the current run and three
 * memories, and puts one of them on display. Results come in through the setCurrent methods and
 * are copied into a memory on request. refreshSPLGraph then combines the venue's visible graph
 * number with the static selection shared by all areas, picks the matching texture and hands it to
 * a display method. A 3D project paints the texture on the ear-height plane, while a 2D project
 * builds up to four bars. Each display change ends with generate, storeEntityTree and
 * setNeedUpdate, in that order.
 */
#include "AudAreaSupport.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <algorithm>

double AudienceArea::splGraphOffset = 1.8;
double AudienceArea::splGraphDist = 0.8;
double AudienceArea::splGraphWidth = 1.5;
// This selection is shared by all areas. While currentIsVisible is true, visibleMemoryIndex has no
// effect; with the starting values, memory 0 at frequency slot 0 is chosen.
bool AudienceArea::currentIsVisible = false;
int AudienceArea::visibleMemoryIndex = 0;
int AudienceArea::visibleFreqIndex = 0;

namespace {

bool validMemory(int m)
{
    return m >= 0 && m <= 2;
}

// The pointer leads into the vector itself, so it must not be kept across a change of the vector's
// size. An index outside the list gives null, which isSet accepts.
AudienceArea::SPLGraphTexture* slot(std::vector<AudienceArea::SPLGraphTexture>& list, int f)
{
    if (f < 0 || static_cast<std::size_t>(f) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(f)];
}

bool isSet(const AudienceArea::SPLGraphTexture* t)
{
    return t != nullptr && t->isSet();
}

// Without a venue or its distributions the result is 0, which refreshSPLGraph handles in its
// default branch by leaving the display alone.
int visibleGraph()
{
    if (venue == nullptr || venue->splDistributions == nullptr)
        return 0;
    return venue->splDistributions->getVisibleGraph();
}

int visibleFrame()
{
    if (venue == nullptr || venue->splDistributions == nullptr || venue->splDistributions->animation == nullptr)
        return 0;
    return venue->splDistributions->animation->getVisibleFrame();
}

// Takes a body out of the object's list without deleting it there: the object would delete it as
// a plain poly3d, whose destructor is not virtual.
void detachBody(object* o, poly3d* p)
{
    auto it = std::find(o->units.begin(), o->units.end(), p);
    if (it == o->units.end())
        return;
    // The ID is given back while the body still exists, and count is a separate field that has to
    // follow the size of units by hand.
    o->releaseID(p->getID());
    o->units.erase(it);
    o->count = static_cast<int>(o->units.size());
}

} // namespace

// Results ------------------------------------------------------------------------------------

void AudienceArea::setCurrentSPL(int s, Texture* t, std::vector<point2d>& pts, std::string& label, int minAmp,
                                 int maxAmp)
{
    SPLGraphTexture* target = slot(currentSPL, s);
    if (target == nullptr) {
        // No such slot: the texture handed over must still be freed.
        audarea::releaseTexture(t);
        return;
    }
    target->set(t, pts);
    target->label = label;
    target->minAmpIndex = minAmp;
    target->maxAmpIndex = maxAmp;
}

void AudienceArea::setCurrentAvrSPL(Texture* t, std::vector<point2d>& pts, int minAmp, int maxAmp)
{
    currentAvrSPL.set(t, pts);
    currentAvrSPL.label.clear();
    currentAvrSPL.minAmpIndex = minAmp;
    currentAvrSPL.maxAmpIndex = maxAmp;
}

// The memory is indexed without a check, so it must have at least as many slots as currentSPL.
// Empty current slots are passed on too, not skipped.
void AudienceArea::copyCurrentToMemory1()
{
    for (std::size_t i = 0; i < currentSPL.size(); ++i)
        memorySPL1[i].set(currentSPL[i]);
}

void AudienceArea::copyCurrentToMemory2()
{
    for (std::size_t i = 0; i < currentSPL.size(); ++i)
        memorySPL2[i].set(currentSPL[i]);
}

void AudienceArea::copyCurrentToMemory3()
{
    for (std::size_t i = 0; i < currentSPL.size(); ++i)
        memorySPL3[i].set(currentSPL[i]);
}

void AudienceArea::copyCurrentAvrToMemory1()
{
    memoryAvrSPL1.set(currentAvrSPL);
}

void AudienceArea::copyCurrentAvrToMemory2()
{
    memoryAvrSPL2.set(currentAvrSPL);
}

void AudienceArea::copyCurrentAvrToMemory3()
{
    memoryAvrSPL3.set(currentAvrSPL);
}

// Only the stored results are cleared here; the display is not touched, so a caller that may be
// showing one of them has to take it down, as clearAllSPL does.
void AudienceArea::clearCurrentSPL()
{
    for (SPLGraphTexture& t : currentSPL)
        t.clear();
}

// m runs from 0 to 2, and another value is ignored.
void AudienceArea::clearMemmory(int m)
{
    if (!validMemory(m))
        return;
    for (SPLGraphTexture& t : *memorySPL[m])
        t.clear();
}

void AudienceArea::clearCurrentAvrSPL()
{
    currentAvrSPL.clear();
}

void AudienceArea::clearAvrMemmory(int m)
{
    if (validMemory(m))
        memoryAvrSPL[m]->clear();
}

void AudienceArea::clearAllSPL()
{
    // The display is emptied before the textures are cleared, because the ear plane keeps a copy
    // of the shown texture's ID. clearAllAvrSPL calls showNoSPL once more, which finds no bars
    // left to delete.
    showNoSPL();
    clearCurrentSPL();
    for (int m = 0; m < 3; ++m)
        clearMemmory(m);
    clearAllAvrSPL();
}

void AudienceArea::clearAllAvrSPL()
{
    showNoSPL();
    currentAvrSPL.clear();
    for (SPLGraphTexture* t : memoryAvrSPL)
        t->clear();
}

// What is shown ------------------------------------------------------------------------------

AudienceArea::SPLGraphTexture* AudienceArea::shownTexture(int graph)
{
    const int m = visibleMemoryIndex;
    if (graph == 1) {
        if (currentIsVisible)
            return slot(currentSPL, visibleFreqIndex);
        return validMemory(m) ? slot(*memorySPL[m], visibleFreqIndex) : nullptr;
    }
    if (graph == 3) {
        if (currentIsVisible)
            return &currentAvrSPL;
        return validMemory(m) ? memoryAvrSPL[m] : nullptr;
    }
    return nullptr;
}

// Graph 1 shows a frequency result, 2 an animation frame and 3 the average. An unknown graph
// number returns early and leaves the display as it is. The colour scale is requested only when a
// branch found something to show.
void AudienceArea::refreshSPLGraph()
{
    const int graph = visibleGraph();
    bool shown = false;
    switch (graph) {
    case 1:
        if (isSet(shownTexture(1))) {
            if (currentIsVisible)
                showCurrentMultSPL(visibleFreqIndex);
            else
                showMemMultSPL(visibleMemoryIndex, visibleFreqIndex);
            shown = true;
        } else {
            showNoSPL();
        }
        break;
    case 2:
        if (animFrames.empty()) {
            showNoSPL();
        } else {
            showAnimFrame(visibleFrame());
            shown = true;
        }
        break;
    case 3:
        // The average methods return at once in a 2D project, so bars left by another graph would
        // stay on screen without this call.
        showNoSPL();
        if (isSet(shownTexture(3))) {
            if (currentIsVisible)
                showCurrentAvrSPL();
            else
                showMemAvrSPL(visibleMemoryIndex);
            shown = true;
        } else {
            showNoSPL();
        }
        break;
    default:
        return;
    }
    if (shown)
        audarea::showColorScale();
}

// Returns -1 when the chosen graph has no result, and 0 when the graph number is not 1, 2 or 3.
// For an animation the index comes from frame 0, whichever frame is visible, and a list of fewer
// than two frames counts as having none.
int AudienceArea::getShownGraphMinAmp()
{
    const int graph = visibleGraph();
    if (graph == 2) {
        if (animFrames.size() >= 2 && animFrames[0] != nullptr)
            return animFrames[0]->minAmpIndex;
        return -1;
    }
    if (graph == 1 || graph == 3) {
        SPLGraphTexture* t = shownTexture(graph);
        return isSet(t) ? t->minAmpIndex : -1;
    }
    return 0;
}

int AudienceArea::getShownGraphMaxAmp()
{
    const int graph = visibleGraph();
    if (graph == 2) {
        if (animFrames.size() >= 2 && animFrames[0] != nullptr)
            return animFrames[0]->maxAmpIndex;
        return -1;
    }
    if (graph == 1 || graph == 3) {
        SPLGraphTexture* t = shownTexture(graph);
        return isSet(t) ? t->maxAmpIndex : -1;
    }
    return 0;
}

// In a 3D project f selects the one result to paint. In a 2D project f only decides whether bars
// appear: f = 2 shows slots 0 to 3 together, each with its own frequency label, while f = 5 shows
// none.
void AudienceArea::showMultSPL(std::vector<SPLGraphTexture>& results, int f)
{
    if (!audarea::is2DProject()) {
        SPLGraphTexture* t = slot(results, f);
        if (isSet(t))
            show3DSPL(t);
        else
            showNo3DSPL();
        return;
    }
    // Old bars go first, so a slot that has since become empty does not keep its earlier bar.
    showNo2DSPL();
    if (f < 0 || f > 3)
        return;
    for (int i = 0; i < 4; ++i) {
        SPLGraphTexture* t = slot(results, i);
        if (isSet(t))
            show2DSPL(t, i, t->getFreqLabelTexture());
    }
}

void AudienceArea::showCurrentMultSPL(int f) { showMultSPL(currentSPL, f); }

void AudienceArea::showMemMultSPL(int m, int f)
{
    if (validMemory(m))
        showMultSPL(*memorySPL[m], f);
}

void AudienceArea::showCurrentAvrSPL()
{
    if (audarea::is2DProject())
        return;
    if (currentAvrSPL.isSet())
        show3DSPL(&currentAvrSPL);
    else
        showNo3DSPL();
}

void AudienceArea::showMemAvrSPL(int m)
{
    if (audarea::is2DProject() || !validMemory(m))
        return;
    if (memoryAvrSPL[m]->isSet())
        show3DSPL(memoryAvrSPL[m]);
    else
        showNo3DSPL();
}

void AudienceArea::showAnimFrame(int n)
{
    SPLGraphTexture* frame = nullptr;
    if (n >= 0 && static_cast<std::size_t>(n) < animFrames.size())
        frame = animFrames[static_cast<std::size_t>(n)];
    // A frame that does not exist shows nothing rather than reading past the list.
    if (frame == nullptr) {
        showNoSPL();
        return;
    }
    // A frame in a 2D project uses bar 0 alone.
    if (audarea::is2DProject())
        show2DSPL(frame, 0, frame->getFreqLabelTexture());
    else
        show3DSPL(frame);
}

void AudienceArea::showNoSPL()
{
    if (audarea::is2DProject())
        showNo2DSPL();
    else
        showNo3DSPL();
}

// The two display forms ----------------------------------------------------------------------

void AudienceArea::show3DSPL(SPLGraphTexture* t)
{
    // A disabled area has no ear-height plane to show a result on.
    if (earPlaneFace == nullptr || !isSet(t))
        return;
    earPlaneFace->setColor(1.0, 1.0, 1.0);
    earPlaneFace->setLighting(false);
    earPlaneFace->transparent = false;
    earPlaneFace->alpha = 0.0f;
    earPlaneFace->textureId = t->texture->getID();
    earPlaneFace->textured = true;
    // Texture coordinate i belongs to corner i of the face, so the points must be stored in the
    // order of the face's corners.
    for (std::size_t i = 0; i < t->points.size(); ++i)
        earPlaneFace->setTextureXY(static_cast<int>(i), t->points[i].u, t->points[i].v);
    sceneObject->generate();
    audarea::storeEntityTree();
    audarea::setNeedUpdate();
}

void AudienceArea::showNo3DSPL()
{
    if (earPlaneFace != nullptr) {
        earPlaneFace->textureId = 0;
        earPlaneFace->textured = false;
        earPlaneFace->setColor(red, green, blue);
        // The ear plane can be the area's own face. That face must get back its lighting and its
        // own transparency, for instance 0.4 gives transparent with alpha 0.4, while 1.0 counts as
        // opaque. A separate plane is instead left unlit, transparent and at alpha 0.
        if (earPlaneFace == face) {
            face->setLighting(true);
            face->transparent = transparency < 1.0;
            face->alpha = static_cast<float>(transparency);
        } else {
            earPlaneFace->setLighting(false);
            earPlaneFace->transparent = true;
            earPlaneFace->alpha = 0.0f;
        }
    }
    sceneObject->generate();
    audarea::storeEntityTree();
    audarea::setNeedUpdate();
}

void AudienceArea::show2DSPL(SPLGraphTexture* t, int bar, Texture* label)
{
    // Complex areas get no bars, and bar must fit the four entries of the array.
    if (kind() == Kind::complex || bar < 0 || bar > 3)
        return;
    // A bar is created at its first use and reused for later results until deleteBars removes it.
    // It is marked as not to be saved before it joins the scene object.
    if (bars[bar] == nullptr) {
        bars[bar] = new Spl2DGraphBar(bar, body);
        bars[bar]->fileSave = false;
        sceneObject->appendPoly3d(bars[bar]);
    }
    bars[bar]->showSplGraph(t);
    if (label != nullptr && showBarLabels)
        bars[bar]->showFreqLabel(label);
    sceneObject->generate();
    audarea::storeEntityTree();
    audarea::setNeedUpdate();
}

void AudienceArea::showNo2DSPL()
{
    deleteBars();
    sceneObject->generate();
    audarea::storeEntityTree();
    audarea::setNeedUpdate();
}

void AudienceArea::deleteBars()
{
    // The loop variable is a reference to the pointer, so setting it to null clears the array
    // entry and lets show2DSPL create the bar again.
    for (Spl2DGraphBar*& bar : bars) {
        if (bar == nullptr)
            continue;
        // The scene object must lose its pointer before the bar is deleted, or the next generate
        // would meet a dead body.
        detachBody(sceneObject, bar);
        delete bar;
        bar = nullptr;
    }
}
