#include <modelcore/Q4NCSpeakerArray.h>

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/Q4NCArrayPatchConf.h>
#include <modelcore/Q4NCCabinet.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/Rounding.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/GInterface.h>

#include <algorithm>
#include <numbers>

std::string Q4NCSpeakerArray::classType = "Q4NCSpeakerArray";

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;

void storeEntityTree()
{
    if (orbscene != nullptr)
        orbscene->systemStoreEntityTree();
}

SpeakerCallBacks& speakerRelay() { return callBacks->venueEntryCallBacks.speakerCallBacks; }

bool highlighting() { return venue != nullptr && venue->speakers != nullptr && venue->speakers->getHighlighting(); }

// A growing world-aligned box.
struct Box {
    double lo[3];
    double hi[3];

    Box(double x, double y, double z) : lo{x, y, z}, hi{x, y, z} {}
    void add(double x, double y, double z)
    {
        const double p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    void write(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax) const
    {
        xMin = lo[0], xMax = hi[0], yMin = lo[1], yMax = hi[1], zMin = lo[2], zMax = hi[2];
    }
};

} // namespace

SpeakerGroup* Q4NCSpeakerArray::create() { return new Q4NCSpeakerArray(); }

Q4NCSpeakerArray::Q4NCSpeakerArray()
{
    covStart = 5.0;
    covStop = 90.0;
    covStartBk[0] = covStartBk[1] = covStartBk[2] = 5.0;
    maxHeight = 20.0;
    minHeight = 3.0;
    topCoord = true;
    manualDesign = false;
    cabFrontLinksVal = cabRearLinksVal = gridFrontPickPointVal = gridRearPickPointVal = 10000.0f;
    cabFrontLinksSF = cabRearLinksSF = gridFrontPickPointSF = gridRearPickPointSF = 0.0f;
}

Q4NCSpeakerArray::~Q4NCSpeakerArray()
{
    patchConf = nullptr;
    if (ownPatchConf != nullptr && venue != nullptr && venue->patchConfs != nullptr)
        venue->patchConfs->remove(ownPatchConf);
    ownPatchConf = nullptr;
}

const RiggingCodeSet& Q4NCSpeakerArray::riggingCodes()
{
    static const RiggingCodeSet codes{"nc", "fr", "fr", 2, 'n', 'f', false, 'r', 1};
    return codes;
}

Q4NCCabinet* Q4NCSpeakerArray::q4ncCabinetAt(int i) const { return dynamic_cast<Q4NCCabinet*>(cabinetAt(i)); }

void Q4NCSpeakerArray::bindPatchConf(PatchConf* conf)
{
    auto* typed = static_cast<Q4NCArrayPatchConf*>(conf);
    patchConf = conf;
    ownPatchConf = typed;
    typed->speakerGroup = this;
    typed->speakerGroups.push_back(this);
}

void Q4NCSpeakerArray::rebuildPatchConf()
{
    if (ownPatchConf == nullptr)
        return;
    ownPatchConf->crateAndConnectAmps();
    ownPatchConf->reloadDefaultConf();
}

void Q4NCSpeakerArray::renumberCabinets()
{
    for (int i = 0; i < cabinetsSize(); ++i)
        cabinets[static_cast<std::size_t>(i)]->setCabinetIndex(i);
}

// Lifecycle ----------------------------------------------------------------------------------

