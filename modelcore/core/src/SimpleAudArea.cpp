/*
 * Models a rectangular audience plane by a reference corner, a length, a width, a rise towards the
 * far edge and a turn about the vertical. The single-value setters test the new value against the
 * distance range, store it, adjust the scene object and then announce the change, so a refused
 * value leaves everything as it was. Loading instead writes the fields directly, rebuilds the
 * geometry step by step and tests the finished rectangle near the end.
 */
#include "AudAreaSupport.h"

#include <modelcore/SimpleAudArea.h>

#include <basetools/DistanceLimit.h>
#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <cmath>
#include <numbers>

namespace {

// Whether every corner of the rectangle these values make lies within the distance range: the corners
// as positionVertexes places them, turned about the vertical by `rotAngle` and moved to (x, y, z).
bool rectangleWithinDistanceLimit(double x, double y, double z, double length, double height, double width,
                                  double rotAngle)
{
    const double a = rotAngle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double corners[4][3] = {
        {0.0, 0.0, 0.0}, {0.0, width, 0.0}, {length, width, height}, {length, 0.0, height}};
    // Example: with x = y = 0, length 30, width 10 and a turn of 90 degrees, corner 2 lands at
    // (-10, 30), since 30*0 - 10*1 = -10 and 30*1 + 10*0 = 30.
    for (const auto& k : corners)
        if (!withinDistanceLimit(x + k[0] * c - k[1] * s) || !withinDistanceLimit(y + k[0] * s + k[1] * c) ||
            !withinDistanceLimit(z + k[2]))
            return false;
    return true;
}

} // namespace

SimpleAudArea::SimpleAudArea() : SimpleAudArea(0.0, 0.0, 0.0, 30.0, 10.0, 30.0, 0.0)
{
}

SimpleAudArea::SimpleAudArea(double x, double y, double z, double length, double height, double width,
                             double rotAngle)
    : x(x), y(y), z(z), length(length), height(height), width(width), rotAngle(rotAngle)
{
    xmlName = "SimpleAudArea";
    // The four vertices must exist before positionVertexes runs, because it fetches them from the
    // pool by index 0 to 3.
    for (int i = 0; i < 4; ++i)
        face->attachVertex(body->createVertex());
    positionVertexes();
}

void SimpleAudArea::init()
{
    AudienceArea::init();
    // The constructor only shapes the rectangle in the object's own frame; the stored angle and
    // place are applied here.
    turnToAngle();
    movetoParent(x, y, z);
    audarea::setNeedUpdate();
}

void SimpleAudArea::positionVertexes()
{
    // Corner 0 is the reference corner; the far edge (corners 2 and 3) rises by height.
    const double corners[4][3] = {
        {0.0, 0.0, 0.0}, {0.0, width, 0.0}, {length, width, height}, {length, 0.0, height}};
    for (int i = 0; i < 4; ++i) {
        double cx = corners[i][0], cy = corners[i][1], cz = corners[i][2];
        // The corners are local while moveto takes world coordinates. Going through the object's
        // present frame keeps its place and turn when only a size changes.
        sceneObject->coordSystem.transPointToWorld(&cx, &cy, &cz);
        body->vertexPool.getUnitAt(i)->moveto(cx, cy, cz);
    }
    sceneObject->generate();
    redrawEarHightPlane();
}

void SimpleAudArea::turnToAngle()
{
    double a = 0.0, b = 0.0, c = 0.0;
    coordSystem.getAnglesToOtherX(&sceneObject->coordSystem, &a, &b, &c);
    // The angle a carries no direction; b at or beyond a right angle marks a negative turn.
    // rotateThis turns relative to the present stance, so only the difference is applied: standing
    // at 20 degrees with rotAngle 50, the object turns by 30.
    const double current = b >= std::numbers::pi / 2 ? -a : a;
    sceneObject->rotateThis(0.0, 0.0, rotAngle * std::numbers::pi / 180.0 - current);
}

