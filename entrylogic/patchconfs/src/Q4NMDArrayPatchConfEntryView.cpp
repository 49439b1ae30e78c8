/*
 * Presenter for Q4NMDArrayPatchConf that adds auto attenuation to the family behaviour, with the
 * speaker array as the class its base templates work on.
 */
#include <entrylogic/Q4NMDArrayPatchConfEntryView.h>

#include <modelcore/Q4NMDSpeakerArray.h>

std::string Q4NMDArrayPatchConfEntryView::classType = typeValues.className;
std::string Q4NMDArrayPatchConfEntryView::viewTarget = typeValues.servedClass;

PatchConfEntryViewBase* Q4NMDArrayPatchConfEntryView::create() { return new Q4NMDArrayPatchConfEntryView(); }

Q4NMDArrayPatchConfEntryView::Q4NMDArrayPatchConfEntryView() : PatchConfFamilyEntryView(typeValues) {}

Q4NMDArrayPatchConfEntryView::~Q4NMDArrayPatchConfEntryView() = default;

void Q4NMDArrayPatchConfEntryView::checkFindSelectedQ4NMD()
{
    // Nothing is returned, so this serves as a check and not as a lookup.
    checkFindSelected();
}

void Q4NMDArrayPatchConfEntryView::setAutoAttenuation(bool on)
{
    setAutoAttenuationOf<Q4NMDSpeakerArray>(on);
}

void Q4NMDArrayPatchConfEntryView::getAutoAttenuation(bool& on)
{
    // Shares its template argument with the setter, so both reach the same model type.
    getAutoAttenuationOf<Q4NMDSpeakerArray>(on);
}
