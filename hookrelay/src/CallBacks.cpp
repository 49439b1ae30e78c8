/*
 * Implements the relay's methods, which turn one request from the program into calls of the host's
 * slots. Most methods fire the slots of their own holder, in numbered order where there are two,
 * and skip empty ones. A few audience-area and speaker methods also refresh graphs or rigging
 * frames in other holders, which they reach through the global relay. Progress reporting depends
 * on stored counts and an active division, set by earlier calls. The call order is visible to the
 * host, so rearranging lines here changes behaviour.
 */
#include <hookrelay/CallBacks.h>

#include <cmath>

// While this is null, methods of a separately created relay still fire their own slots, but their
// cascades are skipped.
CallBacks* callBacks = nullptr;

namespace {

// The null test that lets a host leave slots empty; the void, argument-free slots go through here.
inline void fire(CallBackSlot slot)
{
    if (slot)
        slot();
}

// The cascades reach other holders through the global, as the host expects, and only when it exists.
template <typename F>
inline void onRelay(F&& f)
{
    // The cascade goes to whatever relay the global names, even if the method was called on a
    // holder in another one.
    if (callBacks)
        f(*callBacks);
}

} // namespace

void AudAreaCallBacks::updateAudAreaSel()
{
    fire(updateAudAreaSelSlot1);
    fire(updateAudAreaSelSlot2);
}

void AudAreaCallBacks::updateAudAreaList()
{
    // The host's list is updated before the SPL graph is refreshed.
    fire(updateAudAreaListSlot);
    onRelay([](CallBacks& cb) { cb.analysisCallBacks.splGraphCallBacks.refreshFrame(); });
}

void AudAreaCallBacks::updateAudAreaPointSel() { fire(updateAudAreaPointSelSlot); }

void SpeakerCallBacks::updateSpkArrayList()
{
    fire(updateSpkArrayListSlot);
    onRelay([](CallBacks& cb) {
        cb.analysisCallBacks.splGraphCallBacks.refreshFrame();
        cb.analysisCallBacks.sfrGraphCallBacks.refreshFrame();
    });
}

void SpeakerCallBacks::updateSpkArrayListSel()
{
    // Unlike the list updates, this cascade comes first: the rigging frames update before the two
    // selection slots fire.
    onRelay([](CallBacks& cb) { cb.riggingInfoCallBacks.updateFrame(); });
    fire(updateSpkArrayListSelSlot1);
    fire(updateSpkArrayListSelSlot2);
}

void SpeakerCallBacks::updateSplayAngleList()
{
    fire(updateSplayAngleListSlot1);
    fire(updateSplayAngleListSlot2);
}

void SpeakerCallBacks::updateSpkArrayMechParams() { fire(updateSpkArrayMechParamsSlot); }

void ControllerCallBacks::updateControllerWin() { fire(updateControllerWinSlot); }
void ControllerCallBacks::updateSliders() { fire(updateSlidersSlot); }
void ControllerCallBacks::updatePSFilterFreq() { fire(updatePSFilterFreqSlot); }
void ControllerCallBacks::updatePSFilterQ() { fire(updatePSFilterQSlot); }
void ControllerCallBacks::updatePSFilterGain() { fire(updatePSFilterGainSlot); }
void ControllerCallBacks::updateGainTrim() { fire(updateGainTrimSlot); }

void PatchConnectionCallBacks::updateConnectionWin() { fire(updateConnectionWinSlot); }

void PatchConfCallBacks::updatePatchConfSel()
{
    fire(updatePatchConfSelSlot1);
    fire(updatePatchConfSelSlot2);
}

void PatchConfCallBacks::showPatchSaveWin() { fire(showPatchSaveWinSlot); }

void MemoryCallBacks::updateFrame()
{
    fire(updateFrameSlot1);
    fire(updateFrameSlot2);
}

void SFRGraphCallBacks::refreshFrame()
{
    fire(refreshFrameSlot1);
    fire(refreshFrameSlot2);
}

void SFRGraphCallBacks::canvasRefresh() { fire(canvasRefreshSlot); }
void SFRGraphCallBacks::drawMarkRect() { fire(drawMarkRectSlot); }

void GraphFrameCallBacks::refreshFrame()
{
    fire(refreshFrameSlot1);
    fire(refreshFrameSlot2);
}

void GraphFrameCallBacks::updateFrameCount()
{
    fire(updateFrameCountSlot1);
    fire(updateFrameCountSlot2);
}

void GraphFrameCallBacks::updateTrackBarPos()
{
    fire(updateTrackBarPosSlot1);
    fire(updateTrackBarPosSlot2);
}

void MetoDataCallBacks::refreshFrame()
{
    fire(refreshFrameSlot1);
    fire(refreshFrameSlot2);
}

