#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/RiggingInfoPresenters.h>

// The rigging-information presenters that RiggingInfoEntryViews::RiggingInfoViewsFactory files, in the order
// of the list of group types.
std::vector<RiggingInfoRegistration> riggingInfoRegistrations()
{
    std::vector<RiggingInfoRegistration> rows;
    forEachRiggingPresenter([&]<class P>() { rows.push_back({P::getViewTarget(), &P::create}); });
    return rows;
}
