#include "EntryRegistrations.h"

#include <entrylogic/SpeakerEntryPresenters.h>

// The presenters of SpeakerEntryViews::SpkViewsFactory, in the order of the list of group types.
std::vector<EntryRegistration<SpeakerEntryViewBase*>> speakerEntryRegistrations()
{
    std::vector<EntryRegistration<SpeakerEntryViewBase*>> rows;
    forEachSpeakerEntryPresenter([&]<class P>() { rows.push_back({P::getViewTarget(), &P::create}); });
    return rows;
}
