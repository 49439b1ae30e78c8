#include "EntryRegistrations.h"

#include <entrylogic/Q4NArrayEntryView.h>
#include <entrylogic/Q4NBArrayEntryView.h>
#include <entrylogic/Q4NBDMixedArrayEntryView.h>
#include <entrylogic/Q4NBStackEntryView.h>
#include <entrylogic/Q4NCArrayEntryView.h>
#include <entrylogic/Q4NCDArrayEntryView.h>
#include <entrylogic/Q4NCDMixedArrayEntryView.h>
#include <entrylogic/Q4NCDMixedStackEntryView.h>
#include <entrylogic/Q4NCDStackEntryView.h>
#include <entrylogic/Q4NCStackEntryView.h>
#include <entrylogic/Q4NDArrayEntryView.h>
#include <entrylogic/Q4NDMixedArrayEntryView.h>
#include <entrylogic/Q4NMArrayEntryView.h>
#include <entrylogic/Q4NMDArrayEntryView.h>
#include <entrylogic/Q4NMDMixedArrayEntryView.h>
#include <entrylogic/Q4NMDMixedStackEntryView.h>
#include <entrylogic/Q4NMDStackEntryView.h>
#include <entrylogic/Q4NMStackEntryView.h>
#include <entrylogic/Q4NStackEntryView.h>

// The presenters of SpeakerEntryViews::SpkViewsFactory, in registration order; a new type adds its row.
std::vector<EntryRegistration<SpeakerEntryViewBase*>> speakerEntryRegistrations()
{
    return {
        {Q4NArrayEntryView::getViewTarget(), &Q4NArrayEntryView::create},
        {Q4NCArrayEntryView::getViewTarget(), &Q4NCArrayEntryView::create},
        {Q4NMArrayEntryView::getViewTarget(), &Q4NMArrayEntryView::create},
        {Q4NDArrayEntryView::getViewTarget(), &Q4NDArrayEntryView::create},
        {Q4NMDArrayEntryView::getViewTarget(), &Q4NMDArrayEntryView::create},
        {Q4NMDMixedArrayEntryView::getViewTarget(), &Q4NMDMixedArrayEntryView::create},
        {Q4NDMixedArrayEntryView::getViewTarget(), &Q4NDMixedArrayEntryView::create},
        {Q4NCDArrayEntryView::getViewTarget(), &Q4NCDArrayEntryView::create},
        {Q4NCDMixedArrayEntryView::getViewTarget(), &Q4NCDMixedArrayEntryView::create},
        {Q4NStackEntryView::getViewTarget(), &Q4NStackEntryView::create},
        {Q4NMStackEntryView::getViewTarget(), &Q4NMStackEntryView::create},
        {Q4NCStackEntryView::getViewTarget(), &Q4NCStackEntryView::create},
        {Q4NMDStackEntryView::getViewTarget(), &Q4NMDStackEntryView::create},
        {Q4NMDMixedStackEntryView::getViewTarget(), &Q4NMDMixedStackEntryView::create},
        {Q4NBArrayEntryView::getViewTarget(), &Q4NBArrayEntryView::create},
        {Q4NBDMixedArrayEntryView::getViewTarget(), &Q4NBDMixedArrayEntryView::create},
        {Q4NCDStackEntryView::getViewTarget(), &Q4NCDStackEntryView::create},
        {Q4NCDMixedStackEntryView::getViewTarget(), &Q4NCDMixedStackEntryView::create},
        {Q4NBStackEntryView::getViewTarget(), &Q4NBStackEntryView::create},
    };
}