void Q4NCSpeakerArray::init()
{
    // Directly: setName would refresh the group list for a group that is not listed yet.
    name = "Q4NC flown";
    if (tiltFrame == nullptr) {
        tiltFrame = createSub();
        storeEntityTree();
    }
    if (polarPattern == nullptr) {
        polarPattern = new PolarPattern(this, &tiltFrame->coordSystem);
        tiltFrame->appendSub(polarPattern);
        polarPattern->init();
    }
    if (normalVerticalSplDist == nullptr) {
        SplDistributions* manager = venue != nullptr ? venue->splDistributions : nullptr;
        normalVerticalSplDist = new NormalVerticalSplDist(this, manager);
        tiltFrame->appendSub(normalVerticalSplDist);
        animatedVerticalSplDist = new AnimatedVerticalSplDist(this, manager);
        tiltFrame->appendSub(animatedVerticalSplDist);
    }
    if (covMarker == nullptr) {
        createCoverageMarker();
        storeEntityTree();
    }

    // Without a registered configuration class the array stays without configuration.
    bool newPatchConf = false;
    if (ownPatchConf == nullptr && venue != nullptr && venue->patchConfs != nullptr) {
        PatchConf* conf = venue->patchConfs->add(Q4NCArrayPatchConf::getCreateType());
        if (dynamic_cast<Q4NCArrayPatchConf*>(conf) != nullptr) {
            bindPatchConf(conf);
            newPatchConf = true;
        } else if (conf != nullptr) {
            venue->patchConfs->remove(conf);
        }
    }

    while (cabinetsSize() > initialCabinetsNo)
        removeCabinet();
    while (cabinetsSize() < initialCabinetsNo)
        addCabinet();
    positionCabinets();
    renumberCabinets();
    if (newPatchConf)
        rebuildPatchConf();

    selCabinet = cabinetsSize() >= 2 ? cabinets[1] : (cabinets.empty() ? nullptr : cabinets[0]);
    geometryChanged();
    recalcCovStartPoint();
    recalcCovStopPoint();
    setX(0.0);
    setY(2.0);
    setZ(12.0);
    if (newPatchConf)
        setManualDesign(false);
    callBacks->venueViewCallBacks.setNeedUpdate();
}

// Cabinet list -------------------------------------------------------------------------------

void Q4NCSpeakerArray::addCabinet()
{
    if (tiltFrame == nullptr)
        return;
    auto* cabinet = new Q4NCCabinet();
    tiltFrame->appendSub(cabinet);
    cabinets.push_back(cabinet);
    storeEntityTree();
    cabinet->init();
}

void Q4NCSpeakerArray::removeCabinet()
{
    if (cabinets.empty())
        return;
    Cabinet* last = cabinets.back();
    if (last == selCabinet)
        selCabinet = cabinetsSize() >= 2 ? cabinets[cabinets.size() - 2] : nullptr;
    cabinets.pop_back();
    if (tiltFrame != nullptr)
        tiltFrame->deleteSub(last);
    storeEntityTree();
}

void Q4NCSpeakerArray::setCabinetsNo(int n)
{
    if (n < minCabinetsNo || n > maxCabinetsNo || n == cabinetsSize())
        return;
    while (cabinetsSize() < n)
        addCabinet();
    while (cabinetsSize() > n)
        removeCabinet();
    storeEntityTree();
    positionCabinets();
    renumberCabinets();
    rebuildPatchConf();
    autoCalcualteSplayAnglesIfNecessary();
    speakerRelay().updateSplayAngleList();
    if (highlighting())
        highlight();
}

// Placement ----------------------------------------------------------------------------------

double Q4NCSpeakerArray::modAngle(int i)
{
    double sum = 0.0;
    for (int k = 0; k <= i && k < cabinetsSize(); ++k)
        sum += cabinets[static_cast<std::size_t>(k)]->getRealSplayAngle();
    return -sum;
}

// Each builder walks the accumulated splay from the top: -a_i - 90 degrees is straight down for
// an unsplayed cabinet.
void Q4NCSpeakerArray::modVect()
{
    frontVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        frontVectors[static_cast<std::size_t>(i)] =
            std::polar(cabinets[static_cast<std::size_t>(i)]->frontStep, (modAngle(i) - 90.0) * degreesToRadians);
}

void Q4NCSpeakerArray::tmyVect()
{
    dropVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        dropVectors[static_cast<std::size_t>(i)] =
            std::polar(cabinets[static_cast<std::size_t>(i)]->refDrop, (modAngle(i) - 90.0) * degreesToRadians);
}

void Q4NCSpeakerArray::tmxVect()
{
    depthVectors.resize(cabinets.size());
    for (int i = 0; i < cabinetsSize(); ++i)
        depthVectors[static_cast<std::size_t>(i)] = std::polar(cabinets[static_cast<std::size_t>(i)]->refDepth,
                                                               (modAngle(i) - 90.0 - 90.0) * degreesToRadians);
}

std::complex<double> Q4NCSpeakerArray::mcVect(int i)
{
    const auto n = static_cast<int>(std::min({frontVectors.size(), dropVectors.size(), depthVectors.size()}));
    if (i < 0 || i >= n)
        return {0.0, 0.0};
    std::complex<double> p{0.0, 0.0};
    for (int k = 0; k < i; ++k)
        p += frontVectors[static_cast<std::size_t>(k)];
    return p + dropVectors[static_cast<std::size_t>(i)] + depthVectors[static_cast<std::size_t>(i)];
}

