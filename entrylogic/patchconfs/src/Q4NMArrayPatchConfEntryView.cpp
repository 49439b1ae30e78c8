/*
 * Presenter for Q4NMArrayPatchConf that takes its identity from typeValues and its operations from
 * PatchConfFamilyEntryView.
 */
#include <entrylogic/Q4NMArrayPatchConfEntryView.h>

std::string Q4NMArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NMArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMArrayPatchConfEntryView::create() { return new Q4NMArrayPatchConfEntryView(); }

Q4NMArrayPatchConfEntryView::Q4NMArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMArrayPatchConfEntryView::~Q4NMArrayPatchConfEntryView() = default;

void Q4NMArrayPatchConfEntryView::checkFindSelectedQ4NM()
{
    // Keeps the check and ignores the configuration that the base finds.
    checkFindSelected();
}
