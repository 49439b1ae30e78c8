/*
 * Turns the relay's fixed set of raw function-pointer slots into something that can be walked by
 * index. A constexpr table pairs each member path with its kind and an accessor, and one handler
 * per index is generated at compile time. Filling a relay writes those handlers into its slots, so
 * a fired slot runs its own handler, which passes the table index to the current Listener. That
 * listener is one shared pointer for the whole program, not one per relay, so two relays filled
 * from here report to the same object.
 */
#pragma once
// Every slot of the relay by its member path under CallBacks, in member order, and a way to fill
// them all with handlers that tell one listener which slot fired. Hosts that show what the system
// asks of them, and tests that record it, share this one table.

#include <hookrelay/CallBacks.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

namespace relay_slots {

// Selects the pointer type behind an entry's void*: plain for CallBackSlot, progress for
// ProgressSlot, message for MessageSlot. A new kind needs a case in both isFilled and fillOne.
enum class SlotKind { plain, progress, message };

// One row of the table. The row's position is the slot number that handlers report, so inserting
// or moving a row renumbers the ones after it.
struct SlotEntry {
    // The member path under CallBacks, such as "venueViewCallBacks.setNeedUpdateSlot".
    const char* name;
    // Must agree with the declared type of the slot, because the accessor returns void* and the
    // compiler cannot check the later cast against it.
    SlotKind kind;
    // The slot's place in a relay: a CallBackSlot*, ProgressSlot* or MessageSlot* by kind.
    void* (*member)(CallBacks&);
};

// Builds the name and the accessor from the same path, so the two cannot drift apart, and a
// misspelled member fails to compile. The lambda captures nothing, which lets it convert to the
// plain function pointer that SlotEntry stores.
#define RELAY_SLOT(kind, path) SlotEntry{#path, SlotKind::kind, [](CallBacks& c) -> void* { return &c.path; }}

// Numbering starts at 0 with updateAudAreaSelSlot1; progressSlot is 48 and the venue view's slots
// are 53 to 56. A slot added to CallBacks needs a row here too, or fillEvery leaves it untouched
// and no listener hears of it.
inline constexpr SlotEntry table[] = {
    RELAY_SLOT(plain, venueEntryCallBacks.audAreaCallBacks.updateAudAreaSelSlot1),
    RELAY_SLOT(plain, venueEntryCallBacks.audAreaCallBacks.updateAudAreaListSlot),
    RELAY_SLOT(plain, venueEntryCallBacks.audAreaCallBacks.updateAudAreaSelSlot2),
    RELAY_SLOT(plain, venueEntryCallBacks.audAreaCallBacks.updateAudAreaPointSelSlot),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot2),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSlot),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot2),
    RELAY_SLOT(plain, venueEntryCallBacks.speakerCallBacks.updateSpkArrayMechParamsSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updateControllerWinSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updateSlidersSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updatePSFilterFreqSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updatePSFilterQSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updatePSFilterGainSlot),
    RELAY_SLOT(plain, patchConfCallBacks.controllerCallBacks.updateGainTrimSlot),
    RELAY_SLOT(plain, patchConfCallBacks.patchConnectionCallBacks.updateConnectionWinSlot),
    RELAY_SLOT(plain, patchConfCallBacks.updatePatchConfSelSlot1),
    RELAY_SLOT(plain, patchConfCallBacks.updatePatchConfSelSlot2),
    RELAY_SLOT(plain, patchConfCallBacks.showPatchSaveWinSlot),
    RELAY_SLOT(plain, analysisCallBacks.memoryCallBacks.updateFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.memoryCallBacks.updateFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.sfrGraphCallBacks.refreshFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.sfrGraphCallBacks.refreshFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.sfrGraphCallBacks.canvasRefreshSlot),
    RELAY_SLOT(plain, analysisCallBacks.sfrGraphCallBacks.drawMarkRectSlot),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.refreshFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.refreshFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.updateFrameCountSlot1),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.updateTrackBarPosSlot1),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.updateFrameCountSlot2),
    RELAY_SLOT(plain, analysisCallBacks.splGraphCallBacks.updateTrackBarPosSlot2),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.refreshFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.refreshFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.updateFrameCountSlot1),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.updateTrackBarPosSlot1),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.updateFrameCountSlot2),
    RELAY_SLOT(plain, analysisCallBacks.vsplGraphCallBacks.updateTrackBarPosSlot2),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.refreshFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.refreshFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.updateFrameCountSlot1),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.updateTrackBarPosSlot1),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.updateFrameCountSlot2),
    RELAY_SLOT(plain, analysisCallBacks.polarPatternCallBacks.updateTrackBarPosSlot2),
    RELAY_SLOT(plain, analysisCallBacks.metoDataCallBacks.refreshFrameSlot1),
    RELAY_SLOT(plain, analysisCallBacks.metoDataCallBacks.refreshFrameSlot2),
    RELAY_SLOT(plain, analysisCallBacks.showAnalysisProgressWinSlot),
    RELAY_SLOT(plain, analysisCallBacks.hideAnalysisProgressWinSlot),
    RELAY_SLOT(progress, analysisCallBacks.progressSlot),
    RELAY_SLOT(plain, riggingInfoCallBacks.updateFrameSlot1),
    RELAY_SLOT(plain, riggingInfoCallBacks.updateFrameSlot2),
    RELAY_SLOT(plain, riggingInfoCallBacks.riggingInfoDrawingSlot),
    RELAY_SLOT(plain, patchDiagramCallBacks.cnavasRefreshSlot),
    RELAY_SLOT(plain, venueViewCallBacks.setNeedUpdateSlot),
    RELAY_SLOT(plain, venueViewCallBacks.resetViewsSlot),
    RELAY_SLOT(plain, venueViewCallBacks.showColorScaleSlot),
    RELAY_SLOT(plain, venueViewCallBacks.hideColorScaleSlot),
    RELAY_SLOT(plain, changeTo2DSlot),
    RELAY_SLOT(plain, changeTo3DSlot),
    RELAY_SLOT(message, showOkCancelMessageSlot),
    RELAY_SLOT(message, showWarningMessageSlot),
    RELAY_SLOT(plain, refreshMainWinSlot),
    RELAY_SLOT(plain, refreshStartUpInputFormSlot),
};

