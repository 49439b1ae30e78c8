/*
 * Builds, places, aims and judges a column of cabinets standing on a grid, with the differences
 * between stack classes read from a StackType row instead of overridden methods. The cabinet list
 * runs from the top down: the main run first, then the optional down run, so the last entry stands
 * on the grid. Changing a count edits the list, places the column, renumbers it, rebuilds the
 * amplifiers and runs the design again. Placement sums splay angles from the bottom up, and aiming
 * relies on those positions. The safety step feeds the column to the mechanical calculator and
 * compares its centre of gravity with limits that depend on force, height and mass.
 */
#include <modelcore/GroundStack.h>

#include "SceneProbe.h"
#include "SceneStore.h"

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Cabinet.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PatchConfPair.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Rigdll5.h>
#include <modelcore/Speakers.h>
#include <modelcore/StackDesign.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <basetools/UnrecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/CoordSystem.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;

// Null checks on the venue and its speaker list let selection run while there is no venue; the
// answer is then false.
bool highlighting() { return venue != nullptr && venue->speakers != nullptr && venue->speakers->getHighlighting(); }

} // namespace

// Only plain values are set here. The cabinets come later, in init(), because newCabinet() is
// virtual and a call from this constructor would not reach the derived class's override.
GroundStack::GroundStack(const StackType& stackType) : type(stackType)
{
    covStart = type.initialCovStart;
    covStop = type.initialCovStop;
    covStartBk[0] = covStartBk[1] = covStartBk[2] = type.initialCovStart;
    manualDesign = type.startsInManualDesign;
    topCoord = true;
    maxHeight = 20.0;
    minHeight = 2.0;
    gridType = 'n';
    gridPosition = 'f';
    usingLiftingBar = false;
    liftingBarPosition = 'r';
    liftingBarPickPointsNo = 1;
    nearestHole = 0;
    actualAngle = 0.0;
    arrayMass = 0.0f;
    cabFrontLinksVal = cabRearLinksVal = gridFrontPickPointVal = gridRearPickPointVal = 10000.0f;
    cabFrontLinksSF = cabRearLinksSF = gridFrontPickPointSF = gridRearPickPointSF = 0.0f;
    cogPositionOK = false;
    cogXCoord = 0.0;
}

GroundStack::~GroundStack() { releasePatchConf(); }

// Patch configuration -----------------------------------------------------------------------

ArrayPatchConf* GroundStack::ownTypeOf(PatchConf* conf) const { return ArrayPatchConf::ofClass(conf, type.patchConfClass); }

// Sameness is judged by the class name in the type row, not by the C++ type. Null, this stack
// itself and a stack of another class all give null, so the copy methods need just one check.
GroundStack* GroundStack::sameClass(SpeakerGroup* group) const
{
    auto* other = dynamic_cast<GroundStack*>(group);
    if (other == nullptr || other == this || std::string(other->type.className) != type.className)
        return nullptr;
    return other;
}

// Null for types that do not share a configuration, even when the object would allow the cast. The
// pair helpers receive that null and so learn that there is no pair to handle.
OneRackPatchConf* GroundStack::oneRackPatchConf() const
{
    return type.sharesPatchConf ? dynamic_cast<OneRackPatchConf*>(stackPatchConf) : nullptr;
}

GroundStack::PairRole GroundStack::pairRole() const
{
    return patch_conf_pair::roleOf(this, stackPatchConf, oneRackPatchConf());
}

GroundStack* GroundStack::partner() const
{
    return dynamic_cast<GroundStack*>(patch_conf_pair::partnerOf(this, stackPatchConf, oneRackPatchConf()));
}

// The two pointers name the same configuration and must change together. stackPatchConf has to be
// set before the join, because oneRackPatchConf() casts that member.
void GroundStack::bindPatchConf(ArrayPatchConf* conf)
{
    patchConf = conf;
    stackPatchConf = conf;
    patch_conf_pair::join(this, conf, oneRackPatchConf(), joiningAs);
}

// Nothing may refer to a destroyed stack: it leaves the list whatever its role, a partner takes
// the configuration over, and the configuration goes only with its last stack.
void GroundStack::releasePatchConf()
{
    ArrayPatchConf* conf = stackPatchConf;
    OneRackPatchConf* one = oneRackPatchConf();
    // The role and the one-rack pointer must be read before the members are cleared: both are
    // derived from stackPatchConf and would come out empty afterwards.
    const PairRole role = pairRole();
    patchConf = nullptr;
    stackPatchConf = nullptr;
    if (conf == nullptr || venue == nullptr || venue->patchConfs == nullptr)
        return;
    patch_conf_pair::leave(this, conf, one, role);
    // The configuration is removed from the venue only when its group list is empty. If groups
    // remain but no leading group is set, it is left as it is, without a rebuild.
    if (conf->speakerGroups.empty() || conf->speakerGroup == nullptr) {
        if (conf->speakerGroups.empty())
            venue->patchConfs->remove(conf);
        return;
    }
    // From here on the configuration still has a group. A stack that was half of a pair leaves
    // amplifiers laid out for two, so they are rebuilt for the one that stays.
    if (role == PairRole::neither)
        return;
    patch_conf_pair::rebuildQuietly(conf);
}

