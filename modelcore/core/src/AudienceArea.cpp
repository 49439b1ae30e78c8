/*
 * Holds what every kind of audience area shares: a scene object with one body and face, its
 * colour, transparency and enabled state, the result textures and the ear-height plane. The ear
 * plane is either the area's own face or a raised copy of its body; redrawEarHightPlane() remakes
 * it and keeps its face listed in the venue while the area is enabled. Point and dimension
 * operations throw here and are left to the kinds that have them, so shared code asks kind()
 * before it touches points. writeBaseXml() and readBaseXml() must agree on the order of the result
 * children, which are matched by position.
 */
#include "AudAreaSupport.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/NormalSplDist.h>
#include <modelcore/ResultsLeftOut.h>
#include <modelcore/Venue.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/Rounding.h>
#include <basetools/XmlProp.h>

#include <algorithm>
#include <string>

// Shared by all areas: an area of ear plane type 1 or 2 takes its height from here at each redraw,
// so a change shows only once the area is redrawn.
double AudienceArea::standingEarHeight = 1.8;
double AudienceArea::sittingEarHeight = 1.4;

namespace {

std::size_t slotCount()
{
    // A negative graph count becomes zero, since the cast to an unsigned size would turn it into a
    // huge number.
    return static_cast<std::size_t>(std::max(0, NormalSplDist::splGraphsNo));
}

void dropEarPlaneFromVenue(poly2d* f)
{
    if (venue == nullptr || f == nullptr)
        return;
    auto it = std::find(venue->earPlanes.begin(), venue->earPlanes.end(), f);
    if (it != venue->earPlanes.end())
        venue->earPlanes.erase(it);
}

unsigned int channelByte(double c)
{
    // Clamped so that a component above 1 cannot spill into the neighbouring byte when the colour
    // is packed: 1.2 gives 306 and is cut to 255.
    return static_cast<unsigned int>(std::clamp(doubleToInt(c * 255.0), 0, 255));
}

} // namespace

AudienceArea::AudienceArea()
    : currentSPL(slotCount()), memorySPL1(slotCount()), memorySPL2(slotCount()), memorySPL3(slotCount())
{
    BasicUnit::setName("New area");
    sceneObject = createObject();
    body = sceneObject->createPoly3d();
    face = body->createPoly2d();
    face->polygonMode = 2;
    face->upwardNormal = true;
    audarea::setNeedUpdate();
}

AudienceArea::~AudienceArea()
{
    // The venue's list holds plain pointers, so the face has to leave it before the area goes.
    if (earPlaneBody != nullptr)
        dropEarPlaneFromVenue(earPlaneFace);
    for (SPLGraphTexture* frame : animFrames)
        delete frame;
    animFrames.clear();
    deleteBars();
}

void AudienceArea::init()
{
}

// Selecting marks the area only while highlighting is on; AudAreas::setHighlighting() marks the
// selected area later if it is switched on.
void AudienceArea::selectThis()
{
    if (!audarea::highlighting())
        return;
    highlight();
    if (kind() == Kind::complex && selectedPoint() != nullptr)
        selectedPoint()->highlight();
}

// Clears the highlight whether or not highlighting is on, and on every point rather than just the
// selected one, so no mark outlives the selection.
void AudienceArea::unselectThis()
{
    unhighlight();
    if (kind() == Kind::complex)
        for (int i = 0; i < pointsSize(); ++i)
            pointAt(i)->unhighlight();
}

void AudienceArea::setName(std::string& n)
{
    BasicUnit::setName(n.c_str());
    audarea::updateAudAreaList();
    audarea::updateAudAreaSel();
}

std::string AudienceArea::getName()
{
    return name;
}