#undef RELAY_SLOT

// Derived from the table, so the handlers generated in fillEvery follow when rows are added. Valid
// indices run from 0 to slotCount - 1, and the functions taking an index do not check it.
inline constexpr int slotCount = static_cast<int>(std::size(table));

// The four slots the venue view fills itself.
inline bool isVenueViewSlot(int i)
{
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The trailing dot keeps it to members inside that holder.
    return std::string(table[i].name).rfind("venueViewCallBacks.", 0) == 0;
}

// Whether slot i of the relay holds a handler.
inline bool isFilled(CallBacks& relay, int i)
{
    // The accessor gives the address of the slot, not its content, so it is valid for an empty
    // slot as well.
    void* place = table[i].member(relay);
    switch (table[i].kind) {
    case SlotKind::plain:
        return *static_cast<CallBackSlot*>(place) != nullptr;
    case SlotKind::progress:
        return *static_cast<ProgressSlot*>(place) != nullptr;
    case SlotKind::message:
        return *static_cast<MessageSlot*>(place) != nullptr;
    }
    // Reached only if an entry's kind is none of the enumerators handled above.
    return false;
}

// Told of every slot that fires, by its index in the table.
class Listener {
public:
    virtual ~Listener() = default;
    // Receives plain slots directly, and progress slots too unless progressed is overridden.
    virtual void fired(int slot) = 0;
    // By default the percentage is dropped and the report counts as an ordinary firing. Override
    // this to see the value.
    virtual void progressed(int slot, int percent) { (void)percent, fired(slot); }
    // The host's answer to a question or warning: non-zero means OK.
    virtual int asked(int slot, const std::string& text) = 0;
};

namespace detail {

// Slots are bare function pointers with no room for a context argument, so the handlers find their
// target here. Being an inline variable, it is the same object in every source file that includes
// the header. It does not own the listener, which must stay alive until it is replaced or cleared.
inline Listener* listener = nullptr;

// The index is a template argument so that each slot gets a distinct function that knows its own
// number without being passed one.
template <int I>
void plainHandler()
{
    if (listener != nullptr)
        listener->fired(I);
}

template <int I>
void progressHandler(int percent)
{
    if (listener != nullptr)
        listener->progressed(I, percent);
}

template <int I>
int messageHandler(std::string text)
{
    // With no listener the answer is 0, the same as the relay gives for an empty message slot,
    // which callers read as Cancel.
    return listener != nullptr ? listener->asked(I, text) : 0;
}

// Installs the handler for one index, overwriting whatever the slot held. A kept venue view slot
// is skipped before anything is written, so its present handler, or null, survives.
template <int I>
void fillOne(CallBacks& relay, bool keepVenueViewSlots)
{
    if (keepVenueViewSlots && isVenueViewSlot(I))
        return;
    // Each cast below has to restore exactly the pointer type the accessor started from, which is
    // what the entry's kind records.
    void* place = table[I].member(relay);
    switch (table[I].kind) {
    case SlotKind::plain:
        *static_cast<CallBackSlot*>(place) = &plainHandler<I>;
        break;
    case SlotKind::progress:
        *static_cast<ProgressSlot*>(place) = &progressHandler<I>;
        break;
    case SlotKind::message:
        *static_cast<MessageSlot*>(place) = &messageHandler<I>;
        break;
    }
}

// The fold over the comma operator calls fillOne for each index from left to right, so slots are
// filled in table order. The unnamed sequence argument serves only to deduce I.
template <int... I>
void fillAll(CallBacks& relay, bool keepVenueViewSlots, std::integer_sequence<int, I...>)
{
    (fillOne<I>(relay, keepVenueViewSlots), ...);
}

} // namespace detail

// Fills every slot (all but the venue view's four when keepVenueViewSlots) with a handler that
// tells `listener`; one listener at a time, kept until replaced or cleared with null.
inline void fillEvery(CallBacks& relay, Listener* listener, bool keepVenueViewSlots)
{
    // Set before the slots are written, so a handler that fires right after being installed
    // already reports to the new listener.
    detail::listener = listener;
    detail::fillAll(relay, keepVenueViewSlots, std::make_integer_sequence<int, slotCount>{});
}

// Changes the target without touching the slots. Handlers installed earlier stay in place, and
// after null they do nothing, or answer 0 for a message.
inline void setListener(Listener* listener) { detail::listener = listener; }

} // namespace relay_slots