// The amplifiers are created and connected first, then the default configuration is loaded onto
// them. Without a configuration nothing happens, so callers need no check of their own.
void GroundStack::rebuildPatchConf()
{
    if (stackPatchConf == nullptr)
        return;
    stackPatchConf->crateAndConnectAmps();
    stackPatchConf->reloadDefaultConf();
}

// Returns null when no second stack was made; the existing amplifiers are then left untouched.
GroundStack* GroundStack::addPartner()
{
    GroundStack* second =
        patch_conf_pair::makeSecondOf(*this, stackPatchConf, oneRackPatchConf(), pairRole(), &GroundStack::joinAsSecond);
    // The amplifiers now feed both stacks.
    if (second != nullptr)
        rebuildPatchConf();
    return second;
}

// Lifecycle ----------------------------------------------------------------------------------

void GroundStack::init()
{
    beginInit(type.initialName);

    // A configuration is created only when the stack holds none. A stack that joined another's
    // configuration before init() keeps it, and the rebuild and the switch to automatic design
    // further down are skipped for it.
    ArrayPatchConf* fresh = stackPatchConf == nullptr ? ArrayPatchConf::addOfClass(type.patchConfClass) : nullptr;
    if (fresh != nullptr)
        bindPatchConf(fresh);
    const bool newPatchConf = fresh != nullptr;

    // Without a frame no cabinet can stand, and the counts would never be reached.
    if (tiltFrame != nullptr) {
        // Each loop ends only when its count reaches the row's value, so add and remove must
        // really change the count. A type whose row names a down cabinet therefore has to override
        // newDownCabinet() so that it returns one.
        while (cabinetsNo > type.initialCabinetsNo)
            removeCabinet();
        while (cabinetsNo < type.initialCabinetsNo)
            addCabinet();
        if (type.downRun.cabinet != nullptr) {
            while (downCabinetsNo > type.downRun.cabinetsNo)
                removeDownCabinet();
            while (downCabinetsNo < type.downRun.cabinetsNo)
                addDownCabinet();
        }
    }
    // The amplifiers are rebuilt only after the column is complete, placed and numbered, so that
    // they are laid out for the final set of cabinets.
    positionCabinets();
    renumberCabinets();
    if (newPatchConf)
        rebuildPatchConf();

    placeAfterInit(type.initialZ);
    if (type.levelsTiltOnInit)
        setTilt(0.0);
    // The top cabinet starts on row 0, and the automatic design has the last word: a row set after
    // it is one the design, run again on every move and when the project is reopened, takes back.
    if (type.resetsTopCabinetRow && !cabinets.empty())
        cabinets.front()->splayAngleIndex = 0;
    // Only a stack with a new configuration is switched to automatic design here, whatever
    // startsInManualDesign gave it in the constructor.
    if (newPatchConf)
        setManualDesign(false);
    if (hasAttenuation())
        setAutoAttenuation(autoAttenuation);
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// Cabinet lists -----------------------------------------------------------------------------

bool GroundStack::isMainCabinet(const Cabinet* c) const
{
    const auto* family = dynamic_cast<const FamilyCabinet*>(c);
    return family != nullptr && std::strcmp(family->cabinetType().className, type.cabinet->className) == 0;
}

// The two lists run in parallel, index for index. Cabinets enter and leave through this method and
// eraseCabinet() so that an index means the same cabinet in both.
void GroundStack::insertCabinet(int at, FamilyCabinet* cabinet)
{
    cabinets.insert(cabinets.begin() + at, cabinet);
    sectionedCabinets.insert(sectionedCabinets.begin() + at, cabinet);
}

void GroundStack::eraseCabinet(int at)
{
    cabinets.erase(cabinets.begin() + at);
    sectionedCabinets.erase(sectionedCabinets.begin() + at);
}

// An index outside the list, such as -1 after the topmost cabinet goes, clears the selection
// instead of moving it.
void GroundStack::selectInPlaceOf(int i)
{
    if (i >= 0 && i < cabinetsSize()) {
        selectCabinet(i);
        return;
    }
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    selCabinet = nullptr;
}

// Inserting at cabinetsNo puts the new cabinet at the lower end of the main run, directly above
// the down run. With 3 main cabinets and 1 down cabinet it takes index 3 and the down cabinet
// moves to 4. The caller still has to place and renumber the column.
void GroundStack::addCabinet()
{
    if (tiltFrame == nullptr)
        return;
    FamilyCabinet* cabinet = newCabinet();
    tiltFrame->appendSub(cabinet);
    insertCabinet(cabinetsNo, cabinet);
    scene_store::storeSceneTree();
    cabinet->init();
    ++cabinetsNo;
}

void GroundStack::removeCabinet()
{
    if (cabinetsNo >= 1)
        removeLastOfRun(cabinetsNo - 1, cabinetsNo);
}

// runCount is a reference to the count of the run being shortened, so one method serves both runs.
// The index must be that run's last one, or the border between the runs would no longer match the
// counts.
void GroundStack::removeLastOfRun(int at, int& runCount)
{
    Cabinet* cabinet = cabinets[static_cast<std::size_t>(at)];
    // The selection moves to the cabinet above before this one leaves the lists and the frame, so
    // selCabinet does not go on pointing at a removed cabinet.
    if (cabinet == selCabinet)
        selectInPlaceOf(at - 1);
    eraseCabinet(at);
    if (tiltFrame != nullptr)
        tiltFrame->deleteSub(cabinet);
    scene_store::storeSceneTree();
    --runCount;
}

void GroundStack::addDownCabinet()
{
    if (tiltFrame == nullptr)
        return;
    FamilyCabinet* cabinet = newDownCabinet();
    if (cabinet == nullptr)
        return;
    tiltFrame->appendSub(cabinet);
    insertCabinet(cabinetsSize(), cabinet);
    scene_store::storeSceneTree();
    cabinet->init();
    // Only the first down cabinet, the one the main run rests on, gets the row's starting splay
    // index. It is set after init() so that it has the last word.
    if (downCabinetsNo == 0)
        cabinet->splayAngleIndex = type.downRun.firstSplayIndex;
    ++downCabinetsNo;
}

void GroundStack::removeDownCabinet()
{
    if (downCabinetsNo >= 1)
        removeLastOfRun(cabinetsSize() - 1, downCabinetsNo);
}

// Indexes run from 0 at the top, and only the last cabinet is marked as standing on the grid.
// After an insertion or removal the old marks are out of date until this has run.
void GroundStack::renumberCabinets()
{
    const int n = cabinetsSize();
    for (int i = 0; i < n; ++i) {
        Cabinet* c = cabinets[static_cast<std::size_t>(i)];
        c->setCabinetIndex(i);
        c->setPlacementMode(i == n - 1 ? Cabinet::STACKGRID : Cabinet::STACKED);
    }
}

void GroundStack::setCabinetsNo(int n)
{
    // A count out of range is ignored unless the row clamps it. Asking a Q4NMD stack for 5 gives
    // 3, while asking a Q4NC stack for 7 changes nothing.
    if (n < type.minCabinetsNo || n > type.maxCabinetsNo) {
        if (!type.clampsCabinetsNo)
            return;
        n = std::clamp(n, type.minCabinetsNo, type.maxCabinetsNo);
    }
    if (tiltFrame == nullptr)
        return;
    while (cabinetsNo < n)
        addCabinet();
    while (cabinetsNo > n)
        removeCabinet();
    if (type.attenuatesBottom) {
        // The new bottom cabinet stands on the grid and takes the attenuation before it is placed.
        renumberCabinets();
        setAutoAttenuation(autoAttenuation);
    }
    scene_store::storeSceneTree();
    // Numbering, amplifiers and design all follow the placement, because the design measures from
    // the cabinets' positions.
    positionCabinets();
    renumberCabinets();
    rebuildPatchConf();
    designAfterCount(type.highlightsOnlyWhenSelected);
}

void GroundStack::setDownCabinetsNo(int n)
{
    // The down run has its one count, and a stack of one type none.
    if (type.downRun.cabinet == nullptr || n != type.downRun.cabinetsNo || tiltFrame == nullptr)
        return;
    while (downCabinetsNo < n)
        addDownCabinet();
    while (downCabinetsNo > n)
        removeDownCabinet();
    renumberCabinets();
    setAutoAttenuation(autoAttenuation);
    if (type.downRun.placesOnCount)
        positionCabinets();
    rebuildPatchConf();
    designAfterCount(type.highlightsOnlyWhenSelected);
}

void GroundStack::setAutoAttenuation(bool on)
{
    autoAttenuation = on;
    const int n = cabinetsSize();
    // With attenuatesBottom the whole column is rewritten: the bottom cabinet gets 'l' when the
    // option is on, and the others get 'u'. Rewriting them all clears the mark from a cabinet that
    // used to be the bottom one.
    if (type.attenuatesBottom) {
        for (int i = 0; i < n; ++i)
            cabinets[static_cast<std::size_t>(i)]->setMode(on && i == n - 1 ? 'l' : 'u');
        return;
    }
    // Otherwise only the down run is touched. It is reset to 'u', and its second cabinet gets 'l'
    // if there is one: with 3 main and 2 down cabinets that is index 4. A down run of one cabinet
    // stays at 'u'.
    for (int i = cabinetsNo; i < n; ++i)
        cabinets[static_cast<std::size_t>(i)]->setMode('u');
    if (on && downCabinetsNo > 1 && cabinetsNo + 1 < n)
        cabinets[static_cast<std::size_t>(cabinetsNo + 1)]->setMode('l');
}

// Placement ----------------------------------------------------------------------------------

double GroundStack::modAngle(int i)
{
    double sum = 0.0;
    for (int k = std::max(i, 0); k < cabinetsSize(); ++k)
        sum += cabinets[static_cast<std::size_t>(k)]->getRealSplayAngle();
    return -sum;
}

// Each vector is built from the angle of its cabinet, the splay of it and every cabinet below it.
// Each vector turns with the angle of its cabinet: the splay of it and of every cabinet below it.
void GroundStack::tmxVect()
{
    const std::size_t n = cabinets.size();
    tmxVectors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The depth is the cabinet's own refDepth, plus the fourth dimension of the cabinet above
        // where the row asks for it; the top cabinet has none above. Main cabinets also take the
        // row's shift, -0.05 for the Q4NC run on a Q4NCD cabinet.
        double depth = cabinets[i]->refDepth;
        if (type.stacking.addsUpperFourthDim && i > 0)
            depth += cabinets[i - 1]->fourthDim;
        if (isMainCabinet(cabinets[i]))
            depth += type.stacking.mainDepthShift;
        tmxVectors[i] = std::polar(depth, -modAngle(static_cast<int>(i)) * degToRad);
    }
}

