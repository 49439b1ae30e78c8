/*
 * Gives the host the entry view that fits the class of the selected patch configuration. The
 * factory registers a creator for each served class, and the view list is filled from it at
 * construction. The host asks getSelectedType for the class name and passes it to
 * getSpecializedView.
 */
#include "PatchConfViewRegistrations.h"

#include <entrylogic/PatchConfEntryViews.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

// Built before every global of the system, as the other member presenters: they use none of them.

PatchConfEntryViewBase::PatchConfEntryViewBase() = default;
PatchConfEntryViewBase::~PatchConfEntryViewBase() = default;

PatchConfEntryViews::PatchConfViewsFactory::PatchConfViewsFactory()
{
    for (const PatchConfViewRegistration& r : patchConfViewRegistrations())
        registerClass(r.servedClass, r.creator);
}

PatchConfEntryViews::PatchConfEntryViews() { patchConfViews.fill(patchConfViewsFactory); }

PatchConfEntryViews::~PatchConfEntryViews() = default;

void PatchConfEntryViews::getSelectedType(std::string& type)
{
    // A missing venue, list or selection gives an empty type, not an error.
    PatchConf* current = venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
    type = current != nullptr ? current->getClassType() : std::string();
}

void PatchConfEntryViews::getSpecializedView(std::string type, PatchConfEntryViewBase*& view)
{
    view = patchConfViews[type];
}