void AnalysisCallBacks::showAnalysisProgressWin() { fire(showAnalysisProgressWinSlot); }
void AnalysisCallBacks::hideAnalysisProgressWin() { fire(hideAnalysisProgressWinSlot); }
void AnalysisCallBacks::setMajorDivNo(int n) { majorDivNo = n; }
void AnalysisCallBacks::setMinorDivNo(int n) { minorDivNo = n; }

// Takes zero-based indices and accepts them only as a pair. With counts 3 and 2, the pair (2, 1)
// is stored, while (3, 0) changes nothing. Both counts start at 0, so they must be set first or
// every pair is ignored.
void AnalysisCallBacks::setActiveDiv(int major, int minor)
{
    if (major >= 0 && major < majorDivNo && minor >= 0 && minor < minorDivNo) {
        activeMajorDiv = major;
        activeMinorDiv = minor;
    }
}

// Reports overall progress from the fraction done of the active division. Minor divisions are
// numbered through all majors: with 2 majors of 4 minors, active (1, 3) and fraction 0.5 give 7/8
// + 0.5/8 = 0.9375, sent as 93.
void AnalysisCallBacks::setDivisionProgress(double fraction)
{
    if (!progressSlot)
        return;
    // Counts below 1 mean the protocol was not followed; a division by zero must not reach the host.
    if (majorDivNo < 1 || minorDivNo < 1)
        return;
    // Multiplied as doubles because the product of two int counts can exceed int; 46341 squared
    // already does.
    const double total = static_cast<double>(majorDivNo) * static_cast<double>(minorDivNo);
    const double done = static_cast<double>(activeMajorDiv) * minorDivNo + activeMinorDiv;
    const double percent = std::trunc(100.0 * (done / total + fraction / total));
    // A fraction far outside 0..1 would overflow the int conversion.
    if (!(percent >= -2147483648.0 && percent <= 2147483647.0))
        return;
    // The negated range test above also turns away NaN, since comparisons with it are false, so
    // the conversion here is always defined.
    progressSlot(static_cast<int>(percent));
}

void RiggingInfoCallBacks::updateFrame()
{
    fire(updateFrameSlot1);
    fire(updateFrameSlot2);
}

// Fires the same slot as updateRiggingInfoDrawing; this holder has no separate canvas slot.
void RiggingInfoCallBacks::cnavasRefresh() { fire(riggingInfoDrawingSlot); }
void RiggingInfoCallBacks::updateRiggingInfoDrawing() { fire(riggingInfoDrawingSlot); }

void PatchDiagramCallBacks::cnavasRefresh() { fire(cnavasRefreshSlot); }

void VenueViewCallBacks::setNeedUpdate() { fire(setNeedUpdateSlot); }
void VenueViewCallBacks::resetViews() { fire(resetViewsSlot); }
void VenueViewCallBacks::showColorScale() { fire(showColorScaleSlot); }
void VenueViewCallBacks::hideColorScale() { fire(hideColorScaleSlot); }

void CallBacks::changeTo2D() { fire(changeTo2DSlot); }
void CallBacks::changeTo3D() { fire(changeTo3DSlot); }
void CallBacks::refreshMainWin() { fire(refreshMainWinSlot); }
void CallBacks::refreshStartUpInputForm() { fire(refreshStartUpInputFormSlot); }

int CallBacks::showOkCancelMessage(std::string text)
{
    return showOkCancelMessageSlot ? showOkCancelMessageSlot(text) : 0;
}

int CallBacks::showWarningMessage(std::string text)
{
    // The host's number is returned as it is, and 0 stands in when the slot is empty.
    return showWarningMessageSlot ? showWarningMessageSlot(text) : 0;
}

// Fires the main window first, then the entry lists, the patch selection, the graphs and the
// rigging. When this object is the global relay, the cascades add repeats: the SPL graph refreshes
// three times, and the spot frequency-response graph and the rigging frames twice each.
void CallBacks::updateAll()
{
    refreshMainWin();
    auto& aud = venueEntryCallBacks.audAreaCallBacks;
    aud.updateAudAreaList();
    aud.updateAudAreaSel();
    aud.updateAudAreaPointSel();
    auto& spk = venueEntryCallBacks.speakerCallBacks;
    spk.updateSpkArrayList();
    spk.updateSpkArrayListSel();
    spk.updateSplayAngleList();
    patchConfCallBacks.updatePatchConfSel();
    analysisCallBacks.metoDataCallBacks.refreshFrame();
    analysisCallBacks.polarPatternCallBacks.refreshFrame();
    analysisCallBacks.polarPatternCallBacks.updateFrameCount();
    analysisCallBacks.splGraphCallBacks.refreshFrame();
    analysisCallBacks.splGraphCallBacks.updateFrameCount();
    analysisCallBacks.sfrGraphCallBacks.refreshFrame();
    riggingInfoCallBacks.updateRiggingInfoDrawing();
    riggingInfoCallBacks.updateFrame();
}
