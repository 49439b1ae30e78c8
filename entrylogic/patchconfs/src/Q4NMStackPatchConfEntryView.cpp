/*
 * Presenter for Q4NMStackPatchConf: a thin class over PatchConfFamilyEntryView, told which
 * configuration it serves by the typeValues passed to the constructor.
 */
#include <entrylogic/Q4NMStackPatchConfEntryView.h>

std::string Q4NMStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NMStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMStackPatchConfEntryView::create() { return new Q4NMStackPatchConfEntryView(); }

Q4NMStackPatchConfEntryView::Q4NMStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMStackPatchConfEntryView::~Q4NMStackPatchConfEntryView() = default;

Q4NMStackPatchConf* Q4NMStackPatchConfEntryView::checkFindSelectedQ4NM()
{
    // checkFindSelected must ensure the class, since static_cast does not test it.
    return static_cast<Q4NMStackPatchConf*>(checkFindSelected());
}
