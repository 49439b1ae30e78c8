/*
 * Fills the static names from the constexpr row typeValues, hands that row to the base
 * constructor, and forwards the typed selection check to checkFindSelected(), dropping its result.
 */
#include <entrylogic/Q4NArrayPatchConfEntryView.h>

std::string Q4NArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NArrayPatchConfEntryView::create() { return new Q4NArrayPatchConfEntryView(); }

Q4NArrayPatchConfEntryView::Q4NArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NArrayPatchConfEntryView::~Q4NArrayPatchConfEntryView() = default;

void Q4NArrayPatchConfEntryView::checkFindSelectedQ4N()
{
    checkFindSelected();
}
