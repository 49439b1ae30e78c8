/*
 * Calculates the SPL on one speaker group's vertical plane at a series of frequencies and shows
 * one of the resulting frames at a time. calculate() drops the old result, plans the frames from
 * the frequency limits and the step, and takes each frame from its settings through the engine
 * call to a texture and a label. refresh() puts the pair chosen by visibleFrame on the plane. The
 * vectors frames and labels share the frame number as their index, and releaseFrames() empties
 * them together.
 */
#include "AudAreaSupport.h"
#include "AnalysisProgress.h"
#include "AnimationFrames.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/AudAreas.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <acoucalc/DataProc.h>

#include <basetools/FrequencyTables.h>
#include <basetools/GraphTables.h>

#include <hookrelay/CallBacks.h>

AnimatedVerticalSplDist::AnimatedVerticalSplDist(SpeakerGroup* group, SplDistributions* manager)
    : VerticalSplDist(group)
{
    SplDistributionBase::owner = manager;
}

AnimatedVerticalSplDist::~AnimatedVerticalSplDist() { releaseFrames(); }

void AnimatedVerticalSplDist::releaseFrames()
{
    for (PlaneData& frame : frames)
        audarea::releaseTexture(frame.texture);
    frames.clear();
    for (Texture*& label : labels)
        audarea::releaseTexture(label);
    labels.clear();
    frameLevels.clear();
    frameRows.clear();
}

void AnimatedVerticalSplDist::clearCurrent()
{
    // The drawing comes off first, so that it no longer shows the textures released next.
    displayTexture(nullptr, nullptr);
    releaseFrames();
    audarea::setNeedUpdate();
}

void AnimatedVerticalSplDist::calculate()
{
    clearCurrent();
    // The comparison is negated so that a NaN resolution stops here too.
    if (venue == nullptr || venue->audAreas == nullptr || venue->audAreas->size() <= 0 || manager() == nullptr ||
        !(manager()->getResolution() > 0.0))
        return;
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    if (!groupIsSelected() || !sectionEnds(xA, yA, xB, yB))
        return;
    // The list is narrowed to this plane's group for the calculation; refreshSpkGroupsIndexList()
    // rebuilds it after the loop or before a failure goes on.
    spkGroupIndexes = {venue->speakers->getSelectedIndex()};
    // With limits on grid rows 24 and 60 and a step value of 3, the step is 12 rows, count is
    // trunc(36 / 12 + 1) = 4 and the rows are 24, 36, 48 and 60. A lower limit above the upper one
    // plans no frame.
    const animation_frames::Frames planned = animation_frames::framesOf(minFreq, maxFreq, freqDist);
    animationSize = planned.count;
    {
        AnalysisProgress progress(animationSize, 1);
        // Sized before the loop, because frame below is a reference into this vector and growth
        // could move it.
        frames.assign(static_cast<std::size_t>(animationSize), PlaneData{});
        labels.assign(static_cast<std::size_t>(animationSize), nullptr);
        try {
            for (std::size_t k = 0; k < planned.rows.size(); ++k) {
                const int row = planned.rows[k];
                PlaneData& frame = frames[k];
                splGraph.setAmpLimits(manager()->getMinAmplDb(), manager()->getMaxAmplDb());
                const int smoothing = smoothingIndex >= 0 && smoothingIndex < SmoothingTableLength ? smoothingIndex : 1;
                frame.smoothing = SmoothingTable[smoothing].value;
                frame.resolution = manager()->getResolution();
                const MeteoData& air = venue->meteoData;
                frame.meteoEnabled = air.getEnabled();
                frame.temperature = air.getTemperature();
                frame.relHumidity = air.getRelHumidity();
                frame.staticPressure = air.getStaticPres();
                prepareVerticalPlane(frame);
                progress.setActiveDiv(static_cast<int>(k), 0);
                // From here areaIndex holds the grid row, not an area; getVisibleFrameFreq() reads
                // it back to find the label.
                frame.areaIndex = row;
                frame.centreFreq = Plenaro36CenterFreqTable[row].value;
                setControllerSysFunction(frame);
                frame.splValues.clear();
                dataProc->calculateSPLDistrib(&frame);
                // The levels carry the group's index as their area, since frame.areaIndex now
                // holds the row.
                frameLevels.push_back(SplLevels::of(frame.splValues, spkGroupIndexes[0], static_cast<int>(k)));
                splGraph.makeTexture(frame);
                labels[k] = makeLabelTexture(labels[k], Plenaro36CenterFreqTable[row].label);
                frameRows.push_back(row);
                frame.spkArrays.clear();
            }
        } catch (...) {
            // A cancel continues below with no frames; a failure leaves the function, so the group
            // list is rebuilt before it is thrown on.
            undoCalculation(
                [&] {
                    clearCurrent();
                    refresh();
                },
                [&] {
                    refreshSpkGroupsIndexList();
                });
        }
    }
    refreshSpkGroupsIndexList();
    visibleFrame = 0;
    audarea::setNeedUpdate();
    if (callBacks != nullptr) {
        callBacks->analysisCallBacks.vsplGraphCallBacks.updateFrameCount();
        callBacks->analysisCallBacks.vsplGraphCallBacks.updateTrackBarPos();
    }
}

void AnimatedVerticalSplDist::refresh()
{
    if (!frames.empty() && visibleFrame >= 0 && visibleFrame < animationSize &&
        static_cast<std::size_t>(visibleFrame) < frames.size()) {
        const std::size_t k = static_cast<std::size_t>(visibleFrame);
        displayTexture(frames[k].texture, labels[k]);
        // Works on the plane object that displayTexture() makes, hence the order.
        align();
        if (frames[k].texture != nullptr)
            audarea::showColorScale();
    } else {
        displayTexture(nullptr, nullptr);
    }
    audarea::setNeedUpdate();
}

std::string AnimatedVerticalSplDist::getVisibleFrameFreq()
{
    if (frames.empty() || visibleFrame < 0 || static_cast<std::size_t>(visibleFrame) >= frames.size())
        return "";
    const int row = frames[static_cast<std::size_t>(visibleFrame)].areaIndex;
    return row >= 0 && row < Plenaro36FreqsTableLength ? Plenaro36CenterFreqTable[row].label : "";
}
