/*
 * Keeps a set of rigging info views, made from the classes that riggingInfoRegistrations() lists,
 * and hands one out by its type name.
 */
#include <entrylogic/RiggingInfoEntryViews.h>

RiggingInfoEntryViews::RiggingInfoViewsFactory::RiggingInfoViewsFactory()
{
    for (const RiggingInfoRegistration& r : riggingInfoRegistrations())
        registerClass(r.className, r.creator);
}

RiggingInfoEntryViews::RiggingInfoEntryViews() { views.fill(riggingInfoViewsFactory); }

RiggingInfoEntryViews::~RiggingInfoEntryViews() = default;

void RiggingInfoEntryViews::getSpecializedView(std::string type, RiggingInfoEntryViewBase*& view)
{
    view = views[type];
}
