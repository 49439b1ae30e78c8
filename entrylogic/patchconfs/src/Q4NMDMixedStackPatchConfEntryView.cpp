/*
 * Presenter for Q4NMDMixedStackPatchConf that adds auto attenuation and the NMD delay to the
 * family behaviour through base templates.
 */
#include <entrylogic/Q4NMDMixedStackPatchConfEntryView.h>

#include <modelcore/Q4NMDMixedStack.h>

std::string Q4NMDMixedStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NMDMixedStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMDMixedStackPatchConfEntryView::create() { return new Q4NMDMixedStackPatchConfEntryView(); }

Q4NMDMixedStackPatchConfEntryView::Q4NMDMixedStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMDMixedStackPatchConfEntryView::~Q4NMDMixedStackPatchConfEntryView() = default;

Q4NMDMixedStackPatchConf* Q4NMDMixedStackPatchConfEntryView::checkFindSelectedQ4NMDMixed()
{
    // Unchecked downcast: its correctness depends on what checkFindSelected accepts.
    return static_cast<Q4NMDMixedStackPatchConf*>(checkFindSelected());
}

void Q4NMDMixedStackPatchConfEntryView::setAutoAttenuation(bool on)
{
    // Instantiated for the stack, while the delay calls use the stack's patch configuration.
    setAutoAttenuationOf<Q4NMDMixedStack>(on);
}

void Q4NMDMixedStackPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NMDMixedStack>(on);
}

void Q4NMDMixedStackPatchConfEntryView::setNMDDelay(double delay)
{
    // Passes the delay through unaltered, so any limits have to be applied further down.
    setNMDDelayOf<Q4NMDMixedStackPatchConf>(delay);
}

void Q4NMDMixedStackPatchConfEntryView::getNMDDelay(double& delay)
{
    getNMDDelayOf<Q4NMDMixedStackPatchConf>(delay);
}
