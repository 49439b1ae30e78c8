/*
 * Keeps a hung column of cabinets consistent: how many there are, where each one sits, how they
 * are splayed, what the rigging carries and which patch configuration feeds them. The differences
 * between array models come from the type description, so the same methods serve them all. A
 * change of count runs through adding or removing cabinets, placing them, renumbering them,
 * rebuilding the configuration and then designing again. Placement turns accumulated splay angles
 * into vectors in the x-z plane, held as complex numbers, and sums them from the top cabinet down.
 * Copies between arrays go through sameClass, which turns away arrays of another model.
 */
#include <modelcore/FlownSpeakerArray.h>

#include "ArraySupport.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/FamilyCabinet.h>
#include <modelcore/FlownArraySafety.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/GInterface.h>

#include <algorithm>
#include <numbers>

namespace {

using array_support::degreesToRadians;
using array_support::storeSceneTree;

} // namespace

FlownSpeakerArray::FlownSpeakerArray(const FlownArrayType& arrayType) : type(arrayType)
{
    covStart = 5.0;
    covStop = 90.0;
    covStartBk[0] = covStartBk[1] = covStartBk[2] = type.initialCovStartBk;
    maxHeight = 20.0;
    minHeight = 3.0;
    topCoord = true;
    manualDesign = false;
    gridPosition = 'f';
    // Until the rigging has been calculated, the loads read 10000 and the safety factors 0, so the
    // array does not look like one with margin to spare.
    cabFrontLinksVal = cabRearLinksVal = gridFrontPickPointVal = gridRearPickPointVal = 10000.0f;
    cabFrontLinksSF = cabRearLinksSF = gridFrontPickPointSF = gridRearPickPointSF = 0.0f;
}

// The call is qualified because a destructor runs only this class's version. When a derived
// destructor has already released the configuration, ownPatchConf is null here and nothing is
// removed twice.
FlownSpeakerArray::~FlownSpeakerArray() { FlownSpeakerArray::releasePatchConf(); }

void FlownSpeakerArray::releasePatchConf()
{
    patchConf = nullptr;
    // The venue or its list may be gone already; then only the array's own pointers are cleared. A
    // second call finds ownPatchConf null and does nothing.
    if (ownPatchConf != nullptr && venue != nullptr && venue->patchConfs != nullptr)
        venue->patchConfs->remove(ownPatchConf);
    ownPatchConf = nullptr;
}

ArrayPatchConf* FlownSpeakerArray::ownTypeOf(PatchConf* conf) const { return ArrayPatchConf::ofClass(conf, type.patchConfClass); }

// Returns null for null, for this array itself and for an array of another model, so the copy
// methods can test one result.
FlownSpeakerArray* FlownSpeakerArray::sameClass(SpeakerGroup* group) const
{
    auto* other = dynamic_cast<FlownSpeakerArray*>(group);
    // Making a std::string compares the names by their text, not by address.
    if (other == nullptr || other == this || std::string(other->type.className) != type.className)
        return nullptr;
    return other;
}

// Links both ways: the array points to the configuration, and the configuration names the array as
// its group and lists it.
void FlownSpeakerArray::bindPatchConf(ArrayPatchConf* conf)
{
    patchConf = conf;
    ownPatchConf = conf;
    conf->speakerGroup = this;
    conf->speakerGroups.push_back(this);
}

void FlownSpeakerArray::rebuildPatchConf()
{
    if (ownPatchConf == nullptr)
        return;
    // The amplifiers are created and connected first, and the default configuration is then loaded
    // onto them.
    ownPatchConf->crateAndConnectAmps();
    ownPatchConf->reloadDefaultConf();
}

// Indexes run from 0 at the top and follow the list order, so this must run again after cabinets
// are added or removed.
void FlownSpeakerArray::renumberCabinets()
{
    for (int i = 0; i < cabinetsSize(); ++i)
        cabinets[static_cast<std::size_t>(i)]->setCabinetIndex(i);
}

// Lifecycle ----------------------------------------------------------------------------------

void FlownSpeakerArray::init()
{
    beginInit(type.initialName);

    // Without a registered configuration class the array stays without configuration.
    ArrayPatchConf* fresh = ownPatchConf == nullptr ? ArrayPatchConf::addOfClass(type.patchConfClass) : nullptr;
    if (fresh != nullptr)
        bindPatchConf(fresh);
    // False when a configuration was already bound, as when a project file is loaded, or when none
    // could be made. The rebuild and the switch to automatic design below are then skipped.
    const bool newPatchConf = fresh != nullptr;

    makeInitialCabinets();
    positionCabinets();
    renumberCabinets();
    // The rebuild waits until the cabinets exist and are numbered.
    if (newPatchConf)
        rebuildPatchConf();

    placeAfterInit(12.0);
    if (newPatchConf)
        setManualDesign(false);
    callBacks->venueViewCallBacks.setNeedUpdate();
    initDone(newPatchConf);
}