// The offset depends on the run, and the extra -90 degrees turns it to point down the cabinet's
// face. mcVect() subtracts it, which lifts the reference point.
void GroundStack::tmyVect()
{
    const std::size_t n = cabinets.size();
    tmyVectors.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double offset = isMainCabinet(cabinets[i]) ? type.stacking.mainOffset : type.stacking.downOffset;
        tmyVectors[i] = std::polar(offset, (-modAngle(static_cast<int>(i)) - 90.0) * degToRad);
    }
}

// One step per cabinet, as long as its front height and pointing down along its tilted front.
// Subtracting the steps of the lower cabinets climbs the column.
void GroundStack::modVect()
{
    const std::size_t n = cabinets.size();
    modVectors.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        modVectors[i] = std::polar(cabinets[i]->frontStep, (-modAngle(static_cast<int>(i)) - 90.0) * degToRad);
}

// Adds up the fronts of the cabinets below i, then goes from there to the reference point of
// cabinet i. The imaginary part is height. A lone Q4NM cabinet at zero splay gives 0.14435, which
// the row's zShift of 0.076 raises to 0.22035 above the frame's origin. The three vector lists
// must be up to date; an index they do not cover gives zero.
std::complex<double> GroundStack::mcVect(int i)
{
    const auto n = static_cast<int>(std::min({modVectors.size(), tmyVectors.size(), tmxVectors.size()}));
    if (i < 0 || i >= n)
        return {0.0, 0.0};
    std::complex<double> p{0.0, 0.0};
    for (int k = i + 1; k < n; ++k)
        p -= modVectors[static_cast<std::size_t>(k)];
    return p - tmyVectors[static_cast<std::size_t>(i)] - tmxVectors[static_cast<std::size_t>(i)];
}

