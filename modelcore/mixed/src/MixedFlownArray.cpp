/*
 * Builds and maintains flown arrays made of two cabinet types, a main run on top and a down run
 * below it. Both runs share one cabinet list, where indexes below cabinetsNo are the main run and
 * the rest the down run, so list and counts have to change together. The count setters add or
 * remove cabinets one at a time, then place and renumber them, rebuild the patch configuration and
 * run the design again. Geometry copies and project reading go through the same setters.
 * Differences between array types come from the value table in mixed, which holds limits, switches
 * and functions.
 */
#include <modelcore/MixedFlownArray.h>

#include "SceneStore.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/PairedFlownSpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <orbscene/CoordSystem.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

namespace {

// modAngle() is in degrees, while std::polar takes radians.
constexpr double degToRad = std::numbers::pi / 180.0;

} // namespace

template <class Base>
MixedFlownArray<Base>::MixedFlownArray(const MixedArrayType& type) : Base(type.flown), mixed(type)
{
    // Assigned in the body because a member of the base can not stand in this class's initializer
    // list.
    this->manualDesign = type.startsInManualDesign;
}

// Class names are compared by content, not by pointer. A null pointer or a cabinet outside the
// family counts as not main, so the placement below takes no trim off it.
template <class Base>
bool MixedFlownArray<Base>::isMainCabinet(const Cabinet* c) const
{
    const auto* family = dynamic_cast<const FamilyCabinet*>(c);
    return family != nullptr && std::strcmp(family->cabinetType().className, mixed.flown.cabinet->className) == 0;
}

// Cabinet lists -----------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::insertCabinet(int at, FamilyCabinet* cabinet)
{
    // Both lists keep the same cabinets at the same indexes. An index equal to the size appends.
    this->cabinets.insert(this->cabinets.begin() + at, cabinet);
    sectionedCabinets.insert(sectionedCabinets.begin() + at, cabinet);
}

template <class Base>
void MixedFlownArray<Base>::eraseCabinet(int at)
{
    this->cabinets.erase(this->cabinets.begin() + at);
    sectionedCabinets.erase(sectionedCabinets.begin() + at);
}

// Moves the selection to cabinet i or, when there is no such cabinet, clears it. Callers run this
// while the old selection still exists, since unselectThis() is called on it.
template <class Base>
void MixedFlownArray<Base>::selectInPlaceOf(int i)
{
    if (i >= 0 && i < this->cabinetsSize()) {
        this->selectCabinet(i);
        return;
    }
    if (this->selCabinet != nullptr)
        this->selCabinet->unselectThis();
    this->selCabinet = nullptr;
}

template <class Base>
void MixedFlownArray<Base>::addCabinet()
{
    if (this->tiltFrame == nullptr)
        return;
    FamilyCabinet* cabinet = this->newCabinet();
    this->tiltFrame->appendSub(cabinet);
    // cabinetsNo is the index just behind the main run, so the new cabinet goes in ahead of the
    // down run. With 3 main and 2 down cabinets it becomes index 3, and the down run moves to 4
    // and 5.
    insertCabinet(cabinetsNo, cabinet);
    scene_store::storeSceneTree();
    cabinet->init();
    ++cabinetsNo;
    if (mixed.placesOnEachCabinet)
        this->positionCabinets();
}

template <class Base>
void MixedFlownArray<Base>::removeCabinet()
{
    if (cabinetsNo >= 1)
        removeLastOfRun(cabinetsNo - 1, cabinetsNo);
}

template <class Base>
void MixedFlownArray<Base>::addDownCabinet()
{
    if (this->tiltFrame == nullptr)
        return;
    FamilyCabinet* cabinet = newDownCabinet();
    this->tiltFrame->appendSub(cabinet);
    insertCabinet(this->cabinetsSize(), cabinet);
    scene_store::storeSceneTree();
    cabinet->init();
    // Only the first down cabinet gets the table's starting row, as it hangs under a cabinet of
    // the other type. A negative table value means there is no such row.
    if (downCabinetsNo == 0 && mixed.downRun.firstSplayIndex >= 0)
        cabinet->splayAngleIndex = mixed.downRun.firstSplayIndex;
    ++downCabinetsNo;
    if (mixed.placesOnEachCabinet)
        this->positionCabinets();
}

