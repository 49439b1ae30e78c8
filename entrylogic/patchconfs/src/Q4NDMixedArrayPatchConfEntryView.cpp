/*
 * Presenter for Q4NDMixedArrayPatchConf that adds auto attenuation and delay tracking by
 * instantiating the family's base templates with the matching model classes.
 */
#include <entrylogic/Q4NDMixedArrayPatchConfEntryView.h>

#include <modelcore/Q4NDMixedSpeakerArray.h>

std::string Q4NDMixedArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NDMixedArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NDMixedArrayPatchConfEntryView::create() { return new Q4NDMixedArrayPatchConfEntryView(); }

Q4NDMixedArrayPatchConfEntryView::Q4NDMixedArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NDMixedArrayPatchConfEntryView::~Q4NDMixedArrayPatchConfEntryView() = default;

void Q4NDMixedArrayPatchConfEntryView::checkFindSelectedQ4NDMixed()
{
    // Callers get the base check without a typed pointer, as the result is discarded.
    checkFindSelected();
}

void Q4NDMixedArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    // Here the model class is the speaker array; swapping it with the configuration class used for
    // delay tracking would select another instantiation.
    setAutoAttenuationOf<Q4NDMixedSpeakerArray>(on);
}

void Q4NDMixedArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NDMixedSpeakerArray>(on);
}

void Q4NDMixedArrayPatchConfEntryView::setDelayTracking(bool on)
{
    setDelayTrackingOf<Q4NDMixedArrayPatchConf>(on);
}

void Q4NDMixedArrayPatchConfEntryView::getDelayTracking(bool& on)
{
    getDelayTrackingOf<Q4NDMixedArrayPatchConf>(on);
}