void GroundStack::placeCabinet(int i)
{
    Cabinet* c = cabinets[static_cast<std::size_t>(i)];
    const std::complex<double> p = mcVect(i);
    c->setX(p.real() + type.stacking.xShift);
    c->setZ(p.imag() + type.stacking.zShift);
    // modAngle() returns the negated sum, so the minus gives back the accumulated splay as the
    // cabinet's tilt.
    c->setTheta(-modAngle(i));
}

void GroundStack::positionCabinets()
{
    // The three vector lists are rebuilt before any cabinet is placed, since each position depends
    // on the angles of the cabinets below it.
    tmxVect();
    tmyVect();
    modVect();
    for (int i = 0; i < cabinetsSize(); ++i) {
        placeCabinet(i);
        // Depending on the row, the geometry is refreshed after each placed cabinet or once when
        // the column is finished.
        if (!type.stacking.placesOnce)
            geometryChanged();
    }
    if (type.stacking.placesOnce)
        geometryChanged();
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void GroundStack::refuseUnsavableTop(double top) const
{
    // The project file keeps the stack's height with its sub height ("ZCoord"); its reader takes no
    // more than any place in a venue.
    if (!withinDistanceLimit(top))
        throw UserInputE(std::string("The ") + type.className +
                         " would stand more than 100 km from the venue's origin, its sub height included.");
}

// Takes the height without the sub height and adds it here. getZ() returns the sum, so a caller
// that starts from getZ() must subtract the sub height first or it would be counted twice.
void GroundStack::setTopZ(double z)
{
    refuseUnsavableTop(z + subHeight);
    SpeakerGroup::setTopZ(z + subHeight);
}

void GroundStack::setSubHeight(double metres)
{
    if (!withinDistanceLimit(metres))
        throw UserInputE("The sub height " + mustBeWithinDistanceLimit("height") + ".");
    const double old = subHeight;
    // The new total is checked before subHeight changes, so a refusal leaves the stack as it was.
    // With a height of 3.5, an old sub height of 0.5 and a new one of 1, it checks 4, and
    // setTopZ(3) then arrives at the same 4.
    refuseUnsavableTop(getZ() - old + metres);
    subHeight = metres;
    setTopZ(getZ() - old);
}

void GroundStack::offsetBy(double dx, double dy, double dz)
{
    setX(getX() + dx);
    setY(getY() + dy);
    // Calls the base method because getZ() already contains the sub height, which this class's
    // setTopZ() would add a second time.
    SpeakerGroup::setTopZ(getZ() + dz);
}

double GroundStack::getLowerCabBottomFaceAngle()
{
    return bottomFaceAngleLess(type.bottomFaceOffset);
}

// Aiming and design --------------------------------------------------------------------------

void GroundStack::aimBottomCab()
{
    // Without a coverage start on the audience there is nothing to aim at: the grid row stays.
    if (cabinets.empty() || !covStartValid)
        return;
    Cabinet* bottom = cabinets.back();
    // The point lies one front height below the reference drop, and aimAngle() adds half of that
    // height back, so the aim starts from the middle of the front. With a front of 0.3, a point
    // 0.85 above the audience and a distance of 10, the angle is atan(1.0 / 10), about 5.7
    // degrees, which the threshold table turns into a row.
    double x = bottom->refDepth, y = 0.0, z = bottom->refDrop - bottom->frontStep;
    bottom->coordSystem.transPointToWorld(&x, &y, &z);
    const double alpha = stack_design::aimAngle(bottom->frontStep, z - covStartZ, covStartX - x);
    bottom->splayAngleIndex = stack_design::aimIndex(type.aiming.thresholds, alpha);
}

bool GroundStack::stopTarget(double& x, double& z)
{
    if (tiltFrame == nullptr)
        return false;
    const scene_probe::Hit hit = scene_probe::verticalProbe(coordSystem, covStop);
    if (hit.result != 0 && hit.result != 1)
        return false;
    double hx = hit.x, hy = hit.y, hz = hit.z;
    // The hit is moved into the tilt frame because the cabinets' positions, with which it will be
    // compared, are kept there. x and z are written only on success.
    tiltFrame->coordSystem.transPointFromWorld(&hx, &hy, &hz);
    if (!std::isfinite(hx) || !std::isfinite(hz))
        return false;
    x = hx;
    z = hz;
    return true;
}

void GroundStack::autocalculateSplayAngles()
{
    const int n = cabinetsSize();
    // Types whose upper cabinets stand straight take this short path: level the frame, aim the
    // bottom cabinet and set the others to index 0.
    if (!type.aiming.searchesSplay()) {
        setTilt(0.0);
        aimBottomCab();
        recalcCovStartPoint();
        recalcCovStopPoint();
        std::vector<int> idx(static_cast<std::size_t>(n), 0);
        if (n > 0)
            idx.back() = cabinets.back()->getSplayAngleIndex();
        setAllSplayAng(idx);
        return;
    }

    recalcCovStartPoint();
    recalcCovStopPoint();
    // Levelling must come before stopTarget(), which expresses the target in the tilt frame; a
    // later change of tilt would make that target stale.
    if (type.aiming.aboveBottom == StackType::Aiming::AboveBottom::searchedFromLevel)
        setTilt(0.0);
    double sx = 0.0, sz = 0.0;
    const bool hasTarget = stopTarget(sx, sz);
    aimBottomCab();
    std::vector<int> idx;
    for (Cabinet* c : cabinets)
        idx.push_back(c->getSplayAngleIndex());
    // One cabinet: the aim alone, placed with its new angle.
    if (n <= 1) {
        setAllSplayAng(idx);
        return;
    }
    // Without audience under the coverage stop there is no fan to reach: the rows above the
    // bottom stay, and only the new aim is applied.
    if (!hasTarget) {
        setAllSplayAng(idx);
        return;
    }
    std::fill(idx.begin(), idx.end() - 1, 0);
    const int m = cabinetsNo;
    // The lowest main cabinet rests on the down run and keeps its fixed row during the search.
    // With 5 main and 1 down cabinet, index 4 gets row 8, index 5 keeps the aim, and the search
    // starts at 3.
    if (type.aiming.restingIndex >= 0 && downCabinetsNo > 0 && m >= 1)
        idx[static_cast<std::size_t>(m - 1)] = type.aiming.restingIndex;
    // Starting at m - 2 fits both layouts: in a mixed column it skips the resting cabinet, in a
    // plain one the aimed bottom cabinet. With fewer than two main cabinets the start is negative
    // and nothing is searched.
    idx = stack_design::zoneSearch(idx, m - 2, n, type.aiming.topCap, [&](const std::vector<int>& w) {
        std::vector<int> copy = w;
        int unused = 0;
        return coversWholeArea(copy, unused, sx, sz);
    });
    // After the search, rows 0 and 1 above the bottom become 2, so an automatic design that
    // reaches this point never leaves an upper cabinet below row 2.
    stack_design::raiseLowIndexes(idx);
    setAllSplayAng(idx);
}

// Adds the splay that each candidate index would give, bottom cabinet included, without moving
// anything. The top cabinet's present position serves for the whole search. For a point 20 ahead
// and 3 above the top, the elevation is about 8.5 degrees, so the fan must exceed about 11.
bool GroundStack::coversWholeArea(std::vector<int>& idx, int& unused, double& x, double& z)
{
    (void)unused;
    if (cabinets.empty())
        return false;
    double fan = 0.0;
    const std::size_t n = std::min(idx.size(), cabinets.size());
    for (std::size_t i = 0; i < n; ++i)
        fan += cabinets[i]->getSplayAngleVal(idx[i]);
    Cabinet* top = cabinets.front();
    return stack_design::fanReaches(fan, top->getZ() - z, top->getX() - x);
}

// Safety -------------------------------------------------------------------------------------

void GroundStack::calculateSaftyLavel()
{
    const int n = cabinetsSize();
    if (n < 1)
        return;
    const StackType::Safety& s = type.safety;
    TArraySpec spec{};
    constexpr int capacity = static_cast<int>(sizeof(spec.elems) / sizeof(spec.elems[0]));
    int first = 0;
    if (s.gridElement != nullptr) {
        // Before any call: the previous results stay.
        TElemName grid = eQ4NCGRIDF;
        if (!s.gridElement(gridType, gridPosition, grid))
            throw MechCalcE();
        spec.elems[0].kind = grid;
        spec.elems[0].angle = 0.0;
        first = 1;
    }
    // The element array has a fixed size, so the chain is cut to what fits, with the grid element,
    // if there is one, taking the first place.
    const int count = std::min(n + first, capacity);
    for (int e = first; e < count; ++e) {
        const int k = e - first;
        Cabinet* c = cabinets[static_cast<std::size_t>(k)];
        spec.elems[e].kind = isMainCabinet(c) ? s.mainElement : s.downElement;
        // Each cabinet stands at its own splay, or at the splay of the one above it on the column.
        const int splayOf = s.ownSplayAngles ? k : k - 1;
        // The first cabinet has angle 0. For the others, k - 1 takes the splay of the cabinet
        // above and k the cabinet's own, as the row decides; the sign is turned for the
        // calculator.
        spec.elems[e].angle = k == 0 ? 0.0 : -cabinets[static_cast<std::size_t>(splayOf)]->getRealSplayAngle();
    }
    Cabinet* bottom = cabinets.back();
    double arrayAngle = 0.0;
    switch (s.arrayAngle) {
    case StackType::Safety::ArrayAngle::bottomCabinet: arrayAngle = -bottom->getTheta(); break;
    case StackType::Safety::ArrayAngle::bottomSplay: arrayAngle = -bottom->getRealSplayAngle(); break;
    case StackType::Safety::ArrayAngle::quarterDegreeTilt:
        // Rounds the tilt to the nearest quarter degree: 3.3 becomes 13.2, then 13, then 3.25.
        arrayAngle = static_cast<float>(doubleRound(getTilt() * 4.0, 0) * 0.25);
        break;
    }

    const Rigdll5& mech = Rigdll5::current();
    // The calculator keeps its state between calls: it is reset, given the chain and run before
    // any result is read.
    mech.mechInit();
    mech.mechSetArrayElems(&spec, count, arrayAngle, s.support);
    mech.mechCalculate();
    double mass = s.asksCalculatorMass ? mech.mechMass() : 0.0;
    // The row's masses come on top of the calculator's, or stand alone where it is not asked: two
    // Q4NMD cabinets make 2 * 30 + 40 = 100 kg. arrayMass must be stored before the safety region
    // is computed further down, because the region divides by it.
    mass += s.massPerCabinet * n + s.massAdded;
    arrayMass = static_cast<float>(mass);

    TVLoad a{};
    mech.mechPickLoad(&a);
    gridFrontPickPointVal = static_cast<float>(a.front);
    TSafetyFactor sa{};
    mech.mechSafetyFactor(&sa, 1);
    gridFrontPickPointSF = static_cast<float>(sa.front);
    TVLoad b{};
    mech.mechPickLoad(&b);
    gridRearPickPointVal = static_cast<float>(b.rear);
    TSafetyFactor sb{};
    mech.mechSafetyFactor(&sb, 1);
    gridRearPickPointSF = static_cast<float>(sb.rear);
    if (s.asksWeakElements) {
        TWeakPoints w{};
        mech.mechWeakElem(&w);
        mech.mechWeakElem(&w);
    }
    T2DPoint g{};
    mech.mechCOG(&g);
    cogXCoord = g.x;
    cogPositionOK = false;

    double front = 0.0, rear = 0.0;
    getJudgedSafetyRegion(front, rear);
    // A centre of gravity that is no number is never over the frame.
    safetyLavel = (cogXCoord <= front && cogXCoord >= rear) ? 1 : 3;
}

// Height is the distance between the top and bottom reference points, and stays 0 for fewer than
// two cabinets, which gives the unloaded limits. With 200 N, 1.2 m and 300 kg, the limits narrow
// by 240 / 2943, about 0.08 m. The mass is that of the last calculation.
void GroundStack::getHorizontalSafetyRegion(double& front, double& rear)
{
    double height = 0.0;
    if (cabinetsSize() >= 2)
        height = cabinets.front()->getZ() - cabinets.back()->getZ();
    const stack_rules::SafetyRegion r =
        stack_rules::region(type.safety.limits, cabinetsSize(), horizontalForce, height, arrayMass);
    front = r.front;
    rear = r.rear;
}

// At the rear grid position both limits move forward by the row's shift, so the region keeps its
// width. For an unloaded Q4NM stack, 0.135 and -0.615 become 0.325 and -0.425.
void GroundStack::getJudgedSafetyRegion(double& front, double& rear)
{
    getHorizontalSafetyRegion(front, rear);
    if (gridPosition == 'r') {
        front += type.safety.rearShift;
        rear += type.safety.rearShift;
    }
}

// The verdict is recalculated before the rigging views are told to update, so that they draw the
// new result.
void GroundStack::setHorizontalForce(int newtons)
{
    horizontalForce = newtons;
    calculateSaftyLavel();
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
}

// Rigging codes ------------------------------------------------------------------------------

void GroundStack::refuseCode(const char* accepted, char c, const char* what) const
{
    refuseRiggingCode(type.className, accepted, c, what);
}

// The accepted codes come from the type row: the Q4N row lists only 'n'. The check comes before
// the assignment.
void GroundStack::setGridType(char c)
{
    refuseCode(type.gridTypes, c, "grid types");
    gridType = c;
    riggingChanged();
}

void GroundStack::setGridPosition(char c)
{
    refuseCode("fr", c, "grid positions");
    gridPosition = c;
    riggingChanged();
}

void GroundStack::setUsingLiftingBar(bool b)
{
    usingLiftingBar = b;
    riggingChanged();
}

void GroundStack::setLiftingBarPosition(char c)
{
    refuseCode("fr", c, "lifting-bar positions");
    liftingBarPosition = c;
    riggingChanged();
}

// The range check throws before anything is stored, so a refused number leaves the old value and
// starts no recalculation.
void GroundStack::setLiftingBarPickPointsNo(int n)
{
    if (n < 1 || n > 2)
        throw UserInputE(std::string("A ") + type.className + " takes 1 to 2 lifting-bar pick points, not " +
                         std::to_string(n) + ".");
    liftingBarPickPointsNo = n;
    riggingChanged();
}

// Bounding boxes -----------------------------------------------------------------------------

void GroundStack::getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                   double& zMax)
{
    const auto corners = type.frameCorners;
    worldBox([this, corners](RiggingCorners& h) { return corners != nullptr && corners(*this, h.x, h.y, h.z); }, xMin,
             xMax, yMin, yMax, zMin, zMax);
}

