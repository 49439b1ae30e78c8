#include <modelcore/PolarPattern.h>

#include <orbscene/CoordSystem.h>
#include <orbscene/vertex.h>

#include <hookrelay/CallBacks.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>


#include <numbers>

PolarPattern::PolarPattern(SpeakerArray* array, CoordSystem* f) : spkArray(array), frame(f) {}

void PolarPattern::init() {}

void PolarPattern::calcDistToNearestPlan() {}

// The graphs and result lists come with the polar-pattern calculation; none holds data yet.
bool PolarPattern::hasData() const { return false; }

namespace {

// The entity's origin in its parent's frame.
void positionInParent(Entity& e, double& x, double& z)
{
    double px = e.coordSystem.center->x;
    double py = e.coordSystem.center->y;
    double pz = e.coordSystem.center->z;
    if (e.parent != nullptr && e.parent != &e)
        e.parent->coordSystem.transPointFromWorld(&px, &py, &pz);
    x = px;
    z = pz;
}

} // namespace

void PolarPattern::setX(double x)
{
    double oldX = 0.0;
    double z = 0.0;
    positionInParent(*this, oldX, z);
    movetoParent(x, 0.0, z);
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void PolarPattern::setZ(double z)
{
    double x = 0.0;
    double oldZ = 0.0;
    positionInParent(*this, x, oldZ);
    movetoParent(x, 0.0, z);
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void PolarPattern::setTheta(double degrees)
{
    const double difference = degrees - theta;
    theta = degrees;
    rotateThis(0.0, -difference * std::numbers::pi / 180.0, 0.0);
    callBacks->venueViewCallBacks.setNeedUpdate();
}

void PolarPattern::refreshGraphs() {}

void PolarPattern::storeGraphInMemory(int) {}

void PolarPattern::clearMemory(int) {}

xmlNode* PolarPattern::createXmlNode() { return xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("PolarPattern")); }

// The graphs that read the element's children come with the polar-pattern calculation.
void PolarPattern::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, "PolarPattern"))
        throw ProjectLoadE("The PolarPattern class can not load its data from a xml node with the specified name");
}
