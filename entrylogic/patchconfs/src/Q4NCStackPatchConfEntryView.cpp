/*
 * Presenter for Q4NCStackPatchConf: typeValues identifies it to the base class and fills the
 * static names, while PatchConfFamilyEntryView does the work.
 */
#include <entrylogic/Q4NCStackPatchConfEntryView.h>

std::string Q4NCStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NCStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCStackPatchConfEntryView::create() { return new Q4NCStackPatchConfEntryView(); }

Q4NCStackPatchConfEntryView::Q4NCStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCStackPatchConfEntryView::~Q4NCStackPatchConfEntryView() = default;

Q4NCStackPatchConf* Q4NCStackPatchConfEntryView::checkFindSelectedQ4NC()
{
    // The cast only changes the static type; checkFindSelected has to guarantee the match.
    return static_cast<Q4NCStackPatchConf*>(checkFindSelected());
}
