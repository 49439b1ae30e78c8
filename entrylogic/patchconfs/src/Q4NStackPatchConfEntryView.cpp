/*
 * Presenter for Q4NStackPatchConf that identifies itself through typeValues and leaves the shared
 * operations to PatchConfFamilyEntryView.
 */
#include <entrylogic/Q4NStackPatchConfEntryView.h>

std::string Q4NStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NStackPatchConfEntryView::create() { return new Q4NStackPatchConfEntryView(); }

Q4NStackPatchConfEntryView::Q4NStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NStackPatchConfEntryView::~Q4NStackPatchConfEntryView() = default;

Q4NStackPatchConf* Q4NStackPatchConfEntryView::checkFindSelectedQ4N()
{
    // The base returns a more general type; this narrowing is not verified at run time.
    return static_cast<Q4NStackPatchConf*>(checkFindSelected());
}