// Puts the value into the chosen field just for the test and restores the old one before throwing.
// The field is unchanged on return too, so the setter still has to store the value.
void SimpleAudArea::refuseBeyondDistanceLimit(double SimpleAudArea::*field, double value)
{
    const double kept = this->*field;
    this->*field = value;
    const bool within = rectangleWithinDistanceLimit(x, y, z, length, height, width, rotAngle);
    this->*field = kept;
    if (!within)
        throw UserInputE("The rectangle's corners would lie beyond the distance range.", beyondDistanceLimitText());
}

void SimpleAudArea::setX(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::x, v);
    x = v;
    movetoParent(x, y, z);
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getX()
{
    return x;
}

void SimpleAudArea::setY(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::y, v);
    y = v;
    movetoParent(x, y, z);
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getY()
{
    return y;
}

void SimpleAudArea::setZ(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::z, v);
    z = v;
    movetoParent(x, y, z);
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getZ()
{
    return z;
}

void SimpleAudArea::setHeight(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::height, v);
    height = v;
    positionVertexes();
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getHeight()
{
    return height;
}

void SimpleAudArea::setLength(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::length, v);
    length = v;
    positionVertexes();
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getLength()
{
    return length;
}

void SimpleAudArea::setRotAngle(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::rotAngle, v);
    rotAngle = v;
    // The corners keep their local places under a turn, so positionVertexes is not needed here.
    turnToAngle();
    sceneObject->generate();
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getRotAngle()
{
    return rotAngle;
}

void SimpleAudArea::setWidth(double v)
{
    refuseBeyondDistanceLimit(&SimpleAudArea::width, v);
    width = v;
    positionVertexes();
    audarea::geometryChanged();
    audarea::setNeedUpdate();
}

double SimpleAudArea::getWidth()
{
    return width;
}

void SimpleAudArea::offsetBy(double dx, double dy, double dz)
{
    x += dx;
    y += dy;
    z += dz;
    movetoParent(x, y, z);
    audarea::updateAudAreaSel();
}

int SimpleAudArea::whichType()
{
    return static_cast<int>(Kind::simple);
}

xmlNode* SimpleAudArea::createXmlNode()
{
    // The guard frees the element if a later step throws; release hands ownership to the caller.
    XmlNodePtr node = audarea::newElement(xmlName);
    writeBaseXml(node.get());
    xmlSetFloatProp(node.get(), "XCoord", getX());
    xmlSetFloatProp(node.get(), "YCoord", getY());
    xmlSetFloatProp(node.get(), "ZCoord", getZ());
    xmlSetFloatProp(node.get(), "Height", getHeight());
    xmlSetFloatProp(node.get(), "Length", getLength());
    xmlSetFloatProp(node.get(), "Width", getWidth());
    xmlSetFloatProp(node.get(), "RotAngle", getRotAngle());
    return node.release();
}

void SimpleAudArea::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlName))
        throw ProjectLoadE("The SimpleAudArea class can not load its data from a xml node with the specified name");
    readBaseXml(node);
    height = xmlGetDistanceProp(node, "Height");
    length = xmlGetDistanceProp(node, "Length");
    width = xmlGetDistanceProp(node, "Width");
    // The sizes must be read by now, since the corners are built from them; the turn and the move
    // follow once their own values are in.
    positionVertexes();
    rotAngle = xmlGetFloatProp(node, "RotAngle");
    turnToAngle();
    x = xmlGetDistanceProp(node, "XCoord");
    y = xmlGetDistanceProp(node, "YCoord");
    z = xmlGetDistanceProp(node, "ZCoord");
    movetoParent(x, y, z);
    // Values that are acceptable singly can still put a corner out of range, for instance an x
    // close to the limit plus the length, so the whole rectangle is tested.
    if (!rectangleWithinDistanceLimit(x, y, z, length, height, width, rotAngle))
        throw ProjectLoadE(beyondDistanceLimitText());
    setColor(xmlGetUnsigIntProp(node, "Color"));
    sceneObject->generate();
}
