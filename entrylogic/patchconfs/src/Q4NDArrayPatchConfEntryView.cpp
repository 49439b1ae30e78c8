/*
 * Presenter for Q4NDArrayPatchConf whose own addition to the family behaviour is auto attenuation,
 * forwarded to base templates for the speaker array class.
 */
#include <entrylogic/Q4NDArrayPatchConfEntryView.h>

#include <modelcore/Q4NDSpeakerArray.h>

std::string Q4NDArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NDArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NDArrayPatchConfEntryView::create() { return new Q4NDArrayPatchConfEntryView(); }

Q4NDArrayPatchConfEntryView::Q4NDArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NDArrayPatchConfEntryView::~Q4NDArrayPatchConfEntryView() = default;

void Q4NDArrayPatchConfEntryView::checkFindSelectedQ4ND()
{
    // Only the check matters here; the configuration found is not returned.
    checkFindSelected();
}

void Q4NDArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    setAutoAttenuationOf<Q4NDSpeakerArray>(on);
}

void Q4NDArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    // Fills the caller's variable, reading from the class that the setter writes to.
    getAutoAttenuationOf<Q4NDSpeakerArray>(on);
}
