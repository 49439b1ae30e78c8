#include <entrylogic/RiggingInfoEntryViews.h>
#include <entrylogic/RiggingInfoPresenters.h>

// The rigging-information presenters that RiggingInfoEntryViews::RiggingInfoViewsFactory files, in its
// order: the flown arrays, the first ground stacks, the Q4NB arrays, the last stacks; a new type adds its row.
std::vector<RiggingInfoRegistration> riggingInfoRegistrations()
{
    return {
        {Q4NArrayRiggingInfoEntryView::getViewTarget(), &Q4NArrayRiggingInfoEntryView::create},
        {Q4NCArrayRiggingInfoEntryView::getViewTarget(), &Q4NCArrayRiggingInfoEntryView::create},
        {Q4NMArrayRiggingInfoEntryView::getViewTarget(), &Q4NMArrayRiggingInfoEntryView::create},
        {Q4NDArrayRiggingInfoEntryView::getViewTarget(), &Q4NDArrayRiggingInfoEntryView::create},
        {Q4NMDArrayRiggingInfoEntryView::getViewTarget(), &Q4NMDArrayRiggingInfoEntryView::create},
        {Q4NMDMixedArrayRiggingInfoEntryView::getViewTarget(), &Q4NMDMixedArrayRiggingInfoEntryView::create},
        {Q4NDMixedArrayRiggingInfoEntryView::getViewTarget(), &Q4NDMixedArrayRiggingInfoEntryView::create},
        {Q4NCDArrayRiggingInfoEntryView::getViewTarget(), &Q4NCDArrayRiggingInfoEntryView::create},
        {Q4NCDMixedArrayRiggingInfoEntryView::getViewTarget(), &Q4NCDMixedArrayRiggingInfoEntryView::create},
        {Q4NStackRiggingInfoEntryView::getViewTarget(), &Q4NStackRiggingInfoEntryView::create},
        {Q4NMStackRiggingInfoEntryView::getViewTarget(), &Q4NMStackRiggingInfoEntryView::create},
        {Q4NCStackRiggingInfoEntryView::getViewTarget(), &Q4NCStackRiggingInfoEntryView::create},
        {Q4NMDStackRiggingInfoEntryView::getViewTarget(), &Q4NMDStackRiggingInfoEntryView::create},
        {Q4NMDMixedStackRiggingInfoEntryView::getViewTarget(), &Q4NMDMixedStackRiggingInfoEntryView::create},
        {Q4NBArrayRiggingInfoEntryView::getViewTarget(), &Q4NBArrayRiggingInfoEntryView::create},
        {Q4NBDMixedArrayRiggingInfoEntryView::getViewTarget(), &Q4NBDMixedArrayRiggingInfoEntryView::create},
        {Q4NCDStackRiggingInfoEntryView::getViewTarget(), &Q4NCDStackRiggingInfoEntryView::create},
        {Q4NCDMixedStackRiggingInfoEntryView::getViewTarget(), &Q4NCDMixedStackRiggingInfoEntryView::create},
        {Q4NBStackRiggingInfoEntryView::getViewTarget(), &Q4NBStackRiggingInfoEntryView::create},
    };
}
