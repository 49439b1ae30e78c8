#include "SceneStore.h"

#include <modelcore/DownFillSpeakerArray.h>

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/Cabinet.h>
#include <modelcore/DownFillArray.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/GInterface.h>

template <class Base>
void DownFillSpeakerArray<Base>::setAutoAttenuation(bool on)
{
    autoAttenuation = on;
    downfill::applyAttenuation(this->cabinets, on);
}

template <class Base>
int DownFillSpeakerArray<Base>::topCabinetSplayIndex() const
{
    return downfill::topCabinetIndex;
}

template <class Base>
void DownFillSpeakerArray<Base>::initDone(bool newPatchConf)
{
    Base::initDone(newPatchConf);
    if (this->cabinets.empty())
        return;
    this->cabinets.front()->setSplayAngleIndex(topCabinetSplayIndex());
    // From the first init on, not only after the first count change.
    downfill::applyAttenuation(this->cabinets, autoAttenuation);
    // The aiming of init's placement ran with the top cabinet still on row 0. (A load, which links
    // its configuration first, aims or tilts the array itself afterwards.)
    if (newPatchConf)
        autoCalcualteSplayAnglesIfNecessary();
}

template <class Base>
void DownFillSpeakerArray<Base>::setCabinetsNo(int n)
{
    const FlownArrayType& t = this->arrayType();
    if (n < t.minCabinetsNo || n > t.maxCabinetsNo)
        return;
    while (this->cabinetsSize() < n)
        this->addCabinet();
    while (this->cabinetsSize() > n)
        this->removeCabinet();
    // Before init there is no frame to hang cabinets in.
    if (this->cabinets.empty())
        return;
    // The full update runs for the current count too: it is how the top row and the attenuation
    // are put back.
    this->cabinets.front()->setSplayAngleIndex(topCabinetSplayIndex());
    setAutoAttenuation(autoAttenuation);
    scene_store::storeSceneTree();
    this->positionCabinets();
    this->renumberCabinets();
    this->rebuildPatchConf();
    autoCalcualteSplayAnglesIfNecessary();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleList();
    Speakers* speakers = venue != nullptr ? venue->speakers : nullptr;
    if (speakers != nullptr && speakers->getHighlighting() &&
        (speakers->selected == this || !t.highlightsOnlyWhenSelected))
        this->highlight();
}

template <class Base>
void DownFillSpeakerArray<Base>::copyGeometryFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<DownFillSpeakerArray*>(this->sameClass(master));
    if (other == nullptr)
        return;
    setAutoAttenuation(other->getAutoAttenuation());
    Base::copyGeometryFrom(master);
}

template <class Base>
void DownFillSpeakerArray<Base>::makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry,
                                               bool linkPatchConf)
{
    auto* other = dynamic_cast<DownFillSpeakerArray*>(this->sameClass(copy));
    if (other == nullptr)
        return;
    Base::makeDuplicate(copy, linkInputLevel, linkGeometry, linkPatchConf);
    other->setAutoAttenuation(autoAttenuation);
}

template <class Base>
void DownFillSpeakerArray<Base>::autoCalcualteSplayAnglesIfNecessary()
{
    this->recalcCovStartPoint();
    this->recalcCovStopPoint();
    this->drawCoverageSartAndStop();
    if (!this->manualDesign && this->cabinetsSize() >= 1)
        autocalculateSplayAngles();
    if (realignsVerticalSpl()) {
        if (this->normalVerticalSplDist != nullptr)
            this->normalVerticalSplDist->align();
        if (this->animatedVerticalSplDist != nullptr)
            this->animatedVerticalSplDist->align();
    }
    callBacks->venueViewCallBacks.setNeedUpdate();
}

template <class Base>
void DownFillSpeakerArray<Base>::autocalculateSplayAngles()
{
    downfill::aimByTilt(*this, this->arrayType().cabinet->flown.rows);
}

template <class Base>
bool DownFillSpeakerArray<Base>::coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr)
{
    return downfill::covers(
        autosplay::bottomCabinetAim(this->arrayType().cabinet->flown.rows, this->cabinets, idx, last, xr, zr));
}

template <class Base>
void DownFillSpeakerArray<Base>::writeAfterCabinetsNo(xmlNode* node)
{
    xmlSetBoolProp(node, "AutoAttenuation", autoAttenuation);
}

template <class Base>
void DownFillSpeakerArray<Base>::readAttenuation(xmlNode* node)
{
    try {
        setAutoAttenuation(xmlGetBoolProp(node, "AutoAttenuation"));
    } catch (const XmlPropE&) {
        // Files without it keep the flag.
    }
}

template <class Base>
void DownFillSpeakerArray<Base>::readBeforeCabinetsNo(xmlNode* node)
{
    readAttenuation(node);
}

template <class Base>
void DownFillSpeakerArray<Base>::copyAfterCabinetsNo(xmlNode* node)
{
    readAttenuation(node);
}

template class DownFillSpeakerArray<FlownSpeakerArray>;
template class DownFillSpeakerArray<LiftingBarFlownArray>;
template class DownFillSpeakerArray<PairedFlownSpeakerArray>;
