#pragma once
// The refusals of the controller window's edits, shared by its presenter and its tests.

class Channel;
class PSFilter;

namespace controller_guards {

// The wording of the refusals: each edit keeps the one the host has always shown for it (the wide
// forms keep the blanks of an old line break, the delay edits spell "Attempting").
enum class Wording { plain, wide, delay };

// The channel of the selected controller of the venue's selected configuration; throws UserInputE
// (detail, user text) for a missing configuration, a missing controller, a channel outside 0 to 5.
Channel& channel(Wording wording, int channel);
// The same in plain wording, then the parametric filter; a filter outside 0 to 4 is refused.
PSFilter& filter(int channel, int filter);

} // namespace controller_guards
