/*
 * Presenter for Q4NBArrayPatchConf: PatchConfFamilyEntryView supplies the shared behaviour, and
 * typeValues feeds both its constructor and the static names.
 */
#include <entrylogic/Q4NBArrayPatchConfEntryView.h>

std::string Q4NBArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NBArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NBArrayPatchConfEntryView::create() { return new Q4NBArrayPatchConfEntryView(); }

Q4NBArrayPatchConfEntryView::Q4NBArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NBArrayPatchConfEntryView::~Q4NBArrayPatchConfEntryView() = default;

Q4NBArrayPatchConf* Q4NBArrayPatchConfEntryView::checkFindSelectedQ4NB()
{
    // static_cast makes no run-time check, so the result's type rests on checkFindSelected.
    return static_cast<Q4NBArrayPatchConf*>(checkFindSelected());
}