void Q4NCSpeakerArray::positionCabinets()
{
    modVect();
    tmyVect();
    tmxVect();
    for (int i = 0; i < cabinetsSize(); ++i) {
        Cabinet* c = cabinets[static_cast<std::size_t>(i)];
        const std::complex<double> p = mcVect(i);
        c->setX(p.real());
        c->setZ(p.imag());
        c->setTheta(modAngle(i));
        geometryChanged();
    }
    callBacks->venueViewCallBacks.setNeedUpdate();
}

double Q4NCSpeakerArray::getBottomZ()
{
    if (cabinets.empty())
        return doubleRound(getTopZ(), 3);
    Cabinet* last = cabinets.back();
    double x = last->refDepth, y = 0.0, z = -(last->frontStep - last->refDrop);
    last->coordSystem.transPointToWorld(&x, &y, &z);
    return doubleRound(z, 3);
}

// Highlighting -------------------------------------------------------------------------------

void Q4NCSpeakerArray::highlight()
{
    for (Cabinet* c : cabinets)
        c->highlightArray();
    if (selCabinet != nullptr)
        selCabinet->highlight();
}

void Q4NCSpeakerArray::unhighlight()
{
    for (Cabinet* c : cabinets)
        c->unhighlightArray();
    if (selCabinet != nullptr)
        selCabinet->unhighlight();
}

void Q4NCSpeakerArray::selectThis()
{
    if (selCabinet != nullptr)
        selCabinet->selectThis();
    if (highlighting())
        highlight();
    if (venue != nullptr && venue->patchConfs != nullptr && ownPatchConf != nullptr)
        venue->patchConfs->select(venue->patchConfs->getIndexOf(ownPatchConf));
}

void Q4NCSpeakerArray::unselectThis()
{
    if (selCabinet != nullptr)
        selCabinet->unselectThis();
    if (highlighting())
        unhighlight();
}

// Rigging ------------------------------------------------------------------------------------

namespace {

void riggingChanged(SpeakerGroup& g)
{
    g.geometryChanged();
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
}

} // namespace

void Q4NCSpeakerArray::setGridType(char c)
{
    gridType = c;
    riggingChanged(*this);
}

void Q4NCSpeakerArray::setUsingLiftingBar(bool b)
{
    usingLiftingBar = b;
    riggingChanged(*this);
}

void Q4NCSpeakerArray::setLiftingBarPosition(char c)
{
    liftingBarPosition = c;
    riggingChanged(*this);
}

void Q4NCSpeakerArray::setLiftingBarPickPointsNo(int n)
{
    liftingBarPickPointsNo = n;
    riggingChanged(*this);
}

// Bounding boxes -----------------------------------------------------------------------------

bool Q4NCSpeakerArray::riggingHardwareCorners(double x[4], double y[4], double z[4]) const
{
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

void Q4NCSpeakerArray::getSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                        double& zMax)
{
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    if (cabinets.empty() || tiltFrame == nullptr)
        return;
    double ox = 0.0, oy = 0.0, oz = 0.0;
    tiltFrame->coordSystem.transPointToWorld(&ox, &oy, &oz);
    Box box(ox, oy, oz);
    for (Cabinet* c : cabinets) {
        double cx[8], cy[8], cz[8];
        if (c->getCornersWorldCoord(cx, cy, cz) == 0)
            for (int k = 0; k < 8; ++k)
                box.add(cx[k], cy[k], cz[k]);
    }
    double hx[4], hy[4], hz[4];
    if (riggingHardwareCorners(hx, hy, hz))
        for (int k = 0; k < 4; ++k) {
            tiltFrame->coordSystem.transPointToWorld(&hx[k], &hy[k], &hz[k]);
            box.add(hx[k], hy[k], hz[k]);
        }
    box.write(xMin, xMax, yMin, yMax, zMin, zMax);
}

void Q4NCSpeakerArray::getLocalSpkBoundaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                             double& zMax)
{
    if (cabinets.empty() || tiltFrame == nullptr)
        return;
    Box box(0.0, 0.0, 0.0);
    for (Cabinet* c : cabinets) {
        double cx[8], cy[8], cz[8];
        if (c->getCornersWorldCoord(cx, cy, cz) == 0)
            for (int k = 0; k < 8; ++k) {
                coordSystem.transPointFromWorld(&cx[k], &cy[k], &cz[k]);
                box.add(cx[k], cy[k], cz[k]);
            }
    }
    double hx[4], hy[4], hz[4];
    if (riggingHardwareCorners(hx, hy, hz))
        for (int k = 0; k < 4; ++k) {
            tiltFrame->coordSystem.transPointToWorld(&hx[k], &hy[k], &hz[k]);
            coordSystem.transPointFromWorld(&hx[k], &hy[k], &hz[k]);
            box.add(hx[k], hy[k], hz[k]);
        }
    box.write(xMin, xMax, yMin, yMax, zMin, zMax);
}