// Cabinet list -------------------------------------------------------------------------------

void FlownSpeakerArray::makeInitialCabinets()
{
    while (cabinetsSize() > type.initialCabinetsNo)
        removeCabinet();
    while (cabinetsSize() < type.initialCabinetsNo)
        addCabinet();
}

// Adds one cabinet at the bottom, without placing or numbering it; callers do both once the count
// is right. A tilt frame must exist, as nothing is added without one.
void FlownSpeakerArray::addCabinet()
{
    if (tiltFrame == nullptr)
        return;
    FamilyCabinet* cabinet = newCabinet();
    tiltFrame->appendSub(cabinet);
    cabinets.push_back(cabinet);
    storeSceneTree();
    // The cabinet is initialised last, when it is already in the scene, in the list and in the
    // stored scene tree.
    cabinet->init();
}

void FlownSpeakerArray::removeCabinet()
{
    if (cabinets.empty())
        return;
    Cabinet* last = cabinets.back();
    // The selection moves to the cabinet above before the last one goes, so selCabinet never
    // points to a deleted cabinet. With three cabinets, index 2 is removed and index 1 becomes
    // selected; with one, nothing stays selected.
    if (last == selCabinet)
        selCabinet = cabinetsSize() >= 2 ? cabinets[cabinets.size() - 2] : nullptr;
    cabinets.pop_back();
    if (tiltFrame != nullptr)
        tiltFrame->deleteSub(last);
    storeSceneTree();
}

void FlownSpeakerArray::setCabinetsNo(int n)
{
    // A count outside the type's range, or equal to the present one, is ignored without an error.
    // Callers that need the exact count must check it afterwards.
    if (n < type.minCabinetsNo || n > type.maxCabinetsNo || n == cabinetsSize())
        return;
    while (cabinetsSize() < n)
        addCabinet();
    while (cabinetsSize() > n)
        removeCabinet();
    storeSceneTree();
    // The new cabinets need a place and a number before the configuration is rebuilt for them, and
    // the design runs last on the finished column.
    positionCabinets();
    renumberCabinets();
    rebuildPatchConf();
    designAfterCount(type.highlightsOnlyWhenSelected);
}

// Placement ----------------------------------------------------------------------------------

double FlownSpeakerArray::modAngle(int i)
{
    // Adds the splays from the top down to and including cabinet i. Splays of 0, 2 and 3 degrees
    // give -5 for i = 2. An index past the end gives the sum of the whole column.
    double sum = 0.0;
    for (int k = 0; k <= i && k < cabinetsSize(); ++k)
        sum += cabinets[static_cast<std::size_t>(k)]->getRealSplayAngle();
    return -sum;
}

// Each builder walks the accumulated splay from the top: -a_i - 90 degrees is straight down for
// an unsplayed cabinet.
void FlownSpeakerArray::modVect()
{
    // Each vector runs along the cabinet's front, from its top to the top of the next one. At
    // angle 0 a step of 0.3 is (0, -0.3); negative angles swing the lower end towards negative x.
    frontVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        frontVectors[static_cast<std::size_t>(i)] =
            std::polar(cabinets[static_cast<std::size_t>(i)]->frontStep, (modAngle(i) - 90.0) * degreesToRadians);
}

// Same direction as the front step, but only as far as the cabinet's reference point lies below
// its top.
void FlownSpeakerArray::tmyVect()
{
    dropVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        dropVectors[static_cast<std::size_t>(i)] =
            std::polar(cabinets[static_cast<std::size_t>(i)]->refDrop, (modAngle(i) - 90.0) * degreesToRadians);
}

// A further 90 degrees turns the direction from down the front to straight back into the cabinet:
// at angle 0 a depth of 0.2 becomes (-0.2, 0).
void FlownSpeakerArray::tmxVect()
{
    depthVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        depthVectors[static_cast<std::size_t>(i)] = std::polar(cabinets[static_cast<std::size_t>(i)]->refDepth,
                                                               (modAngle(i) - 90.0 - 90.0) * degreesToRadians);
}

