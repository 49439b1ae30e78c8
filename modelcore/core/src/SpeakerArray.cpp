/*
 * Carries the behaviour common to groups of cabinets: rigging codes, geometry queries, aiming at
 * the coverage stop point, project file reading and writing, bounding boxes and duplication. Setup
 * comes in two halves: beginInit names the group and creates the tilt frame with its polar
 * pattern, vertical distributions and coverage marker, and placeAfterInit picks the selected
 * cabinet, refreshes the coverage points and places the group. Many results pass through world
 * coordinates, since cabinets, tilt frame and group each have a frame of their own. An empty
 * cabinet list is a valid state that the geometry methods answer separately.
 */
#include "SceneStore.h"

#include <modelcore/AnimatedVerticalSplDist.h>
#include <modelcore/Cabinet.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/PolarPattern.h>
#include <modelcore/ResultsLeftOut.h>
#include <modelcore/SpeakerArray.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>

#include <orbscene/CoordSystem.h>
#include <orbscene/vertex.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <numbers>
#include <string>

namespace {

constexpr double radiansToDegrees = 180.0 / std::numbers::pi;
constexpr double halfPi = std::numbers::pi / 2.0;

// What a user can enter (basetools' input range); a file beyond it is not one this system wrote.
constexpr double angleLimit = 3600.0;

const char* const wrongNodeText =
    "The Q4NSpeakerArray class can not load its data form a xml node with the specified name";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

std::string elementName(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

// An angle of the element within ±limit; ProjectLoadE naming element and attribute otherwise.
double boundedProp(xmlNode* node, const char* attribute, double limit)
{
    const double v = xmlGetFloatProp(node, attribute);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(std::fabs(v) <= limit))
        throw ProjectLoadE("The attribute \"" + std::string(attribute) + "\" of element \"" + elementName(node) +
                           "\" must lie between -" + std::to_string(static_cast<long>(limit)) + " and " +
                           std::to_string(static_cast<long>(limit)));
    return v;
}

// A rigging code as the user reads it: the letter, or its number when it is no printable letter.
std::string codeText(char c)
{
    // Going through unsigned char keeps codes above 127 positive: 0xE9 is shown as 233, not as a
    // negative number. A space counts as not printable here and is shown as 32.
    const auto v = static_cast<unsigned char>(c);
    return v > 0x20 && v < 0x7F ? "\"" + std::string(1, c) + "\"" : std::to_string(v);
}

std::string codeList(const char* codes)
{
    std::string s;
    for (const char* p = codes; *p != '\0'; ++p)
        s += (s.empty() ? "" : ", ") + std::string(1, *p);
    return s;
}

// A growing world-aligned box.
struct Box {
    // Starts as a single point, so lo never exceeds hi and no empty state is needed. Adding (2,
    // -1, 0) to a box begun at the origin gives lo (0, -1, 0) and hi (2, 0, 0).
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

// Rigging -----------------------------------------------------------------------------------

void SpeakerArray::refuseRiggingCode(const char* className, const char* accepted, char c, const char* what)
{
    // strchr also finds the terminating zero of a string, so without the first test the code '\0'
    // would count as accepted.
    if (c != '\0' && std::strchr(accepted, c) != nullptr)
        return;
    throw UserInputE(std::string("A ") + className + " takes the " + what + " " + codeList(accepted) + ", not " +
                     codeText(c) + ".");
}

void SpeakerArray::setGridType(char c)
{
    // A new type also refreshes the rigging frame and drawing through riggingChanged, whereas a
    // new position only reports changed geometry.
    gridType = c;
    riggingChanged();
}

void SpeakerArray::setGridPosition(char c)
{
    gridPosition = c;
    geometryChanged();
}

void SpeakerArray::riggingChanged()
{
    geometryChanged();
    callBacks->riggingInfoCallBacks.updateFrame();
    callBacks->riggingInfoCallBacks.updateRiggingInfoDrawing();
}

void SpeakerArray::loadRiggingCodes(xmlNode* node, const RiggingCodeSet& accepted)
{
    // Everything is collected in locals and reaches the fields after the try block, so the group
    // gets either the five values read or the five defaults, never a mixture.
    char type = accepted.defaultGridType;
    char position = accepted.defaultGridPosition;
    bool liftingBar = accepted.defaultUsingLiftingBar;
    char barPosition = accepted.defaultLiftingBarPosition;
    int pickPoints = accepted.defaultLiftingBarPickPointsNo;
    try {
        // Written as character codes; the getter reads decimal codes back as characters.
        const int typeCode = xmlGetIntProp(node, "GridType");
        const char positionRead = xmlGetCharProp(node, "GridPosition");
        const bool liftingBarRead = xmlGetBoolProp(node, "UseingLiftingBar");
        const char barPositionRead = xmlGetCharProp(node, "LiftingBarPosition");
        const int pickPointsRead = xmlGetIntProp(node, "LiftingBarPickPointsNo");
        const auto refuse = [node](const char* attribute, const std::string& must) {
            throw ProjectLoadE("The attribute \"" + std::string(attribute) + "\" of element \"" + elementName(node) +
                               "\" must be " + must);
        };
        const auto codes = [](const std::string& set) {
            std::string s;
            // Codes are listed as numbers because that is how the file holds them: the set "AB"
            // reads "65, 66" in the message.
            for (char c : set)
                s += (s.empty() ? "" : ", ") + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
            return "one of the codes " + s;
        };
        // The range test has to come before the cast to char. A value of 321 would otherwise
        // shrink to 65 on an eight-bit char and pass as 'A'.
        if (typeCode < 0 || typeCode > 255 || accepted.gridTypes.find(static_cast<char>(typeCode)) == std::string::npos)
            refuse("GridType", codes(accepted.gridTypes));
        if (accepted.gridPositions.find(positionRead) == std::string::npos)
            refuse("GridPosition", codes(accepted.gridPositions));
        if (accepted.liftingBarPositions.find(barPositionRead) == std::string::npos)
            refuse("LiftingBarPosition", codes(accepted.liftingBarPositions));
        // Unlike the codes, the pick points form a plain range from 1 up to the maximum that the
        // set gives.
        if (pickPointsRead < 1 || pickPointsRead > accepted.maxLiftingBarPickPoints)
            refuse("LiftingBarPickPointsNo",
                   "between 1 and " + std::to_string(accepted.maxLiftingBarPickPoints));
        type = static_cast<char>(typeCode);
        position = positionRead;
        liftingBar = liftingBarRead;
        barPosition = barPositionRead;
        pickPoints = pickPointsRead;
    } catch (const XmlPropE&) {
        // A file without them (or with one unreadable) takes every default together.
    }
    gridType = type;
    gridPosition = position;
    usingLiftingBar = liftingBar;
    liftingBarPosition = barPosition;
    liftingBarPickPointsNo = pickPoints;
}

// Geometry ----------------------------------------------------------------------------------

double SpeakerArray::getBottomZ()
{
    // An empty group has no extent, so its bottom equals its top.
    if (cabinets.empty())
        return doubleRound(getTopZ(), 3);
    Cabinet* bottom = cabinets.back();
    // The point is given in the last cabinet's own frame and only then taken to world, so the tilt
    // of that cabinet is included in the height. The list therefore has to run from top to bottom.
    double x = bottom->refDepth, y = 0.0, z = bottom->refDrop - bottom->frontStep;
    bottom->coordSystem.transPointToWorld(&x, &y, &z);
    return doubleRound(z, 3);
}

double SpeakerArray::getLowerCabBottomFaceAngle()
{
    // NaN means there is no cabinet. It compares unequal to everything, itself included, so
    // callers have to test for it with std::isnan.
    if (cabinets.empty())
        return std::numeric_limits<double>::quiet_NaN();
    double a = 0.0, b = 0.0, c = 0.0;
    cabinets.back()->coordSystem.getAnglesToOtherZ(&coordSystem, &a, &b, &c);
    const double angle = c * radiansToDegrees;
    // The angle c has no sign; a beyond a right angle makes it negative. The fixed 3.75 degrees
    // come off after the sign is set: c = 0.1 rad is about 5.73 degrees, which yields 1.98 or, on
    // the negative side, -9.48.
    return (a > halfPi ? -angle : angle) - 3.75;
}

// Works like getLowerCabBottomFaceAngle, but the caller chooses the degrees to subtract; NaN again
// stands for an empty group.
double SpeakerArray::bottomFaceAngleLess(double offset)
{
    if (cabinets.empty())
        return std::numeric_limits<double>::quiet_NaN();
    double a = 0.0, b = 0.0, c = 0.0;
    cabinets.back()->coordSystem.getAnglesToOtherZ(&coordSystem, &a, &b, &c);
    const double angle = c * 180.0 / std::numbers::pi;
    return (a > std::numbers::pi / 2.0 ? -angle : angle) - offset;
}

void SpeakerArray::updateCenter()
{
    if (polarPattern == nullptr)
        return;
    if (!cabinets.empty()) {
        // Within a placement scope the places read before stand, but for the cabinet placed last.
        const bool reuse = movedCabinet > 0 && places.size() == cabinets.size();
        places.resize(cabinets.size());
        double x = 0.0, z = 0.0, theta = 0.0;
        for (std::size_t k = 0; k < cabinets.size(); ++k) {
            CabinetPlace& p = places[k];
            // A negative or zero movedCabinet reads every place afresh. With four cabinets, four
            // stored places and movedCabinet 2, places 0, 1 and 3 are reused and only place 2 is
            // read again.
            if (!reuse || static_cast<int>(k) == movedCabinet) {
                Cabinet* c = cabinets[k];
                c->getXZ(p.x, p.z);
                p.theta = c->getTheta();
            }
            x += p.x;
            z += p.z;
            theta += p.theta;
        }
        // A negative movedCabinet means no placement scope is open. Dropping the places then keeps
        // a later scope from reusing positions that have since changed.
        if (movedCabinet < 0)
            places.clear();
        const double n = static_cast<double>(cabinets.size());
        // The pattern stands at the plain mean of the cabinets: angles of 0, 2 and 4 give it 2.
        polarPattern->setX(x / n);
        polarPattern->setZ(z / n);
        polarPattern->setTheta(theta / n);
        return;
    }
    // The group's origin and tilt, expressed in the frame the pattern hangs in.
    double x = getX(), y = getY(), z = getTopZ();
    // With no parent, or with the pattern as its own parent, there is no frame to convert into and
    // the world coordinates are used as they are.
    Entity* frame = polarPattern->parent;
    if (frame != nullptr && frame != polarPattern)
        frame->coordSystem.transPointFromWorld(&x, &y, &z);
    polarPattern->setX(x);
    polarPattern->setZ(z);
    // A pattern hanging in the tilt frame is already tilted with it, so its own angle must be 0;
    // otherwise the tilt would count twice.
    polarPattern->setTheta(frame != nullptr && frame == tiltFrame ? 0.0 : getTilt());
}

void SpeakerArray::aimArray()
{
    // Without a stop point there is nothing to aim at.
    if (covStopValid && !cabinets.empty()) {
        // The full ear height offset applies when the approximate stop height exceeds 0.1, and
        // half of it otherwise. With covStopZ at 2 and an offset of 1.2, the target height is 3.2
        // or 2.6.
        const double raise = covStopAproxHeight > 0.1 ? 1.0 : 0.5;
        const double tx = covStopX;
        const double ty = covStopY;
        const double tz = covStopZ + covStopEarHightPlaneOffset * raise;
        // Each step turns by the angle still missing, which shrinks step by step, more slowly the
        // nearer the target. Five steps can leave the aim short by an amount that depends on the
        // tilt it started from, and a reopened project, aimed from the saved tilt, came back at
        // another: after the five, the steps go on while the aim still moves by more than the last
        // bits of an angle.
        constexpr int stepLimit = 200;
        for (int i = 0; i < stepLimit; ++i) {
            double phi = 0.0, theta = 0.0;
            cabinets.front()->coordSystem.getPhiThetaToPoint(tx, ty, tz, &phi, &theta);
            // A theta of 90 degrees means the front cabinet points at the target. At 1.5 rad,
            // about 85.94 degrees, the correction is about 4.06; the next pass measures again from
            // the new tilt.
            const double correction = 90.0 - theta * radiansToDegrees;
            if (i >= 5 && !(std::fabs(correction) > 1e-13))
                break;
            setTilt(getTilt() + correction);
        }
    }
    // Runs even when there was nothing to aim at, so the list display is refreshed in either case.
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSel();
}

void SpeakerArray::beginInit(const char* initialName)
{
    // Directly: setName would refresh the group list for a group that is not listed yet.
    name = initialName;
    createTiltFrameParts();
}

void SpeakerArray::placeAfterInit(double z)
{
    // Prefers the second cabinet, falls back to the only one, and selects nothing in an empty
    // group.
    selCabinet = cabinetsSize() >= 2 ? cabinets[1] : (cabinets.empty() ? nullptr : cabinets[0]);
    geometryChanged();
    recalcCovStartPoint();
    recalcCovStopPoint();
    setX(0.0);
    setY(2.0);
    setZ(z);
}

void SpeakerArray::createTiltFrameParts(NormalVerticalSplDist* normalVertical)
{
    // Each part is created only if it is absent, so the method can be called again without
    // doubling anything. The tilt frame has to come first because the pattern and both
    // distributions are attached to it.
    if (tiltFrame == nullptr) {
        tiltFrame = createSub();
        scene_store::storeSceneTree();
    }
    if (polarPattern == nullptr) {
        polarPattern = new PolarPattern(this, &tiltFrame->coordSystem);
        tiltFrame->appendSub(polarPattern);
        polarPattern->init();
    }
    if (normalVerticalSplDist == nullptr) {
        SplDistributions* manager = venue != nullptr ? venue->splDistributions : nullptr;
        // A caller can supply its own kind of normal distribution; without one a standard one is
        // made. The manager is null when there is no venue.
        normalVerticalSplDist = normalVertical != nullptr ? normalVertical : new NormalVerticalSplDist(this, manager);
        tiltFrame->appendSub(normalVerticalSplDist);
        animatedVerticalSplDist = new AnimatedVerticalSplDist(this, manager);
        tiltFrame->appendSub(animatedVerticalSplDist);
    }
    if (covMarker == nullptr) {
        createCoverageMarker();
        scene_store::storeSceneTree();
    }
}

// Project file ------------------------------------------------------------------------------

xmlNode* SpeakerArray::createXmlNode()
{
    // The guard owns the element until release passes it to the caller, so an exception on the way
    // does not leak it.
    XmlNodePtr node(xmlNewNode(nullptr, X(xmlNodeName.c_str())));
    xmlSetStrProp(node.get(), "Name", name);
    // The place is read back from the frame, which a move reaches as a difference from where the
    // group stood, so that a reopened group can stand a last bit off the saved place; a nanometre
    // step keeps it saving the same text.
    xmlSetFloatProp(node.get(), "XCoord", doubleRound(getX(), 9));
    xmlSetFloatProp(node.get(), "YCoord", doubleRound(getY(), 9));
    xmlSetFloatProp(node.get(), "ZCoord", doubleRound(getTopZ(), 9));
    // Both angles are read back from the frames, whose last bits drift with every turn; a
    // nanodegree step keeps a reopened project saving the same text.
    xmlSetFloatProp(node.get(), "Rotation", doubleRound(getRotation(), 9));
    xmlSetFloatProp(node.get(), "Tilt", doubleRound(getTilt(), 9));
    xmlSetFloatProp(node.get(), "CovStart", covStart);
    xmlSetFloatProp(node.get(), "CovStop", covStop);
    // With results left out, the element carries its attributes alone. loadFromXml accepts that
    // form and returns once it finds no child element.
    if (ResultsLeftOut::now())
        return node.release();
    // The order of the children matters: loadFromXml takes the first child element for the pattern
    // and the one after it for the normal vertical distribution.
    if (polarPattern != nullptr)
        if (xmlNode* child = polarPattern->createXmlNode())
            xmlAddChild(node.get(), child);
    if (normalVerticalSplDist != nullptr)
        if (xmlNode* child = normalVerticalSplDist->createXmlNode())
            xmlAddChild(node.get(), child);
    return node.release();
}

void SpeakerArray::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlNodeName))
        throw ProjectLoadE(wrongNodeText);
    // The values go through the setters, so the frames move along with them. An exception partway
    // leaves the values set before it in place.
    setName(xmlGetStrProp(node, "Name"));
    setX(xmlGetDistanceProp(node, "XCoord"));
    setY(xmlGetDistanceProp(node, "YCoord"));
    setZ(xmlGetDistanceProp(node, "ZCoord"));
    setRotation(boundedProp(node, "Rotation", angleLimit));
    setTilt(boundedProp(node, "Tilt", angleLimit));
    setCovStart(xmlGetDistanceProp(node, "CovStart"));
    setCovStop(xmlGetDistanceProp(node, "CovStop"));

    xmlNode* patternNode = xmlFirstElement(node);
    if (patternNode == nullptr || polarPattern == nullptr)
        return;
    // The children are optional. If the pattern fails to load, the distribution after it is
    // skipped too, but the group keeps the attributes already read and the project goes on
    // loading.
    try {
        polarPattern->loadFromXml(patternNode);
    } catch (const std::exception&) {
        return;
    }
    xmlNode* verticalNode = xmlNextElement(patternNode);
    if (verticalNode == nullptr || normalVerticalSplDist == nullptr)
        return;
    try {
        normalVerticalSplDist->loadFromXml(verticalNode);
    } catch (const std::exception&) {
    }
}

