/*
 * Presenter for Q4NCDArrayPatchConf that extends the family behaviour with auto attenuation,
 * handled by base templates instantiated for the speaker array class.
 */
#include <entrylogic/Q4NCDArrayPatchConfEntryView.h>

#include <modelcore/Q4NCDSpeakerArray.h>

std::string Q4NCDArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NCDArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NCDArrayPatchConfEntryView::create() { return new Q4NCDArrayPatchConfEntryView(); }

Q4NCDArrayPatchConfEntryView::Q4NCDArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NCDArrayPatchConfEntryView::~Q4NCDArrayPatchConfEntryView() = default;

void Q4NCDArrayPatchConfEntryView::checkFindSelectedQ4NCD()
{
    // The result is dropped, so callers get the check but no typed pointer.
    checkFindSelected();
}

void Q4NCDArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    setAutoAttenuationOf<Q4NCDSpeakerArray>(on);
}

void Q4NCDArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    // Must name the same class as the setter, or the two would address different model types.
    getAutoAttenuationOf<Q4NCDSpeakerArray>(on);
}
