/*
 * Presenter for Q4NCArrayPatchConf: its identity comes from typeValues, its operations from
 * PatchConfFamilyEntryView.
 */
#include <entrylogic/Q4NCArrayPatchConfEntryView.h>

std::string Q4NCArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NCArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCArrayPatchConfEntryView::create() { return new Q4NCArrayPatchConfEntryView(); }

Q4NCArrayPatchConfEntryView::Q4NCArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCArrayPatchConfEntryView::~Q4NCArrayPatchConfEntryView() = default;

void Q4NCArrayPatchConfEntryView::checkFindSelectedQ4NC()
{
    // Called for its check alone; the configuration it finds is not passed on to the caller.
    checkFindSelected();
}