// Adds the front steps of the cabinets above, then this cabinet's own drop and depth. Unsplayed
// cabinets with step 0.3, drop 0.15 and depth 0.2 put cabinet 2 at (-0.2, -0.75).
std::complex<double> FlownSpeakerArray::mcVect(int i)
{
    // The three lists are built separately, so the shortest one sets the limit; an index outside
    // it yields the origin.
    const auto n = static_cast<int>(std::min({frontVectors.size(), dropVectors.size(), depthVectors.size()}));
    if (i < 0 || i >= n)
        return {0.0, 0.0};
    std::complex<double> p{0.0, 0.0};
    for (int k = 0; k < i; ++k)
        p += frontVectors[static_cast<std::size_t>(k)];
    return p + dropVectors[static_cast<std::size_t>(i)] + depthVectors[static_cast<std::size_t>(i)];
}

void FlownSpeakerArray::positionCabinets()
{
    // mcVect reads all three lists, so they are rebuilt from the current splays before any cabinet
    // is moved.
    modVect();
    tmyVect();
    tmxVect();
    PlacementScope scope(*this);
    for (int i = 0; i < cabinetsSize(); ++i) {
        Cabinet* c = cabinets[static_cast<std::size_t>(i)];
        const std::complex<double> p = mcVect(i);
        c->setX(p.real());
        c->setZ(p.imag());
        c->setTheta(modAngle(i));
        scope.placed(i);
        // Each cabinet's placement is followed by a full update as the host sees it. After the
        // first, only this cabinet has moved: the others' rays stand, and the rigging, which the
        // splay and the tilt decide and not the placement, would be worked out to the same values.
        if (i == 0)
            geometryChanged();
        else
            cabinetMoved(c);
    }
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// Automatic design ---------------------------------------------------------------------------

void FlownSpeakerArray::autocalculateSplayAngles()
{
    const int n = cabinetsSize();
    std::vector<int> idx(static_cast<std::size_t>(n), 0);
    // Aiming comes before the early return, so a single cabinet is still aimed although it has no
    // splay to search for.
    aimArray();
    if (n <= 1)
        return;
    recalcCovStartPoint();
    recalcCovStopPoint();

    double xr = 0.0, zr = 0.0;
    const bool hasTarget = autosplay::referencePoint(*this, xr, zr);
    // idx is still all zeros here, so this sets index 0 on each cabinet. For such types the array
    // ends up straightened even when there is no target.
    if (type.straightensBeforeSearch)
        setAllSplayAng(idx);
    // Without a point on the audience there is nothing to aim the bottom cabinet at: the array
    // stays as it is rather than opening towards an undefined target.
    if (!hasTarget)
        return;

    // The search proposes splay indexes and asks coversWholeArea about them. Nothing reaches the
    // cabinets through this method until setAllSplayAng applies the result.
    idx = autosplay::searchIndexes(type.design, n, [&](std::vector<int>& indexes, int& last) {
        return coversWholeArea(indexes, last, xr, zr);
    });
    setAllSplayAng(idx);
}

bool FlownSpeakerArray::coversWholeArea(std::vector<int>& idx, int& last, double& xr, double& zr)
{
    return autosplay::bottomCabinetCovers(type.cabinet->flown.rows, cabinets, idx, last, xr, zr);
}

// Rigging ------------------------------------------------------------------------------------

void FlownSpeakerArray::calculateLiftingBarGridSafety(TElemName cabinetKind)
{
    // The whole chain is described before the calculator is called, so that a code it can not
    // take leaves the previous results in place.
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(getTilt());
    // Elements go in from the top: the bar if there is one, then the grid, then the cabinets.
    if (usingLiftingBar)
        chain.add(q4ncLiftingBarElement(liftingBarPosition, liftingBarPickPointsNo), 0.0);
    chain.add(q4ncGridElement(gridType, gridPosition), 0.0);
    if (gridPosition == 'r')
        chain.rearGridOffset = rearGridOffset(getTilt(), type.rigging.rearGridDistance);
    chain.addCabinets(*this, cabinetKind);

    // Only a bar with a single pick point has a hole to choose, so a best hole is asked for in
    // that case alone.
    const bool oneHoleBar = usingLiftingBar && liftingBarPickPointsNo == 1;
    runSafetySequence(*this, chain, oneHoleBar ? LiftingBarReadout::bestHole : LiftingBarReadout::none);
}

void FlownSpeakerArray::calculateSaftyLavel()
{
    const FlownArrayType::GridRigging& r = type.rigging;
    RiggingChain chain;
    chain.arrayAngle = quarterDegreeTilt(getTilt());
    // Every position other than 'f' is treated as the rear grid here.
    const bool front = gridPosition == 'f';
    chain.add(front ? r.frontGrid : r.rearGrid, 0.0);
    if (!front)
        chain.rearGridOffset = rearGridOffset(getTilt(), r.rearGridDistance);
    chain.addCabinets(*this, r.cabinet, r.topCabinetAngle);
    runSafetySequence(*this, chain, LiftingBarReadout::untouched);
}

// Bounding boxes -----------------------------------------------------------------------------

bool FlownSpeakerArray::liftingBarGridCorners(double x[4], double y[4], double z[4]) const
{
    // Gives the four corners in the order front, rear, front, rear, first on the negative y side
    // and then on the positive one. On false the output arrays are untouched. The rear grid shifts
    // every x by 0.25: 0.14996 becomes 0.39996, and -0.80304 becomes -0.55304.
    double x1 = 0.0, x2 = 0.0, h = 0.0;
    const bool front = gridPosition == 'f', rear = gridPosition == 'r';
    if (!front && !rear)
        return false;
    if (usingLiftingBar) {
        if (liftingBarPosition == 'r')
            x2 = front ? -1.05304 : -0.80304;
        else if (liftingBarPosition == 'f')
            x2 = front ? -0.81004 : -0.56004;
        else
            return false;
        h = 0.205;
    } else {
        x2 = front ? -0.80304 : -0.55304;
        h = 0.10402;
    }
    x1 = front ? 0.14996 : 0.39996;
    const double xs[4] = {x1, x2, x1, x2}, ys[4] = {-0.546, -0.546, 0.546, 0.546};
    for (int k = 0; k < 4; ++k) {
        x[k] = xs[k];
        y[k] = ys[k];
        z[k] = h;
    }
    return true;
}

bool FlownSpeakerArray::localRiggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    return riggingHardwareCorners(x, y, z);
}