template <class Base>
void MixedFlownArray<Base>::removeDownCabinet()
{
    if (downCabinetsNo >= 1)
        removeLastOfRun(this->cabinetsSize() - 1, downCabinetsNo);
}

// Takes out the cabinet at index at and lowers the counter of its run, which is passed by
// reference so that the member itself changes. The selection and both lists let go of the cabinet
// before deleteSub() gets it, so none of them is left pointing at it. The count has to be lowered
// before positionCabinets(), which must see the list and the counts agree.
template <class Base>
void MixedFlownArray<Base>::removeLastOfRun(int at, int& runCount)
{
    Cabinet* cabinet = this->cabinets[static_cast<std::size_t>(at)];
    // The replacement is the cabinet above, whose index the removal does not shift. For index 0
    // there is none, and the selection is cleared.
    if (cabinet == this->selCabinet)
        selectInPlaceOf(at - 1);
    eraseCabinet(at);
    if (this->tiltFrame != nullptr)
        this->tiltFrame->deleteSub(cabinet);
    scene_store::storeSceneTree();
    --runCount;
    if (mixed.placesOnEachCabinet)
        this->positionCabinets();
}

template <class Base>
void MixedFlownArray<Base>::makeInitialCabinets()
{
    // Without a frame no cabinet can hang, and the counts would never be reached.
    if (this->tiltFrame == nullptr)
        return;
    // Each call changes the count by exactly one, which is what ends these loops.
    while (cabinetsNo > mixed.flown.initialCabinetsNo)
        removeCabinet();
    while (cabinetsNo < mixed.flown.initialCabinetsNo)
        addCabinet();
    while (downCabinetsNo > mixed.downRun.initialCabinetsNo)
        removeDownCabinet();
    while (downCabinetsNo < mixed.downRun.initialCabinetsNo)
        addDownCabinet();
}

template <class Base>
void MixedFlownArray<Base>::initDone(bool newPatchConf)
{
    Base::initDone(newPatchConf);
    // Row 0 is written straight into the field and no placement follows here, unlike in
    // setCabinetsNo().
    if (mixed.resetsTopCabinetRow && !this->cabinets.empty())
        this->cabinets.front()->splayAngleIndex = 0;
    // The down run's modes from the first init on, not only after the first count change.
    setAutoAttenuation(autoAttenuation);
}

// Counts -------------------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::refreshAfterCount()
{
    this->rebuildPatchConf();
    this->designAfterCount(mixed.flown.highlightsOnlyWhenSelected);
}

template <class Base>
void MixedFlownArray<Base>::setCabinetsNo(int n)
{
    // A count outside the type's limits is ignored without an error, and the array stays as it
    // was.
    if (n < mixed.flown.minCabinetsNo || n > mixed.flown.maxCabinetsNo || this->tiltFrame == nullptr)
        return;
    const bool changed = n != cabinetsNo;
    while (cabinetsNo < n)
        addCabinet();
    while (cabinetsNo > n)
        removeCabinet();
    if (changed) {
        scene_store::storeSceneTree();
        this->positionCabinets();
        this->renumberCabinets();
    }
    // Some types rebuild the configuration and run the design even when the count asked for is the
    // present one.
    if (changed || mixed.refreshesUnchangedMainRun)
        refreshAfterCount();
    // Done after the refresh, because the design may have given the top cabinet another row. The
    // cabinets are then placed again to match.
    if (mixed.resetsTopCabinetRow && !this->cabinets.empty()) {
        this->cabinets.front()->splayAngleIndex = 0;
        this->positionCabinets();
    }
}

// Unlike the main run's setter, this one does not skip an unchanged count: the same number again
// still renumbers, sets the modes and refreshes. Zero is allowed and leaves the main run alone.
template <class Base>
void MixedFlownArray<Base>::setDownCabinetsNo(int n)
{
    if (n < 0 || n > mixed.downRun.maxCabinetsNo || this->tiltFrame == nullptr)
        return;
    while (downCabinetsNo < n)
        addDownCabinet();
    while (downCabinetsNo > n)
        removeDownCabinet();
    this->renumberCabinets();
    // Index cabinetsNo is the first down cabinet, and the count check keeps it inside the list.
    if (mixed.downRun.resetsFirstRow && downCabinetsNo > 0)
        this->cabinets[static_cast<std::size_t>(cabinetsNo)]->splayAngleIndex = mixed.downRun.firstSplayIndex;
    if (mixed.downRun.placesOnCount)
        this->positionCabinets();
    // The modes depend on a cabinet's place in the down run, so they are set again after every
    // accepted count. Going from 1 to 2, for example, the new cabinet gets 'l' if the attenuation
    // is on.
    setAutoAttenuation(autoAttenuation);
    refreshAfterCount();
}

