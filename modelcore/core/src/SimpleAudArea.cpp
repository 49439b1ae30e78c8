#include "AudAreaSupport.h"

#include <modelcore/SimpleAudArea.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <numbers>

SimpleAudArea::SimpleAudArea() : SimpleAudArea(0.0, 0.0, 0.0, 30.0, 10.0, 30.0, 0.0)
{
}

SimpleAudArea::SimpleAudArea(double x, double y, double z, double length, double height, double width,
                             double rotAngle)
    : x(x), y(y), z(z), length(length), height(height), width(width), rotAngle(rotAngle)
{
    xmlName = "SimpleAudArea";
    for (int i = 0; i < 4; ++i)
        face->attachVertex(body->createVertex());
    positionVertexes();
}

void SimpleAudArea::init()
{
    AudienceArea::init();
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
    const double current = b >= std::numbers::pi / 2 ? -a : a;
    sceneObject->rotateThis(0.0, 0.0, rotAngle * std::numbers::pi / 180.0 - current);
}

void SimpleAudArea::setX(double v)
{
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
    rotAngle = v;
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
    return 0;
}

xmlNode* SimpleAudArea::createXmlNode()
{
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
    height = xmlGetFloatProp(node, "Height");
    length = xmlGetFloatProp(node, "Length");
    width = xmlGetFloatProp(node, "Width");
    positionVertexes();
    rotAngle = xmlGetFloatProp(node, "RotAngle");
    turnToAngle();
    x = xmlGetFloatProp(node, "XCoord");
    y = xmlGetFloatProp(node, "YCoord");
    z = xmlGetFloatProp(node, "ZCoord");
    movetoParent(x, y, z);
    setColor(xmlGetUnsigIntProp(node, "Color"));
    sceneObject->generate();
}