void SpeakerArray::designAfterCount(bool onlyWhenSelected)
{
    // The angles must be settled before the list shows them and before the highlighting is drawn
    // from the cabinets.
    autoCalcualteSplayAnglesIfNecessary();
    callBacks->venueEntryCallBacks.speakerCallBacks.updateSplayAngleList();
    if (venue == nullptr || venue->speakers == nullptr || !venue->speakers->getHighlighting())
        return;
    // With onlyWhenSelected false the group is highlighted whether or not it is the selected one,
    // as long as highlighting is switched on.
    if (venue->speakers->selected == this || !onlyWhenSelected)
        highlight();
}

void SpeakerArray::highlight()
{
    // The selected cabinet comes last, so its own highlight is applied after the one it gets as a
    // member of the array.
    for (Cabinet* c : cabinets)
        c->highlightArray();
    if (selCabinet != nullptr)
        selCabinet->highlight();
}

void SpeakerArray::unhighlight()
{
    for (Cabinet* c : cabinets)
        c->unhighlightArray();
    if (selCabinet != nullptr)
        selCabinet->unhighlight();
}

// Boxes -------------------------------------------------------------------------------------

void SpeakerArray::worldBox(const RiggingCornersOf& hardware, double& xMin, double& xMax, double& yMin, double& yMax,
                            double& zMin, double& zMax)
{
    // The outputs are zeroed before the early return, so an empty group reports a box of zeros.
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    if (cabinets.empty() || tiltFrame == nullptr)
        return;
    double ox = 0.0, oy = 0.0, oz = 0.0;
    tiltFrame->coordSystem.transPointToWorld(&ox, &oy, &oz);
    // The box grows from the tilt frame's origin, which is therefore always inside it, even if no
    // cabinet delivers corners.
    Box box(ox, oy, oz);
    for (Cabinet* c : cabinets) {
        double cx[8], cy[8], cz[8];
        // A nonzero return means no usable corners, and that cabinet is left out of the box.
        if (c->getCornersWorldCoord(cx, cy, cz) == 0)
            for (int k = 0; k < 8; ++k)
                box.add(cx[k], cy[k], cz[k]);
    }
    RiggingCorners h{};
    // The hardware callback fills four corners in tilt frame coordinates and returns false when
    // there are none to add.
    if (hardware(h))
        for (int k = 0; k < 4; ++k) {
            tiltFrame->coordSystem.transPointToWorld(&h.x[k], &h.y[k], &h.z[k]);
            box.add(h.x[k], h.y[k], h.z[k]);
        }
    box.write(xMin, xMax, yMin, yMax, zMin, zMax);
}