bool FlownSpeakerArray::riggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
    const FlownArrayType::GridOutline& o = type.outline;
    // Only the x values depend on the grid position; width and height stay the same.
    const double shift = gridPosition == 'r' ? o.rearShift : 0.0;
    const double xs[4] = {o.xFront + shift, o.xRear + shift, o.xFront + shift, o.xRear + shift};
    const double ys[4] = {-o.halfWidth, -o.halfWidth, o.halfWidth, o.halfWidth};
    for (int k = 0; k < 4; ++k) {
        x[k] = xs[k];
        y[k] = ys[k];
        z[k] = o.zTop;
    }
    return true;
}

void FlownSpeakerArray::getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                         double& zMax)
{
    worldBox([this](RiggingCorners& h) { return riggingHardwareCorners(h.x, h.y, h.z); }, xMin, xMax, yMin, yMax,
             zMin, zMax);
}

void FlownSpeakerArray::getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                              double& zMax)
{
    localBox([this](RiggingCorners& h) { return localRiggingHardwareCorners(h.x, h.y, h.z); }, xMin, xMax, yMin,
             yMax, zMin, zMax);
}

// Copies -------------------------------------------------------------------------------------

void FlownSpeakerArray::makeDuplicate(FlownSpeakerArray* copy, bool linkInputLevel, bool linkGeometry,
                                      bool linkPatchConf)
{
    // Stops for null, for the array itself and for another model before anything is initialised.
    if (sameClass(copy) == nullptr)
        return;
    // Some types take the source's values again once the copy has joined its link group.
    initDuplicate(copy, linkInputLevel, linkGeometry, linkPatchConf, type.recopiesAfterLinking);
}

// The callers pass arrays of this class only; anything else is left alone rather than cast.
void FlownSpeakerArray::copyInputLevelFrom(SpeakerGroup* master)
{
    FlownSpeakerArray* other = sameClass(master);
    if (other == nullptr || other->ownPatchConf == nullptr || ownPatchConf == nullptr)
        return;
    ownPatchConf->takeInputLevelOf(*other->ownPatchConf);
}

void FlownSpeakerArray::copyGeometryFrom(SpeakerGroup* master)
{
    FlownSpeakerArray* other = sameClass(master);
    if (other == nullptr)
        return;
    // The copy enters manual design before it takes any values and stays there, because its splay
    // angles come from the source.
    setManualDesign(true);
    // Only x and z are taken over; y is not copied here.
    setX(other->getX());
    setZ(other->getZ());
    // The copy is the mirror image.
    setRotation(-other->getRotation());
    setTilt(other->getTilt());
    copyCoverageAndHeightsFrom(*other);
    // The count comes before the splay indexes, so that the cabinets exist to receive them. A
    // source of 12 on a copy limited to 8 asks for 8.
    setCabinetsNo(std::min(other->getCabinetsNo(), riggingCabinetLimit()));
    copySplayIndexesFrom(*other);
}

void FlownSpeakerArray::copyPatchConfFrom(SpeakerGroup* master)
{
    FlownSpeakerArray* other = sameClass(master);
    if (other == nullptr || other->ownPatchConf == nullptr || ownPatchConf == nullptr)
        return;
    ownPatchConf->takeConfigurationOf(*other->ownPatchConf);
}
