/*
 * Calculates the SPL on the chosen audience areas at a series of frequencies and keeps a picture
 * of each frame, so that stepping needs no new calculation. In 3D each area holds its own frame
 * records; in 2D one graph texture per frame shows the areas' curves together. Both calculate()
 * methods refresh the index lists, clear the old result, plan the frames, give each chosen area a
 * plane and end by going to frame 0. The 2D side also keeps the curves, from which refresh()
 * redraws the pictures when the colour scale changes.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "AnimationFrames.h"
#include "TableRows.h"

#include <modelcore/AnimationSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/AudienceArea.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>

#include <hookrelay/CallBacks.h>

#include <memory>
#include <string>

namespace {

// Both calculate() methods ask this after clearing, so the old result is gone even when no new one
// can follow. The negated comparison also catches a NaN resolution.
bool nothingToCalculate(const SplDistributions* owner)
{
    return venue == nullptr || venue->audAreas == nullptr || venue->audAreas->size() <= 0 || owner == nullptr ||
           !(owner->getResolution() > 0.0);
}

void frameCountChanged()
{
    if (callBacks == nullptr)
        return;
    callBacks->analysisCallBacks.splGraphCallBacks.updateFrameCount();
    callBacks->analysisCallBacks.splGraphCallBacks.updateTrackBarPos();
}

// The smoothing follows the frame step: the table value 3, a step of a third of an octave, is also
// used as the smoothing value. A row outside the table falls back to row 0.
double frameSmoothing(int freqDist)
{
    return spl_tables::row(FreqDistTable, FreqDistTableLength, freqDist).value;
}

} // namespace

// Settings and stepping ---------------------------------------------------------------------------

void AnimationSplDist::setMinFreq(int row)
{
    // Row 0 is refused like a row outside the table, and the old limit stays. The limits are not
    // compared with each other: a minimum above the maximum is accepted and plans zero frames.
    if (row >= 1 && row < ISO3FreqsTableLength)
        minFreq = row;
}

void AnimationSplDist::setMaxFreq(int row)
{
    if (row >= 1 && row < ISO3FreqsTableLength)
        maxFreq = row;
}

void AnimationSplDist::setFreqDist(int row)
{
    // Unlike for the limits, row 0 is accepted. The row sets both the spacing of the frames and
    // their smoothing at the next calculate().
    if (row >= 0 && row < FreqDistTableLength)
        freqDist = row;
}

// Stores n unchecked; getVisibleFrameFreq() and the 2D refresh() test it against the frames they
// have.
void AnimationSplDist::goToFrame(int n)
{
    visibleFrame = n;
    if (venue != nullptr && venue->audAreas != nullptr)
        for (int index : areaIndexes)
            if (AudienceArea* area = venue->audAreas->at(index))
                area->refreshSPLGraph();
    audarea::setNeedUpdate();
    if (callBacks != nullptr)
        callBacks->analysisCallBacks.splGraphCallBacks.updateTrackBarPos();
    refresh();
}

// Pairs planes[i] with areaIndexes[i], each starting from a fresh PlaneData: with areas 0 and 2
// chosen, the second plane has areaIndex 2.
void AnimationSplDist::setPlanesToSelectedAreas()
{
    planes.planes.assign(areaIndexes.size(), PlaneData{});
    for (std::size_t i = 0; i < areaIndexes.size(); ++i)
        planes.planes[i].areaIndex = areaIndexes[i];
}

// 3D ------------------------------------------------------------------------------------------------

void AnimationSplDist::clearCurrent()
{
    animationSize = 0;
    frameRows.clear();
    frameLevels.clear();
    // Goes through the venue's areas and not areaIndexes, because calculate() refreshes that list
    // before clearing, and an area no longer chosen may still hold frames.
    audarea::forEachArea([](AudienceArea* a) {
        // Each record gives its texture back to the scene.
        for (AudienceArea::SPLGraphTexture* frame : a->animFrames)
            delete frame;
        a->animFrames.clear();
    });
    refresh();
    visibleFrame = 0;
    audarea::setNeedUpdate();
    frameCountChanged();
}

// Works area by area with the frames inside, so a plane is placed once and only what depends on
// the frequency is renewed for each frame.
void AnimationSplDist::calculate()
{
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    clearCurrent();
    if (nothingToCalculate(owner))
        return;
    const animation_frames::Frames frames = animation_frames::framesOf(minFreq, maxFreq, freqDist);
    animationSize = frames.count;
    {
        AnalysisProgress progress(static_cast<int>(areaIndexes.size()), animationSize);
        try {
            setPlanesToSelectedAreas();
            for (std::size_t i = 0; i < planes.planes.size(); ++i) {
                PlaneData& plane = planes.planes[i];
                splGraph.setAmpLimits(owner->getMinAmplDb(), owner->getMaxAmplDb());
                AudienceArea* area = venue->audAreas->at(plane.areaIndex);
                // The geometry and the sources' frames once for every frame.
                placePlane(plane, area);
                plane.smoothing = frameSmoothing(freqDist);
                for (AudienceArea::SPLGraphTexture* old : area->animFrames)
                    delete old;
                // Nulls first, then the records: if creating one throws, clearCurrent() finds only
                // valid or null pointers to delete.
                area->animFrames.assign(static_cast<std::size_t>(animationSize), nullptr);
                for (AudienceArea::SPLGraphTexture*& frame : area->animFrames)
                    frame = new AudienceArea::SPLGraphTexture();
                for (std::size_t k = 0; k < frames.rows.size(); ++k) {
                    const int row = frames.rows[k];
                    progress.setActiveDiv(static_cast<int>(i), static_cast<int>(k));
                    plane.centreFreq = Plenaro36CenterFreqTable[row].value;
                    setControllerSysFunction(plane);
                    plane.splValues.clear();
                    calculatePlane(plane);
                    // The levels lie area by area here but frame by frame in 2D. With 2 areas and
                    // 4 frames, the second area at frame 2 is entry 1 * 4 + 2 = 6 here and 2 * 2 +
                    // 1 = 5 there.
                    frameLevels.push_back(SplLevels::of(plane.splValues, plane.areaIndex, static_cast<int>(k)));
                    splGraph.makeTexture(plane);
                    AudienceArea::SPLGraphTexture* frame = area->animFrames[k];
                    // The record takes the texture.
                    frame->set(plane.texture, plane.texCoords);
                    plane.texture = nullptr;
                    frame->label = Plenaro36CenterFreqTable[row].label;
                    frame->minAmpIndex = owner->getMinAmpl();
                    frame->maxAmpIndex = owner->getMaxAmpl();
                }
                plane.spkArrays.clear();
                plane.splValues.clear();
                plane.texCoords.clear();
                area->showBarLabels = i == 0;
            }
            frameRows = frames.rows;
            goToFrame(0);
        } catch (...) {
            undoCalculation([&] { clearCurrent(); });
        }
    }
    frameCountChanged();
    refresh();
}

// Reads the label from the first chosen area, as calculate() gives each chosen area the same
// frames. Three dashes mean that no area is chosen, an empty string that the frame does not exist.
std::string AnimationSplDist::getVisibleFrameFreq()
{
    if (areaIndexes.empty() || venue == nullptr || venue->audAreas == nullptr)
        return "---";
    AudienceArea* first = venue->audAreas->at(areaIndexes.front());
    if (first == nullptr || visibleFrame < 0 || static_cast<std::size_t>(visibleFrame) >= first->animFrames.size() ||
        first->animFrames[static_cast<std::size_t>(visibleFrame)] == nullptr)
        return "";
    return first->animFrames[static_cast<std::size_t>(visibleFrame)]->label;
}

AnimationSplDist3D::AnimationSplDist3D(SplDistributions* o) { owner = o; }

// 2D ------------------------------------------------------------------------------------------------

AnimationSplDist2D::AnimationSplDist2D(SplDistributions* o) { owner = o; }

AnimationSplDist2D::~AnimationSplDist2D() { deleteFrames(); }

void AnimationSplDist2D::deleteFrames()
{
    for (AnimGraphTexture* t : frameTextures)
        delete t;
    frameTextures.clear();
    frameCurves.clear();
}

void AnimationSplDist2D::showCurrent() {}

void AnimationSplDist2D::showMem(int memory) { spl2dGraph.showMemory(memory, true); }

void AnimationSplDist2D::hideMem(int memory) { spl2dGraph.showMemory(memory, false); }

// clearTexture() has to take the picture down here, because refresh() returns at once when no
// frames are left. visibleFrame keeps its value, which its readers test against the frames.
void AnimationSplDist2D::clearCurrent()
{
    animationSize = 0;
    frameRows.clear();
    frameLevels.clear();
    deleteFrames();
    clearTexture();
    frameCountChanged();
    audarea::setNeedUpdate();
}

// Works frame by frame with the areas inside, the reverse of the 3D order, because one picture
// shows the curves of the chosen areas together.
void AnimationSplDist2D::calculate()
{
    refreshSpkGroupsIndexList();
    refreshAreasIndexList();
    clearCurrent();
    if (nothingToCalculate(owner))
        return;
    calcSplBounds();
    const animation_frames::Frames frames = animation_frames::framesOf(minFreq, maxFreq, freqDist);
    animationSize = frames.count;
    {
        AnalysisProgress progress(animationSize, static_cast<int>(areaIndexes.size()));
        setPlanesToSelectedAreas();
        std::vector<Spl2dGraph::FuncDataElement> curves(planes.planes.size());
        frameTextures.assign(static_cast<std::size_t>(animationSize), nullptr);
        frameCurves.assign(static_cast<std::size_t>(animationSize), {});
        for (std::size_t k = 0; k < frames.rows.size(); ++k) {
            const int row = frames.rows[k];
            try {
                frameTextures[k] = new AnimGraphTexture();
                frameTextures[k]->freqIndex = row;
                for (std::size_t i = 0; i < planes.planes.size(); ++i) {
                    PlaneData& plane = planes.planes[i];
                    progress.setActiveDiv(static_cast<int>(k), static_cast<int>(i));
                    AudienceArea* area = venue->audAreas->at(plane.areaIndex);
                    // Placed again in each frame, because the source data and texture coordinates
                    // are dropped at the end of this loop's body.
                    placePlane(plane, area);
                    plane.smoothing = frameSmoothing(freqDist);
                    plane.centreFreq = Plenaro36CenterFreqTable[row].value;
                    setControllerSysFunction(plane);
                    plane.splValues.clear();
                    calculatePlane(plane);
                    frameLevels.push_back(SplLevels::of(plane.splValues, plane.areaIndex, static_cast<int>(k)));
                    Spl2dGraph::FuncDataElement& e = curves[i];
                    e.values = plane.splValues;
                    lineEnds(area, e.startDist, e.endDist);
                    e.color = area->getColor();
                    // The line's own step: a coarsened line keeps its values where they were calculated.
                    e.step = plane.resolution;
                    plane.splValues.clear();
                    plane.spkArrays.clear();
                    plane.texCoords.clear();
                }
                spl2dGraph.setMinDist(minGraphObjX);
                spl2dGraph.setMaxDist(maxGraphObjX);
                spl2dGraph.setFrequencies({Plenaro36CenterFreqTable[row].label});
                spl2dGraph.setMinAmpl(owner->getMinAmplDb());
                spl2dGraph.setMaxAmpl(owner->getMaxAmplDb());
                spl2dGraph.setAmplDistance(5.0);
                spl2dGraph.setCurrentData(0, curves);
                // A copy, as curves is filled again for the next frame; refresh() redraws from it
                // without a new calculation.
                frameCurves[k] = curves;
                spl2dGraph.refresh();
                if (spl2dGraph.hasData())
                    spl2dGraph.createTextures(frameTextures[k]);
                frameRows.push_back(row);
            } catch (...) {
                undoCalculation([&] { clearCurrent(); });
                // Needed after a cancel: clearCurrent() has emptied frameTextures and frameCurves,
                // so another pass would index past their ends. A failure does not get here.
                break;
            }
        }
        goToFrame(0);
    }
    frameCountChanged();
    refresh();
    audarea::setNeedUpdate();
}

// Shows the frame named by visibleFrame, first redrawing the frames if the colour scale has moved.
// If the graph was drawn from 60 to 120 dB and the owner now gives 70 to 120, lo differs and the
// frames are drawn again from frameCurves; their levels stay as calculated.
void AnimationSplDist2D::refresh()
{
    if (frameTextures.empty())
        return;
    const double lo = owner != nullptr ? owner->getMinAmplDb() : spl2dGraph.getMinAmpl();
    const double hi = owner != nullptr ? owner->getMaxAmplDb() : spl2dGraph.getMaxAmpl();
    if (spl2dGraph.hasData() && (spl2dGraph.getMinAmpl() != lo || spl2dGraph.getMaxAmpl() != hi)) {
        // The colour scale changed since the frames were drawn: each is drawn again in place.
        spl2dGraph.setMinAmpl(lo);
        spl2dGraph.setMaxAmpl(hi);
        try {
            AnalysisProgress progress(animationSize, 1);
            for (std::size_t i = 0; i < frameTextures.size() && i < frameCurves.size(); ++i) {
                spl2dGraph.setCurrentData(0, frameCurves[i]);
                spl2dGraph.refresh();
                if (frameTextures[i] != nullptr)
                    spl2dGraph.createTextures(frameTextures[i]);
                progress.setActiveDiv(static_cast<int>(i), 0);
                if (callBacks != nullptr)
                    callBacks->analysisCallBacks.setDivisionProgress(1.0);
            }
        } catch (...) {
            // Stopping the redraw drops the frames altogether, as some would have the old scale
            // and some the new; shown then comes out null and the display is cleared.
            undoCalculation([&] { clearCurrent(); });
        }
    }
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    AnimGraphTexture* shown = visibleFrame >= 0 && static_cast<std::size_t>(visibleFrame) < frameTextures.size()
                                  ? frameTextures[static_cast<std::size_t>(visibleFrame)]
                                  : nullptr;
    if (shown != nullptr && shown->texture != nullptr) {
        displayTexture(shown);
        audarea::showColorScale();
    } else {
        clearTexture();
    }
    audarea::setNeedUpdate();
}

std::string AnimationSplDist2D::getVisibleFrameFreq()
{
    if (frameTextures.empty() || visibleFrame < 0 || static_cast<std::size_t>(visibleFrame) >= frameTextures.size() ||
        frameTextures[static_cast<std::size_t>(visibleFrame)] == nullptr)
        return "";
    const int row = frameTextures[static_cast<std::size_t>(visibleFrame)]->freqIndex;
    return row >= 0 && row < Plenaro36FreqsTableLength ? Plenaro36CenterFreqTable[row].label : "";
}