void SpeakerArray::localBox(const RiggingCornersOf& hardware, double& xMin, double& xMax, double& yMin, double& yMax,
                            double& zMin, double& zMax)
{
    // Unlike worldBox, this return leaves the outputs untouched, so callers must give them
    // starting values.
    if (cabinets.empty() || tiltFrame == nullptr)
        return;
    Box box(0.0, 0.0, 0.0);
    for (Cabinet* c : cabinets) {
        double cx[8], cy[8], cz[8];
        if (c->getCornersWorldCoord(cx, cy, cz) == 0)
            for (int k = 0; k < 8; ++k) {
                // The corners arrive in world coordinates and are brought into the group's frame,
                // so the box does not change when the whole group is moved or turned.
                coordSystem.transPointFromWorld(&cx[k], &cy[k], &cz[k]);
                box.add(cx[k], cy[k], cz[k]);
            }
    }
    RiggingCorners h{};
    if (hardware(h))
        for (int k = 0; k < 4; ++k) {
            // The hardware corners take two steps, from the tilt frame to world and from there
            // into the group's frame, which keeps the tilt in the result.
            tiltFrame->coordSystem.transPointToWorld(&h.x[k], &h.y[k], &h.z[k]);
            coordSystem.transPointFromWorld(&h.x[k], &h.y[k], &h.z[k]);
            box.add(h.x[k], h.y[k], h.z[k]);
        }
    box.write(xMin, xMax, yMin, yMax, zMin, zMax);
}