void GroundStack::getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                        double& zMax)
{
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    // The local box uses its own corner function where the row has one, as the Q4NM/Q4NMD stack
    // does, and otherwise the one of the world box. Without a corner function the lambda returns
    // false, and no grid corners are offered.
    auto corners = type.localFrameCorners != nullptr ? type.localFrameCorners : type.frameCorners;
    localBox([this, corners](RiggingCorners& h) { return corners != nullptr && corners(*this, h.x, h.y, h.z); }, xMin,
             xMax, yMin, yMax, zMin, zMax);
}

// Copies -------------------------------------------------------------------------------------

void GroundStack::makeDuplicate(GroundStack* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf)
{
    if (sameClass(copy) == nullptr)
        return;
    initDuplicate(copy, linkInputLevel, linkGeometry, linkPatchConf, false);
    if (hasAttenuation())
        copy->setAutoAttenuation(autoAttenuation);
}

// The callers pass stacks of this class only; anything else is left alone rather than cast.
void GroundStack::copyInputLevelFrom(SpeakerGroup* master)
{
    GroundStack* other = sameClass(master);
    if (other == nullptr || other->stackPatchConf == nullptr || stackPatchConf == nullptr)
        return;
    // The second of a pair shares the first one's input level.
    if (type.sharesPatchConf && pairRole() == PairRole::second)
        return;
    stackPatchConf->takeInputLevelOf(*other->stackPatchConf);
}

