#include "PatchConfViewRegistrations.h"

#include <entrylogic/PatchConfPresenters.h>

// The presenters of PatchConfEntryViews::PatchConfViewsFactory, in the order of the list of group types.
std::vector<PatchConfViewRegistration> patchConfViewRegistrations()
{
    std::vector<PatchConfViewRegistration> rows;
    forEachPatchConfPresenter([&]<class P>() { rows.push_back({P::getViewTarget(), &P::create}); });
    return rows;
}
