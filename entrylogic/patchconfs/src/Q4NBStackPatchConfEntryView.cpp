/*
 * Presenter for Q4NBStackPatchConf, built on PatchConfFamilyEntryView, which receives the same
 * typeValues that the static class and target names are read from.
 */
#include <entrylogic/Q4NBStackPatchConfEntryView.h>

std::string Q4NBStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NBStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NBStackPatchConfEntryView::create() { return new Q4NBStackPatchConfEntryView(); }

Q4NBStackPatchConfEntryView::Q4NBStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NBStackPatchConfEntryView::~Q4NBStackPatchConfEntryView() = default;

Q4NBStackPatchConf* Q4NBStackPatchConfEntryView::checkFindSelectedQ4NB()
{
    // Narrows the base's result without a run-time check, so checkFindSelected must have found
    // this class.
    return static_cast<Q4NBStackPatchConf*>(checkFindSelected());
}