// Every down cabinet first goes back to 'u', so switching off needs no step of its own. With 6
// main and 3 down cabinets and the switch on, indexes 6, 7 and 8 end as 'u', 'l' and 'u'.
template <class Base>
void MixedFlownArray<Base>::setAutoAttenuation(bool on)
{
    autoAttenuation = on;
    const int n = this->cabinetsSize();
    for (int i = cabinetsNo; i < n; ++i)
        this->cabinets[static_cast<std::size_t>(i)]->setMode('u');
    // Only the second down cabinet, also when there are three.
    if (on && downCabinetsNo > 1 && cabinetsNo + 1 < n)
        this->cabinets[static_cast<std::size_t>(cabinetsNo + 1)]->setMode('l');
}

// Placement ----------------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::tmxVect()
{
    const std::size_t n = this->cabinets.size();
    this->depthVectors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Cabinet* c = this->cabinets[i];
        double depth = c->refDepth - (isMainCabinet(c) ? mixed.mainDepthTrim : 0.0);
        // The top cabinet has none above it, hence the test on i.
        if (mixed.addsUpperFourthDim && i > 0)
            depth += this->cabinets[i - 1]->fourthDim;
        // At a modAngle() of 0 the vector points along -180 degrees, that is to (-depth, 0). The
        // drop vector in tmyVect() stands at right angles to it, at (0, -drop).
        this->depthVectors[i] = std::polar(depth, (this->modAngle(static_cast<int>(i)) - 180.0) * degToRad);
    }
}

template <class Base>
void MixedFlownArray<Base>::tmyVect()
{
    const std::size_t n = this->cabinets.size();
    this->dropVectors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Cabinet* c = this->cabinets[i];
        const double drop = c->refDrop - (isMainCabinet(c) ? mixed.mainDropTrim : 0.0);
        this->dropVectors[i] = std::polar(drop, (this->modAngle(static_cast<int>(i)) - 90.0) * degToRad);
    }
}

template <class Base>
double MixedFlownArray<Base>::getLowerCabBottomFaceAngle()
{
    return this->bottomFaceAngleLess(10.0);
}

template <class Base>
void MixedFlownArray<Base>::getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax,
                                                  double& zMin, double& zMax)
{
    // Zeroed first, so that a value the base call does not set reads as 0 and not as what the
    // caller had in it.
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    Base::getLocalSpkBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
}

template <class Base>
bool MixedFlownArray<Base>::localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    // A type without its own function in the table uses the base's corners.
    if (mixed.localHardware != nullptr)
        return mixed.localHardware(*this, x, y, z);
    return Base::localRiggingHardwareCorners(x, y, z);
}

// Design and rigging -------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::autocalculateSplayAngles()
{
    const mixed_design::SplayDesign& design = mixed.design;
    const int n = this->cabinetsSize();
    // The search starts with the main run at row 0 and the down run on its present rows.
    std::vector<int> v(static_cast<std::size_t>(n), 0);
    for (int i = cabinetsNo; i < n; ++i)
        v[static_cast<std::size_t>(i)] = this->cabinets[static_cast<std::size_t>(i)]->getSplayAngleIndex();
    this->aimArray();
    // The array has been aimed by now even where the row search is left out, as for a single main
    // cabinet in some types.
    if (cabinetsNo < 1 || (design.onlyAimsOneCabinet && cabinetsNo == 1))
        return;
    this->recalcCovStartPoint();
    this->recalcCovStopPoint();

    double x = 0.0, z = 0.0;
    // No audience under the coverage start: nothing to aim at, so the rows stay as they are.
    if (!mixed_design::target(*this, design.targetBeyondCovStart, x, z))
        return;
    if (design.forcesFirstDownIndex && downCabinetsNo > 0 && mixed.downRun.firstSplayIndex >= 0)
        v[static_cast<std::size_t>(cabinetsNo)] = mixed.downRun.firstSplayIndex;
    if (design.straightensFirst)
        this->setAllSplayAng(v);

    // bottom, x and z are captured by reference and outlive each probe, so what covers() changes
    // in them carries over to the next one. They must not be reset inside the lambda.
    int bottom = n - 1;
    v = design.search(design, v, cabinetsNo, [&](std::vector<int>& w) { return coversWholeArea(w, bottom, x, z); });
    this->setAllSplayAng(v);
}