// Copies ------------------------------------------------------------------------------------

void SpeakerArray::copyCoverageAndHeightsFrom(SpeakerGroup& other)
{
    setCovStart(other.getCovStart());
    setCovStop(other.getCovStop());
    setMaxHeight(other.getMaxHeight());
    setMinHeight(other.getMinHeight());
    // The backup start point is carried over only in a 2D venue; elsewhere this group keeps its
    // own.
    if (venue != nullptr && venue->is2D)
        for (int k = 0; k < 3; ++k)
            covStartBk[k] = other.covStartBk[k];
}

void SpeakerArray::copySplayIndexesFrom(SpeakerGroup& other)
{
    std::vector<int> indexes;
    for (Cabinet* c : other.cabinets)
        indexes.push_back(c->getSplayAngleIndex());
    // The indexes are handed over in one call, one for each cabinet of the other group and in its
    // order.
    setAllSplayAng(indexes);
}

void SpeakerArray::initDuplicate(SpeakerGroup* copy, bool linkInputLevel, bool linkGeometry, bool linkPatchConf,
                                 bool recopiesAfterLinking)
{
    // All three copies are made whatever the link flags say, so an unlinked duplicate still starts
    // out equal to its source.
    copy->copyInputLevelFrom(this);
    copy->copyGeometryFrom(this);
    copy->copyPatchConfFrom(this);
    if (venue != nullptr && venue->speakers != nullptr) {
        Speakers::LinkGrps& links = venue->speakers->linkGrps;
        if (linkInputLevel) {
            links.inputLinks.link(copy, this);
            // The repeated copy runs with the link already in place, for callers that ask for it.
            if (recopiesAfterLinking)
                copy->copyInputLevelFrom(this);
        }
        if (linkGeometry) {
            links.geometryLinks.link(copy, this);
            if (recopiesAfterLinking)
                copy->copyGeometryFrom(this);
            // Patch links depend on geometry links: linkPatchConf has no effect unless
            // linkGeometry is set as well.
            if (linkPatchConf) {
                links.patchConfLinks.link(copy, this);
                if (recopiesAfterLinking)
                    copy->copyPatchConfFrom(this);
            }
        }
    }
    copy->setName(getName() + " copy");
    // The offset keeps the duplicate from standing exactly on its source: a group at y = 3 gets
    // its copy at y = 5.
    copy->setY(getY() + 2.0);
}