void GroundStack::copyGeometryFrom(SpeakerGroup* master)
{
    GroundStack* other = sameClass(master);
    if (other == nullptr)
        return;
    setManualDesign(true);
    setX(other->getX());
    // At the source's base level with this stack's sub height for a moment: only the end, at the
    // source's height, must be one a project file holds.
    SpeakerGroup::setTopZ(other->getZ() - other->getSubHeight() + subHeight);
    // If the source stands at 5 with a sub height of 1 and this stack's is 0.5, the line above
    // puts it at 4.5, and this call moves it to 4.5 - 0.5 + 1 = 5.
    setSubHeight(other->getSubHeight());
    // The copy is the mirror image.
    setRotation(-other->getRotation());
    copyCoverageAndHeightsFrom(*other);
    if (hasAttenuation())
        setAutoAttenuation(other->autoAttenuation);
    setCabinetsNo(other->cabinetsNo);
    if (type.downRun.cabinet != nullptr)
        setDownCabinetsNo(other->downCabinetsNo);
    // The splay indexes come last: both runs must first have the source's counts, and the design
    // that follows a change of count must not have the last word over them.
    copySplayIndexesFrom(*other);
}

void GroundStack::copyPatchConfFrom(SpeakerGroup* master)
{
    GroundStack* other = sameClass(master);
    if (other == nullptr || other->stackPatchConf == nullptr || stackPatchConf == nullptr)
        return;
    ArrayPatchConf& from = *other->stackPatchConf;
    ArrayPatchConf& to = *stackPatchConf;
    // Two stacks of a pair can hold the same configuration. There is nothing to copy onto itself,
    // so only the user channels are shared between them.
    if (&from == &to) {
        patch_conf_pair::shareUserChannels(oneRackPatchConf(), pairRole());
        return;
    }
    // A row may name one step before and one after the general copy; the Q4NC/Q4NCD stack uses
    // both. The later one works on a target that already has the source's configuration.
    if (type.copyPatchConfFirst != nullptr)
        type.copyPatchConfFirst(to, from);
    to.takeConfigurationOf(from);
    if (type.copyPatchConfLast != nullptr)
        type.copyPatchConfLast(to, from);
}

// Selection ----------------------------------------------------------------------------------

void GroundStack::selectQuietly()
{
    if (selCabinet != nullptr)
        selCabinet->selectThis();
    if (highlighting())
        highlight();
    if (venue != nullptr && venue->patchConfs != nullptr && stackPatchConf != nullptr)
        venue->patchConfs->select(venue->patchConfs->getIndexOf(stackPatchConf));
}

// Undoes the cabinet selection and the highlight, but leaves the configuration selected in the
// venue's list until something else is chosen there.
void GroundStack::unselectQuietly()
{
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (highlighting())
        unhighlight();
}