template <class Base>
bool MixedFlownArray<Base>::coversWholeArea(std::vector<int>& idx, int& bottom, double& x, double& z)
{
    return mixed_design::covers(this->cabinets, idx, bottom, x, z, mixed.design.coverageMargin);
}

template <class Base>
void MixedFlownArray<Base>::calculateSaftyLavel()
{
    mixed.safety(*this, mixed);
}

// Rigging setters ----------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::refuseUnless(const char* accepted, char c, const char* what) const
{
    this->refuseRiggingCode(mixed.flown.className, accepted, c, what);
}

template <class Base>
void MixedFlownArray<Base>::setGridPosition(char c)
{
    // Needs to be a compile-time choice, since liftingBarCodes() need not exist in a base without
    // a lifting bar.
    if constexpr (std::derived_from<Base, LiftingBarFlownArray>)
        refuseUnless(this->liftingBarCodes().gridPositions.c_str(), c, "grid positions");
    else
        refuseUnless("fr", c, "grid positions");
    SpeakerArray::setGridPosition(c);
}

// The requires clause takes this setter out of arrays whose base has no lifting bar. The code is
// checked before the base stores it.
template <class Base>
void MixedFlownArray<Base>::setGridType(char c)
    requires std::derived_from<Base, LiftingBarFlownArray>
{
    refuseUnless(this->liftingBarCodes().gridTypes.c_str(), c, "grid types");
    Base::setGridType(c);
}

template <class Base>
void MixedFlownArray<Base>::setLiftingBarPosition(char c)
    requires std::derived_from<Base, LiftingBarFlownArray>
{
    refuseUnless(this->liftingBarCodes().liftingBarPositions.c_str(), c, "lifting-bar positions");
    Base::setLiftingBarPosition(c);
}

template <class Base>
void MixedFlownArray<Base>::setLiftingBarPickPointsNo(int n)
    requires std::derived_from<Base, LiftingBarFlownArray>
{
    const int most = this->liftingBarCodes().maxLiftingBarPickPoints;
    // Thrown before anything is stored, so the previous number stays.
    if (n < 1 || n > most)
        throw UserInputE(std::string("A ") + mixed.flown.className + " takes 1 to " + std::to_string(most) +
                         " lifting-bar pick points, not " + std::to_string(n) + ".");
    Base::setLiftingBarPickPointsNo(n);
}

// Copies -------------------------------------------------------------------------------------

template <class Base>
void MixedFlownArray<Base>::copyGeometryFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<MixedFlownArray*>(this->sameClass(master));
    if (other == nullptr)
        return;
    this->setManualDesign(true);
    this->setX(other->getX());
    this->setZ(other->getZ());
    // The copy is the mirror image.
    this->setRotation(-other->getRotation());
    this->setTilt(other->getTilt());
    this->copyCoverageAndHeightsFrom(*other);
    setAutoAttenuation(other->autoAttenuation);
    // The down run stays whole; the main run gives way where the rigging is rated for fewer.
    const int mainRun = std::max(1, std::min(other->cabinetsNo, this->riggingCabinetLimit() - other->downCabinetsNo));
    setCabinetsNo(mainRun);
    setDownCabinetsNo(other->downCabinetsNo);
    // The master's rows are picked to fit the shortened main run. With a master of 14 and 2 and a
    // limit of 12, mainRun is 10: rows 0 to 9 and 14 to 15 are taken, and the last two land on
    // this array's down run at 10 and 11. They are set last because the count setters can change
    // rows.
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(other->cabinets.size()); ++i)
        if (i < mainRun || i >= other->cabinetsNo)
            indexes.push_back(other->cabinets[static_cast<std::size_t>(i)]->getSplayAngleIndex());
    this->setAllSplayAng(indexes);
}

