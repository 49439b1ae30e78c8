/*
 * Presenter for Q4NCDStackPatchConf that adds auto attenuation to the family behaviour, through
 * base templates instantiated for the Q4NCDStack group class.
 */
#include <entrylogic/Q4NCDStackPatchConfEntryView.h>

#include <modelcore/Q4NCDStack.h>

std::string Q4NCDStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NCDStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCDStackPatchConfEntryView::create() { return new Q4NCDStackPatchConfEntryView(); }

Q4NCDStackPatchConfEntryView::Q4NCDStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCDStackPatchConfEntryView::~Q4NCDStackPatchConfEntryView() = default;

Q4NCDStackPatchConf* Q4NCDStackPatchConfEntryView::checkFindSelectedQ4NCD()
{
    // The downcast is unchecked and relies on checkFindSelected having found this configuration
    // class.
    return static_cast<Q4NCDStackPatchConf*>(checkFindSelected());
}

void Q4NCDStackPatchConfEntryView::setAutoAttenuation(bool on)
{
    // The argument is the stack itself, not its patch configuration, which is why Q4NCDStack.h is
    // included.
    setAutoAttenuationOf<Q4NCDStack>(on);
}

void Q4NCDStackPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NCDStack>(on);
}
