/*
 * Lets the system run without a window by putting free functions of this file into the slots of a
 * CallBacks relay. installConsoleCallBacks stores the answer and then fills the slots group by
 * group; from then on a call from the system ends in a counter, in a line on stderr or in the
 * stored answer. The answer and the counter are shared by the whole process, so installing on a
 * second relay also changes what the first one answers. ConsoleRelay adds ownership: it makes a
 * relay, fills it and only then publishes it in the global `callBacks`.
 */
#include "ConsoleCallBacks.h"

#include <hookrelay/CallBacks.h>

#include <iostream>
#include <string>

namespace {

// Kept at file level because the handlers are free functions with no object to read it from;
// installing overwrites this starting value.
Answer currentAnswer = Answer::cancel;
// Counts calls, not distinct updates: an action that fires three refresh slots adds three.
int refreshCount = 0;

void refreshed() { ++refreshCount; }

void progress(int percent) { std::cerr << "progress: " << percent << "%\n"; }

void showProgressWindow() { std::cerr << "calculation started\n"; }
void hideProgressWindow() { std::cerr << "calculation done\n"; }

// Returns 1 for OK and 0 for Cancel, and leaves a trace of the choice, such as "question: TEXT ->
// Cancel".
int question(std::string text)
{
    const bool ok = currentAnswer == Answer::ok;
    std::cerr << "question: " << text << " -> " << (ok ? "OK" : "Cancel") << '\n';
    return ok ? 1 : 0;
}

// Returns 1 whatever answer was installed, since a warning is only acknowledged.
int warning(std::string text)
{
    std::cerr << "warning: " << text << '\n';
    return 1;
}

// A template, so that the holders need no common base: having the two frame slots by these names
// is enough.
template <typename Holder>
void fillFrameSlots(Holder& h)
{
    h.refreshFrameSlot1 = refreshed;
    h.refreshFrameSlot2 = refreshed;
}

void fillGraphSlots(GraphFrameCallBacks& g)
{
    fillFrameSlots(g);
    g.updateFrameCountSlot1 = refreshed;
    g.updateTrackBarPosSlot1 = refreshed;
    g.updateFrameCountSlot2 = refreshed;
    g.updateTrackBarPosSlot2 = refreshed;
}

} // namespace

int consoleRefreshCount() { return refreshCount; }

ConsoleRelay::ConsoleRelay(Answer answer) : relay_(std::make_unique<CallBacks>())
{
    installConsoleCallBacks(*relay_, answer);
    callBacks = relay_.get();
}

// The body runs before relay_ is deleted, so the global does not point at a dead relay. It is set
// to null and not to an earlier value, so two ConsoleRelay objects must not overlap.
ConsoleRelay::~ConsoleRelay() { callBacks = nullptr; }

void installConsoleCallBacks(CallBacks& relay, Answer answer)
{
    currentAnswer = answer;

    auto& aud = relay.venueEntryCallBacks.audAreaCallBacks;
    aud.updateAudAreaSelSlot1 = refreshed;
    aud.updateAudAreaListSlot = refreshed;
    aud.updateAudAreaSelSlot2 = refreshed;
    aud.updateAudAreaPointSelSlot = refreshed;

    auto& spk = relay.venueEntryCallBacks.speakerCallBacks;
    spk.updateSpkArrayListSelSlot1 = refreshed;
    spk.updateSplayAngleListSlot1 = refreshed;
    spk.updateSpkArrayListSelSlot2 = refreshed;
    spk.updateSpkArrayListSlot = refreshed;
    spk.updateSplayAngleListSlot2 = refreshed;
    spk.updateSpkArrayMechParamsSlot = refreshed;

    auto& pc = relay.patchConfCallBacks;
    auto& ctrl = pc.controllerCallBacks;
    ctrl.updateControllerWinSlot = refreshed;
    ctrl.updateSlidersSlot = refreshed;
    ctrl.updatePSFilterFreqSlot = refreshed;
    ctrl.updatePSFilterQSlot = refreshed;
    ctrl.updatePSFilterGainSlot = refreshed;
    ctrl.updateGainTrimSlot = refreshed;
    pc.patchConnectionCallBacks.updateConnectionWinSlot = refreshed;
    pc.updatePatchConfSelSlot1 = refreshed;
    pc.updatePatchConfSelSlot2 = refreshed;
    pc.showPatchSaveWinSlot = refreshed;

    auto& an = relay.analysisCallBacks;
    an.memoryCallBacks.updateFrameSlot1 = refreshed;
    an.memoryCallBacks.updateFrameSlot2 = refreshed;
    fillFrameSlots(an.sfrGraphCallBacks);
    an.sfrGraphCallBacks.canvasRefreshSlot = refreshed;
    an.sfrGraphCallBacks.drawMarkRectSlot = refreshed;
    fillGraphSlots(an.splGraphCallBacks);
    fillGraphSlots(an.vsplGraphCallBacks);
    fillGraphSlots(an.polarPatternCallBacks);
    fillFrameSlots(an.metoDataCallBacks);
    an.showAnalysisProgressWinSlot = showProgressWindow;
    an.hideAnalysisProgressWinSlot = hideProgressWindow;
    an.progressSlot = progress;

    auto& rig = relay.riggingInfoCallBacks;
    rig.updateFrameSlot1 = refreshed;
    rig.updateFrameSlot2 = refreshed;
    rig.riggingInfoDrawingSlot = refreshed;

    relay.patchDiagramCallBacks.cnavasRefreshSlot = refreshed;

    // The venue view fills its own four slots; until it exists the host stands in.
    auto& view = relay.venueViewCallBacks;
    view.setNeedUpdateSlot = refreshed;
    view.resetViewsSlot = refreshed;
    view.showColorScaleSlot = refreshed;
    view.hideColorScaleSlot = refreshed;

    relay.changeTo2DSlot = refreshed;
    relay.changeTo3DSlot = refreshed;
    relay.showOkCancelMessageSlot = question;
    relay.showWarningMessageSlot = warning;
    relay.refreshMainWinSlot = refreshed;
    relay.refreshStartUpInputFormSlot = refreshed;
}
