/*
 * Presenter for Q4NCDMixedStackPatchConf that forwards auto attenuation, delay tracking and the
 * alternative controller configuration to base templates, choosing for each the model class it
 * applies to.
 */
#include <entrylogic/Q4NCDMixedStackPatchConfEntryView.h>

#include <modelcore/Q4NCDMixedStack.h>

std::string Q4NCDMixedStackPatchConfEntryView::classType = typeValues.className;
std::string Q4NCDMixedStackPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCDMixedStackPatchConfEntryView::create() { return new Q4NCDMixedStackPatchConfEntryView(); }

Q4NCDMixedStackPatchConfEntryView::Q4NCDMixedStackPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCDMixedStackPatchConfEntryView::~Q4NCDMixedStackPatchConfEntryView() = default;

Q4NCDMixedStackPatchConf* Q4NCDMixedStackPatchConfEntryView::checkFindSelectedQ4NCDMixed()
{
    // No run-time check happens in this cast, so the pointer is valid only if the selection is a
    // Q4NCDMixedStackPatchConf.
    return static_cast<Q4NCDMixedStackPatchConf*>(checkFindSelected());
}

void Q4NCDMixedStackPatchConfEntryView::setAutoAttenuation(bool on)
{
    // Names the stack, the model's group class, whereas the settings below name the stack's patch
    // configuration.
    setAutoAttenuationOf<Q4NCDMixedStack>(on);
}

void Q4NCDMixedStackPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NCDMixedStack>(on);
}

void Q4NCDMixedStackPatchConfEntryView::setDelayTracking(bool on)
{
    setDelayTrackingOf<Q4NCDMixedStackPatchConf>(on);
}

void Q4NCDMixedStackPatchConfEntryView::getDelayTracking(bool& on)
{
    getDelayTrackingOf<Q4NCDMixedStackPatchConf>(on);
}

void Q4NCDMixedStackPatchConfEntryView::useAltControllerConfig(bool use)
{
    useAltControllerConfigOf<Q4NCDMixedStackPatchConf>(use);
}

void Q4NCDMixedStackPatchConfEntryView::usingAltControllerConfig(bool& used)
{
    // Reports through the reference; the class has to match the one useAltControllerConfig names.
    usingAltControllerConfigOf<Q4NCDMixedStackPatchConf>(used);
}
