/*
 * Presenter for Q4NMDMixedArrayPatchConf that adds auto attenuation and the NMD delay, each
 * forwarded to a base template for the model class concerned.
 */
#include <entrylogic/Q4NMDMixedArrayPatchConfEntryView.h>

#include <modelcore/Q4NMDMixedSpeakerArray.h>

std::string Q4NMDMixedArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NMDMixedArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMDMixedArrayPatchConfEntryView::create() { return new Q4NMDMixedArrayPatchConfEntryView(); }

Q4NMDMixedArrayPatchConfEntryView::Q4NMDMixedArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMDMixedArrayPatchConfEntryView::~Q4NMDMixedArrayPatchConfEntryView() = default;

void Q4NMDMixedArrayPatchConfEntryView::checkFindSelectedQ4NMDMixed()
{
    // Performs the base check and drops its result.
    checkFindSelected();
}

void Q4NMDMixedArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    // Attenuation goes by the speaker array class, the NMD delay below by the patch configuration
    // class.
    setAutoAttenuationOf<Q4NMDMixedSpeakerArray>(on);
}

void Q4NMDMixedArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    getAutoAttenuationOf<Q4NMDMixedSpeakerArray>(on);
}

void Q4NMDMixedArrayPatchConfEntryView::setNMDDelay(double delay)
{
    // The value is handed on as given; no range check or conversion takes place at this level.
    setNMDDelayOf<Q4NMDMixedArrayPatchConf>(delay);
}

void Q4NMDMixedArrayPatchConfEntryView::getNMDDelay(double& delay)
{
    getNMDDelayOf<Q4NMDMixedArrayPatchConf>(delay);
}
