/*
 * Presenter for Q4NCDMixedArrayPatchConf that adds auto attenuation, delay tracking and the
 * alternative controller configuration, each forwarded to a base template with the model class
 * filled in.
 */
#include <entrylogic/Q4NCDMixedArrayPatchConfEntryView.h>

#include <modelcore/Q4NCDMixedSpeakerArray.h>

std::string Q4NCDMixedArrayPatchConfEntryView::classType = typeValues.className;
// Holds "Q4NCDMixedArrayPatchConf", the configuration class name under which the host looks this
// presenter up.
std::string Q4NCDMixedArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCDMixedArrayPatchConfEntryView::create() { return new Q4NCDMixedArrayPatchConfEntryView(); }

Q4NCDMixedArrayPatchConfEntryView::Q4NCDMixedArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCDMixedArrayPatchConfEntryView::~Q4NCDMixedArrayPatchConfEntryView() = default;

void Q4NCDMixedArrayPatchConfEntryView::checkFindSelectedQ4NCDMixed()
{
    // Runs the base check and discards what it finds.
    checkFindSelected();
}

void Q4NCDMixedArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    // The template argument is the speaker array here, but the patch configuration for the delay
    // and controller settings.
    setAutoAttenuationOf<Q4NCDMixedSpeakerArray>(on);
}

void Q4NCDMixedArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NCDMixedSpeakerArray>(on);
}

void Q4NCDMixedArrayPatchConfEntryView::setDelayTracking(bool on)
{
    setDelayTrackingOf<Q4NCDMixedArrayPatchConf>(on);
}

void Q4NCDMixedArrayPatchConfEntryView::getDelayTracking(bool& on)
{
    getDelayTrackingOf<Q4NCDMixedArrayPatchConf>(on);
}

void Q4NCDMixedArrayPatchConfEntryView::useAltControllerConfig(bool use)
{
    useAltControllerConfigOf<Q4NCDMixedArrayPatchConf>(use);
}

void Q4NCDMixedArrayPatchConfEntryView::usingAltControllerConfig(bool& use)
{
    // Despite its name this is a query: the current setting is written into the caller's variable.
    usingAltControllerConfigOf<Q4NCDMixedArrayPatchConf>(use);
}
