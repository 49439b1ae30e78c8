#include "PatchConfViewRegistrations.h"

#include <entrylogic/Q4NArrayPatchConfEntryView.h>
#include <entrylogic/Q4NBArrayPatchConfEntryView.h>
#include <entrylogic/Q4NBDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NBStackPatchConfEntryView.h>
#include <entrylogic/Q4NCArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NCDMixedStackPatchConfEntryView.h>
#include <entrylogic/Q4NCDStackPatchConfEntryView.h>
#include <entrylogic/Q4NCStackPatchConfEntryView.h>
#include <entrylogic/Q4NDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDMixedArrayPatchConfEntryView.h>
#include <entrylogic/Q4NMDMixedStackPatchConfEntryView.h>
#include <entrylogic/Q4NMDStackPatchConfEntryView.h>
#include <entrylogic/Q4NMStackPatchConfEntryView.h>
#include <entrylogic/Q4NStackPatchConfEntryView.h>

// The presenters of PatchConfEntryViews::PatchConfViewsFactory, in registration order; a new type adds
// its row.
std::vector<PatchConfViewRegistration> patchConfViewRegistrations()
{
    return {
        {Q4NArrayPatchConfEntryView::getViewTarget(), &Q4NArrayPatchConfEntryView::create},
        {Q4NCArrayPatchConfEntryView::getViewTarget(), &Q4NCArrayPatchConfEntryView::create},
        {Q4NMArrayPatchConfEntryView::getViewTarget(), &Q4NMArrayPatchConfEntryView::create},
        {Q4NDArrayPatchConfEntryView::getViewTarget(), &Q4NDArrayPatchConfEntryView::create},
        {Q4NMDArrayPatchConfEntryView::getViewTarget(), &Q4NMDArrayPatchConfEntryView::create},
        {Q4NMDMixedArrayPatchConfEntryView::getViewTarget(), &Q4NMDMixedArrayPatchConfEntryView::create},
        {Q4NDMixedArrayPatchConfEntryView::getViewTarget(), &Q4NDMixedArrayPatchConfEntryView::create},
        {Q4NCDArrayPatchConfEntryView::getViewTarget(), &Q4NCDArrayPatchConfEntryView::create},
        {Q4NCDMixedArrayPatchConfEntryView::getViewTarget(), &Q4NCDMixedArrayPatchConfEntryView::create},
        {Q4NStackPatchConfEntryView::getViewTarget(), &Q4NStackPatchConfEntryView::create},
        {Q4NMStackPatchConfEntryView::getViewTarget(), &Q4NMStackPatchConfEntryView::create},
        {Q4NCStackPatchConfEntryView::getViewTarget(), &Q4NCStackPatchConfEntryView::create},
        {Q4NMDStackPatchConfEntryView::getViewTarget(), &Q4NMDStackPatchConfEntryView::create},
        {Q4NMDMixedStackPatchConfEntryView::getViewTarget(), &Q4NMDMixedStackPatchConfEntryView::create},
        {Q4NBArrayPatchConfEntryView::getViewTarget(), &Q4NBArrayPatchConfEntryView::create},
        {Q4NBDMixedArrayPatchConfEntryView::getViewTarget(), &Q4NBDMixedArrayPatchConfEntryView::create},
        {Q4NCDStackPatchConfEntryView::getViewTarget(), &Q4NCDStackPatchConfEntryView::create},
        {Q4NCDMixedStackPatchConfEntryView::getViewTarget(), &Q4NCDMixedStackPatchConfEntryView::create},
        {Q4NBStackPatchConfEntryView::getViewTarget(), &Q4NBStackPatchConfEntryView::create},
    };
}
