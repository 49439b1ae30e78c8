/*
 * Presenter for Q4NBDMixedArrayPatchConf that adds auto attenuation and delay tracking to the
 * family behaviour by naming the model class each base template works on.
 */
#include <entrylogic/Q4NBDMixedArrayPatchConfEntryView.h>

#include <modelcore/Q4NBDMixedSpeakerArray.h>

std::string Q4NBDMixedArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NBDMixedArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NBDMixedArrayPatchConfEntryView::create() { return new Q4NBDMixedArrayPatchConfEntryView(); }

Q4NBDMixedArrayPatchConfEntryView::Q4NBDMixedArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NBDMixedArrayPatchConfEntryView::~Q4NBDMixedArrayPatchConfEntryView() = default;

Q4NBDMixedArrayPatchConf* Q4NBDMixedArrayPatchConfEntryView::checkFindSelectedQ4NBDMixed()
{
    // The cast is unchecked at run time; the selected object must already be a
    // Q4NBDMixedArrayPatchConf.
    return static_cast<Q4NBDMixedArrayPatchConf*>(checkFindSelected());
}

void Q4NBDMixedArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    // Attenuation is bound to the speaker array class, unlike delay tracking below, which is bound
    // to the configuration class.
    setAutoAttenuationOf<Q4NBDMixedSpeakerArray>(on);
}

void Q4NBDMixedArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NBDMixedSpeakerArray>(on);
}

void Q4NBDMixedArrayPatchConfEntryView::setDelayTracking(bool on)
{
    setDelayTrackingOf<Q4NBDMixedArrayPatchConf>(on);
}

void Q4NBDMixedArrayPatchConfEntryView::getDelayTracking(bool& on)
{
    // The answer comes back through the reference, from the same class the setter names.
    getDelayTrackingOf<Q4NBDMixedArrayPatchConf>(on);
}
