/*
 * Presenter for Q4NMDStackPatchConf, with the operations inherited from PatchConfFamilyEntryView
 * and typeValues giving both the base and the static names their identity.
 */
#include <entrylogic/Q4NMDStackPatchConfEntryView.h>

std::string Q4NMDStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NMDStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMDStackPatchConfEntryView::create() { return new Q4NMDStackPatchConfEntryView(); }

Q4NMDStackPatchConfEntryView::Q4NMDStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMDStackPatchConfEntryView::~Q4NMDStackPatchConfEntryView() = default;

Q4NMDStackPatchConf* Q4NMDStackPatchConfEntryView::checkFindSelectedQ4NMD()
{
    // Gives callers the concrete type; the cast itself verifies nothing at run time.
    return static_cast<Q4NMDStackPatchConf*>(checkFindSelected());
}