template <class Base>
void MixedFlownArray<Base>::copyPatchConfFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<MixedFlownArray*>(this->sameClass(master));
    if (other == nullptr || other->ownPatchConf == nullptr || this->ownPatchConf == nullptr)
        return;
    // Two arrays paired on one configuration have the same object here as source and target.
    ArrayPatchConf& to = *this->ownPatchConf;
    ArrayPatchConf& from = *other->ownPatchConf;
    if (mixed.beforePatchCopy != nullptr)
        mixed.beforePatchCopy(to, from);
    Base::copyPatchConfFrom(master);
    // Runs after the shared copy, to restore what that may have changed in the target.
    if (mixed.afterPatchCopy != nullptr)
        mixed.afterPatchCopy(to, from);
}

template <class Base>
void MixedFlownArray<Base>::makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry,
                                          bool linkPatchConf)
{
    auto* other = dynamic_cast<MixedFlownArray*>(this->sameClass(copy));
    if (other == nullptr)
        return;
    Base::makeDuplicate(copy, linkInputLevel, linkGeometry, linkPatchConf);
    other->setAutoAttenuation(autoAttenuation);
}

// Project file -------------------------------------------------------------------------------

template <class Base>
xmlNode* MixedFlownArray<Base>::createXmlNode()
{
    XmlNodePtr node(Base::createXmlNode());
    // The shared element counts every cabinet; the attribute keeps its place with the main run.
    xmlSetIntProp(node.get(), "CabinetsNo", cabinetsNo);
    // Ownership passes from the guard to the caller. Until here an exception would have freed the
    // node.
    return node.release();
}

template <class Base>
void MixedFlownArray<Base>::writeAfterCabinetsNo(xmlNode* node)
{
    xmlSetIntProp(node, "DownCabinetsNo", downCabinetsNo);
    xmlSetBoolProp(node, "AutoAttenuation", autoAttenuation);
}

// An attribute that can not be read counts as on.
template <class Base>
void MixedFlownArray<Base>::readAttenuation(xmlNode* node)
{
    bool on = true;
    try {
        on = xmlGetBoolProp(node, "AutoAttenuation");
    } catch (const XmlPropE&) {
        on = true;
    }
    setAutoAttenuation(on);
}

template <class Base>
void MixedFlownArray<Base>::readBeforeCabinetsNo(xmlNode* node)
{
    if (mixed.attenuationBeforeCabinetsNo)
        readAttenuation(node);
}

// The attenuation may be read before or after the count: setDownCabinetsNo() applies the stored
// switch to the new cabinets, and setAutoAttenuation() applies a new switch to those present.
template <class Base>
void MixedFlownArray<Base>::readAfterCabinetsNo(xmlNode* node)
{
    int down = 1;
    try {
        down = xmlGetIntProp(node, "DownCabinetsNo");
    } catch (const XmlPropE&) {
        down = 1;
    }
    setDownCabinetsNo(down);
    if (!mixed.attenuationBeforeCabinetsNo)
        readAttenuation(node);
}

template <class Base>
void MixedFlownArray<Base>::copyAfterCabinetsNo(xmlNode* node)
{
    // The two counts are one group: without a readable "CabinetsNo" the down run is not read.
    try {
        (void)xmlGetIntProp(node, "CabinetsNo");
        int down = xmlGetIntProp(node, "DownCabinetsNo");
        // Anything but 1 or 2 becomes 1, so 0 and 3 both give one down cabinet.
        if (down < 1 || down > 2)
            down = 1;
        setDownCabinetsNo(down);
    } catch (const XmlPropE&) {
    }
    // Read apart from the counts. If it is missing the present switch stays, whereas
    // readAttenuation() would turn it on.
    try {
        setAutoAttenuation(xmlGetBoolProp(node, "AutoAttenuation"));
    } catch (const XmlPropE&) {
    }
}

// The member bodies are in this file, so each base in use needs its instantiation here or the link
// fails. Setters whose requires clause a base does not meet are left out.
template class MixedFlownArray<FlownSpeakerArray>;
template class MixedFlownArray<LiftingBarFlownArray>;
template class MixedFlownArray<PairedFlownSpeakerArray>;
