#pragma once
// What the analysis presenters share: the venue's analyses as they are now (looked up on every call,
// since a new project replaces them), the host's question and the list padding.

#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/SplDistributions.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <string>
#include <vector>

namespace analysis_access {

inline SplDistributions& spl() { return *venue->splDistributions; }

inline AnalysisCallBacks& analysisSlots() { return callBacks->analysisCallBacks; }

// The selected speaker group; null when none is.
inline SpeakerGroup* selectedGroup()
{
    if (venue == nullptr || venue->speakers == nullptr)
        return nullptr;
    return venue->speakers->at(venue->speakers->getSelectedIndex());
}

inline SpeakerGroup& requireSelectedGroup()
{
    SpeakerGroup* g = selectedGroup();
    if (g == nullptr)
        throw UserInputE("", "No speaker array is selected.");
    return *g;
}

// The host's OK/Cancel on "lead" and the common ending; true for OK.
inline bool askToContinue(const std::string& lead)
{
    return callBacks->showOkCancelMessage(lead + "\n\n" + "Do you want to continue?") != 0;
}

// One flag per member of a list of `count`: what the host did not send counts as false, what it
// sent beyond the list is dropped.
inline std::vector<bool> flagsFor(std::vector<bool> flags, int count)
{
    flags.resize(static_cast<std::size_t>(count < 0 ? 0 : count), false);
    return flags;
}

inline bool isSlot(int slot) { return slot >= 0 && slot < 4; }

} // namespace analysis_access