void AudienceArea::setColor(unsigned int c)
{
    // Red sits in the lowest byte: 0x804020 gives red 32/255, green 64/255 and blue 128/255.
    // getColor() packs in the same order.
    red = (c & 0xffu) / 255.0;
    green = ((c >> 8) & 0xffu) / 255.0;
    blue = ((c >> 16) & 0xffu) / 255.0;
    face->setColor(red, green, blue);
    sceneObject->generate();
    // A raised plane has a face of its own and needs the colour too; otherwise the ear plane is
    // the face just coloured.
    if (earPlaneFace != nullptr && earPlaneFace != face)
        earPlaneFace->setColor(red, green, blue);
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

unsigned int AudienceArea::getColor()
{
    return channelByte(red) | (channelByte(green) << 8) | (channelByte(blue) << 16);
}

void AudienceArea::getColorOrbscene(double& r, double& g, double& b)
{
    r = face->color[0];
    g = face->color[1];
    b = face->color[2];
}

void AudienceArea::highlight()
{
    face->setHighlight(true);
    sceneObject->generate();
    audarea::setNeedUpdate();
}

void AudienceArea::unhighlight()
{
    face->setHighlight(false);
    sceneObject->generate();
    audarea::setNeedUpdate();
}

void AudienceArea::setTransparency(double a)
{
    face->transparent = a < 1.0;
    face->alpha = static_cast<float>(a);
    // Kept apart from the face so that restoreOwnFace() can bring it back after the face has
    // served as ear plane.
    transparency = a;
    sceneObject->generate();
    audarea::setNeedUpdate();
}

void AudienceArea::setEnabled(bool e)
{
    enabled = e;
    if (e)
        sceneObject->show();
    else
        sceneObject->hide();
    redrawEarHightPlane();
    // Needed here because the redraw returns early for a disabled area, without announcing the
    // change that takes the area out of the venue's box.
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

bool AudienceArea::getEnabled()
{
    return enabled;
}

// For such a polygon the flag is stored as true whatever was asked. getInSPLGraphList() still
// answers false until there are three corners, and from then on the stored true counts.
void AudienceArea::setInSPLGraphList(bool v)
{
    // A polygon of fewer than three corners has no plane to calculate on.
    if (kind() == Kind::complex && pointsSize() < 3)
        inSPLGraphList = true;
    else
        inSPLGraphList = v;
}

bool AudienceArea::getInSPLGraphList()
{
    if (kind() == Kind::complex && pointsSize() < 3)
        return false;
    return inSPLGraphList;
}

// The box comes from the vertices of the area's own body, so a raised ear plane does not enlarge
// it. A body without vertices gives all zeros.
void AudienceArea::getPlaneBoudaries(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin,
                                     double& zMax)
{
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0;
    bool first = true;
    for (vertex* v : body->vertexPool.units) {
        // The first vertex sets both ends of each range, so the origin is not drawn into the box
        // of an area that lies away from it.
        if (first) {
            xMin = xMax = v->x;
            yMin = yMax = v->y;
            zMin = zMax = v->z;
            first = false;
            continue;
        }
        xMin = std::min(xMin, v->x);
        xMax = std::max(xMax, v->x);
        yMin = std::min(yMin, v->y);
        yMax = std::max(yMax, v->y);
        zMin = std::min(zMin, v->z);
        zMax = std::max(zMax, v->z);
    }
}

// Asks whether the area could be shifted by (dx, dy, dz), without moving it. Testing the box is
// enough, as its ends are the extreme corner coordinates: with x from 2 to 10 and dx 5, the values
// 7 and 15 are tested.
bool AudienceArea::cornersWithinDistanceLimit(double dx, double dy, double dz)
{
    double xMin, xMax, yMin, yMax, zMin, zMax;
    getPlaneBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    return withinDistanceLimit(xMin + dx) && withinDistanceLimit(xMax + dx) && withinDistanceLimit(yMin + dy) &&
           withinDistanceLimit(yMax + dy) && withinDistanceLimit(zMin + dz) && withinDistanceLimit(zMax + dz);
}

std::string AudienceArea::beyondDistanceLimitText()
{
    return "The audience area \"" + getName() + "\" would reach more than 100 km from the venue's origin.";
}

double AudienceArea::getAproxHeight()
{
    double xMin, xMax, yMin, yMax, zMin, zMax;
    getPlaneBoudaries(xMin, xMax, yMin, yMax, zMin, zMax);
    return zMax - zMin;
}

int AudienceArea::whichType()
{
    return static_cast<int>(Kind::none);
}

void AudienceArea::checkPlanes()
{
}

void AudienceArea::clearIndexSPL(int)
{
}

// Ear-height plane ---------------------------------------------------------------------------

void AudienceArea::setEarHightPlaneOffset(int type, double offset)
{
    earPlaneType = type;
    // Type 0 brings its own offset, and one below 0.1 means no separate plane: 0.05 makes the
    // area's face the ear plane, 1.2 raises a copy by 1.2. The other types ignore `offset` and
    // keep the stored one.
    if (type == 0) {
        earPlaneOffset = offset;
        noEarHightPlane = offset < 0.1;
    } else {
        noEarHightPlane = false;
    }
    redrawEarHightPlane();
    audarea::setNeedUpdate();
    audarea::updateAudAreaSel();
}

void AudienceArea::getEarHightPlaneOffset(int& type, double& offset)
{
    type = earPlaneType;
    offset = earPlaneOffset;
}

// Type 1 is the sitting height, type 2 the standing one; an unknown type gives 0.
double AudienceArea::getEarHightPlaneOffset()
{
    switch (earPlaneType) {
    case 0:
        return earPlaneOffset;
    case 1:
        return sittingEarHeight;
    case 2:
        return standingEarHeight;
    default:
        return 0.0;
    }
}

bool AudienceArea::getNoEarHightPlane()
{
    return noEarHightPlane;
}

poly2d* AudienceArea::earHeigthPlane()
{
    return earPlaneFace;
}

// Undoes what a face used as ear plane may have been given, texture and lighting included, from
// the colour and transparency kept in the area.
void AudienceArea::restoreOwnFace()
{
    face->textureId = 0;
    face->textured = false;
    face->setColor(red, green, blue);
    face->setLighting(true);
    face->transparent = transparency < 1.0;
    face->alpha = static_cast<float>(transparency);
}

// Removes the old plane, then builds the new one from the area's present shape, so it has to be
// called again whenever the shape, the offset or the enabled state changes.
void AudienceArea::redrawEarHightPlane()
{
    const double h = getEarHightPlaneOffset();
    if (earPlaneBody != nullptr) {
        // Taken out of the venue's list before the body is deleted; afterwards the list would hold
        // a dangling pointer.
        dropEarPlaneFromVenue(earPlaneFace);
        // With no separate plane the body is the area itself: it must be restored, not deleted.
        if (earPlaneBody == body)
            restoreOwnFace();
        else
            sceneObject->deletePoly3d(earPlaneBody);
        earPlaneBody = nullptr;
        earPlaneFace = nullptr;
    }
    // A disabled area ends here with no ear plane and no entry in the venue's list.
    if (!enabled)
        return;
    if (noEarHightPlane) {
        earPlaneBody = body;
        earPlaneFace = face;
    } else {
        poly3d* copy = new poly3d(body);
        sceneObject->appendPoly3d(copy);
        earPlaneBody = copy;
        earPlaneFace = copy->getUnitAt(0);
        sceneObject->generate();
        audarea::storeEntityTree();
        // Only the copy is raised; the area's own body keeps its height.
        copy->move(0.0, 0.0, h);
        earPlaneFace->setLighting(false);
        earPlaneFace->transparent = true;
        earPlaneFace->alpha = 0.0f;
        // The plane is remade from the area; it is never written with the scene.
        copy->fileSave = false;
    }
    sceneObject->generate();
    audarea::storeEntityTree();
    // One entry is added per redraw, matching the single one dropEarPlaneFromVenue() erases, so an
    // area is listed at most once.
    if (venue != nullptr)
        venue->earPlanes.push_back(earPlaneFace);
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

// Operations of the other kind ---------------------------------------------------------------

void AudienceArea::refuseWrongKind(const char* operation)
{
    throw RecoverableException(std::string("AudienceArea::") + operation + " on an area of another kind",
                               "This operation is not available for this kind of audience area.");
}

CAAPoint* AudienceArea::pointAt(int)
{
    refuseWrongKind("pointAt");
}

// Shared code such as unselectThis() checks for Kind::complex before calling this, as the call
// would otherwise throw on a kind that does not override it.
int AudienceArea::pointsSize()
{
    refuseWrongKind("pointsSize");
}

void AudienceArea::addPoint()
{
    refuseWrongKind("addPoint");
}

void AudienceArea::removePoint()
{
    refuseWrongKind("removePoint");
}

void AudienceArea::selectPoint(int)
{
    refuseWrongKind("selectPoint");
}

CAAPoint* AudienceArea::selectedPoint()
{
    refuseWrongKind("selectedPoint");
}

void AudienceArea::setX(double)
{
    refuseWrongKind("setX");
}

double AudienceArea::getX()
{
    refuseWrongKind("getX");
}

void AudienceArea::setY(double)
{
    refuseWrongKind("setY");
}

double AudienceArea::getY()
{
    refuseWrongKind("getY");
}

void AudienceArea::setZ(double)
{
    refuseWrongKind("setZ");
}

double AudienceArea::getZ()
{
    refuseWrongKind("getZ");
}

void AudienceArea::setHeight(double)
{
    refuseWrongKind("setHeight");
}

double AudienceArea::getHeight()
{
    refuseWrongKind("getHeight");
}

void AudienceArea::setLength(double)
{
    refuseWrongKind("setLength");
}

double AudienceArea::getLength()
{
    refuseWrongKind("getLength");
}

void AudienceArea::setRotAngle(double)
{
    refuseWrongKind("setRotAngle");
}

double AudienceArea::getRotAngle()
{
    refuseWrongKind("getRotAngle");
}

void AudienceArea::setWidth(double)
{
    refuseWrongKind("setWidth");
}

double AudienceArea::getWidth()
{
    refuseWrongKind("getWidth");
}

// Element ------------------------------------------------------------------------------------

xmlNode* AudienceArea::createXmlNode()
{
    XmlNodePtr node = audarea::newElement(xmlName);
    writeBaseXml(node.get());
    return node.release();
}

void AudienceArea::loadFromXml(xmlNode* node)
{
    readBaseXml(node);
}

void AudienceArea::writeBaseXml(xmlNode* node)
{
    // The reader asks for "Enabled" under the same condition, so the two must change together.
    if (audarea::is2DProject())
        xmlSetBoolProp(node, "Enabled", enabled);
    xmlSetStrProp(node, "Name", getName());
    xmlSetUnsigIntProp(node, "Color", getColor());
    xmlSetIntProp(node, "EarHightPlaneOffsetType", earPlaneType);
    xmlSetFloatProp(node, "EarHightPlaneOffsetValue", earPlaneOffset);
    xmlSetBoolProp(node, "NoEarHightPlane", noEarHightPlane);
    // The element then has no result children, and readBaseXml() stops at the first missing one.
    if (ResultsLeftOut::now())
        return;
    // Four per list whatever the slot count, so that files of every build line up.
    SPLGraphTexture unset;
    for (std::vector<SPLGraphTexture>* list : {&currentSPL, &memorySPL1, &memorySPL2, &memorySPL3})
        for (std::size_t i = 0; i < 4; ++i) {
            // Slots this build lacks are written from `unset` to hold their place. With two slots,
            // children 3 and 4 are fillers and memorySPL1 still starts at child 5; with the four
            // averages there are 20 children.
            SPLGraphTexture& t = i < list->size() ? (*list)[i] : unset;
            xmlAddChild(node, t.createXmlNode());
        }
    for (SPLGraphTexture* t : {&currentAvrSPL, &memoryAvrSPL1, &memoryAvrSPL2, &memoryAvrSPL3})
        xmlAddChild(node, t->createXmlNode());
}

void AudienceArea::readBaseXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlName))
        throw ProjectLoadE("The AudienceArea class can not load its data from a xml node with the specified name");
    if (audarea::is2DProject())
        setEnabled(xmlGetBoolProp(node, "Enabled"));
    std::string n = xmlGetStrProp(node, "Name");
    setName(n);
    int type = 1;
    double offset = 0.0;
    bool none = false;
    try {
        // Read into locals first, so that a missing attribute leaves the fields untouched and the
        // older form decides alone.
        type = xmlGetIntProp(node, "EarHightPlaneOffsetType");
        offset = xmlGetDistanceProp(node, "EarHightPlaneOffsetValue", "height");
        none = xmlGetBoolProp(node, "NoEarHightPlane");
    } catch (const XmlPropE&) {
        // The older form: seated or standing, and no results.
        earPlaneType = xmlGetBoolProp(node, "Seated") ? 1 : 2;
        earPlaneOffset = 0.0;
        noEarHightPlane = false;
        return;
    }
    earPlaneType = type;
    earPlaneOffset = offset;
    noEarHightPlane = none;

    // The results by position, whatever the children's names; slots beyond this build's count are
    // read and dropped.
    std::vector<SPLGraphTexture*> targets;
    // Same order as in writeBaseXml(). A null target marks a slot this build does not have.
    for (std::vector<SPLGraphTexture>* list : {&currentSPL, &memorySPL1, &memorySPL2, &memorySPL3})
        for (std::size_t i = 0; i < 4; ++i)
            targets.push_back(i < list->size() ? &(*list)[i] : nullptr);
    for (SPLGraphTexture* t : {&currentAvrSPL, &memoryAvrSPL1, &memoryAvrSPL2, &memoryAvrSPL3})
        targets.push_back(t);
    xmlNode* child = xmlFirstElement(node);
    for (SPLGraphTexture* t : targets) {
        // With fewer children than targets, the remaining textures keep what they held.
        if (child == nullptr)
            break;
        // A child without a slot is still read, into a throwaway texture, and then stepped over,
        // so the next target meets its own child.
        SPLGraphTexture dropped;
        (t != nullptr ? *t : dropped).loadFromXml(child);
        child = xmlNextElement(child);
    }
}