// Copies -------------------------------------------------------------------------------------

void Q4NCSpeakerArray::makeDuplicate(Q4NCSpeakerArray* copy, bool linkInputLevel, bool linkGeometry,
                                     bool linkPatchConf)
{
    if (copy == nullptr || copy == this)
        return;
    copy->copyInputLevelFrom(this);
    copy->copyGeometryFrom(this);
    copy->copyPatchConfFrom(this);
    if (venue != nullptr && venue->speakers != nullptr) {
        Speakers::LinkGrps& links = venue->speakers->linkGrps;
        if (linkInputLevel)
            links.inputLinks.link(copy, this);
        if (linkGeometry) {
            links.geometryLinks.link(copy, this);
            if (linkPatchConf)
                links.patchConfLinks.link(copy, this);
        }
    }
    copy->setName(getName() + " copy");
    copy->setY(getY() + 2.0);
}

// The callers pass arrays of this class only; anything else is left alone rather than cast.
void Q4NCSpeakerArray::copyInputLevelFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<Q4NCSpeakerArray*>(master);
    if (other == nullptr || other == this || other->ownPatchConf == nullptr || ownPatchConf == nullptr)
        return;
    ownPatchConf->setInputLevelChoice(other->ownPatchConf->inputLevelChoice);
    ownPatchConf->setUserDefinedInputLevel(other->ownPatchConf->getUserDefinedInputLevel());
}

void Q4NCSpeakerArray::copyGeometryFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<Q4NCSpeakerArray*>(master);
    if (other == nullptr || other == this)
        return;
    setManualDesign(true);
    setX(other->getX());
    setZ(other->getZ());
    // The copy is the mirror image.
    setRotation(-other->getRotation());
    setTilt(other->getTilt());
    setCovStart(other->getCovStart());
    setCovStop(other->getCovStop());
    setMaxHeight(other->getMaxHeight());
    setMinHeight(other->getMinHeight());
    if (venue != nullptr && venue->is2D)
        for (int k = 0; k < 3; ++k)
            covStartBk[k] = other->covStartBk[k];
    setCabinetsNo(other->getCabinetsNo());
    std::vector<int> indexes;
    for (Cabinet* c : other->cabinets)
        indexes.push_back(c->getSplayAngleIndex());
    setAllSplayAng(indexes);
}

void Q4NCSpeakerArray::copyPatchConfFrom(SpeakerGroup* master)
{
    auto* other = dynamic_cast<Q4NCSpeakerArray*>(master);
    if (other == nullptr || other == this || other->ownPatchConf == nullptr || ownPatchConf == nullptr)
        return;
    Q4NCArrayPatchConf& from = *other->ownPatchConf;
    Q4NCArrayPatchConf& to = *ownPatchConf;
    bool isDefault = false, isModified = false, autoCurvature = false;
    std::string confName;
    char type = 'N', curvature = 'C';
    int modNo = -1;
    from.getConfiguration(isDefault, confName, isModified, type, modNo, autoCurvature, curvature);
    if (isDefault) {
        to.setDefaultConf(type, modNo);
        return;
    }
    if (to.getAutoConnections()) {
        to.makeDefaultCtrlConnection();
    } else {
        for (int group = 0; group < from.getAmpsModsGrpsNo(); ++group)
            for (int connection = 0; connection < 3; ++connection) {
                int controller = -1, channel = -1;
                from.getChannel2AmpConnection(controller, channel, group, connection);
                to.setChannel2AmpConnection(controller, channel, group, connection);
            }
    }
    to.setCtrlNo(from.getCtrlNo());
    for (int k = 0; k < 2; ++k) {
        Controller* src = from.controllers[k];
        Controller* dst = to.controllers[k];
        if (src == nullptr || dst == nullptr)
            continue;
        const std::size_t n = std::min(src->channels.size(), dst->channels.size());
        for (std::size_t ch = 0; ch < n; ++ch)
            *dst->channels[ch] = *src->channels[ch];
    }
}
