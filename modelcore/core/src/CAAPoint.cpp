/*
 * Implements a corner of a complex audience area as a vertex that refreshes the scene when it is
 * edited. The setters change a coordinate and pass through moved, which finds the owning area by
 * climbing the scene tree. Loading writes the coordinates directly, so the area can redraw once
 * after all its corners are read.
 */
#include "AudAreaSupport.h"

#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <orbscene/object.h>
#include <orbscene/poly3d.h>

// A data member that enlarges CAAPoint stops the build here.
static_assert(sizeof(CAAPoint) == sizeof(vertex), "the body's pool deletes its corners as vertices");

const std::string CAAPoint::xmlName = "CAAPoint";

CAAPoint::CAAPoint() = default;

// Climbs from the corner's body to its object and on to the entity. The result is null for a
// corner not yet attached, or when the entity is of another kind.
ComplexAudArea* CAAPoint::area()
{
    poly3d* b = parent;
    if (b == nullptr || b->parent == nullptr)
        return nullptr;
    return dynamic_cast<ComplexAudArea*>(b->parent->parent);
}

double CAAPoint::getX()
{
    return x;
}

double CAAPoint::getY()
{
    return y;
}

double CAAPoint::getZ()
{
    return z;
}

void CAAPoint::setX(double v)
{
    x = v;
    moved();
}

void CAAPoint::setY(double v)
{
    y = v;
    moved();
}

void CAAPoint::setZ(double v)
{
    z = v;
    moved();
}

void CAAPoint::moved()
{
    ComplexAudArea* a = area();
    if (a != nullptr)
        a->sceneObject->generate();
    audarea::updateAudAreaSel();
    if (a != nullptr)
        a->redrawEarHightPlane();
    audarea::setNeedUpdate();
}

void CAAPoint::highlight()
{
    setHighlight(true);
    if (ComplexAudArea* a = area())
        a->sceneObject->generate();
    audarea::setNeedUpdate();
}

void CAAPoint::unhighlight()
{
    setHighlight(false);
    if (ComplexAudArea* a = area())
        a->sceneObject->generate();
    audarea::setNeedUpdate();
}

void CAAPoint::selectThis()
{
    if (audarea::highlighting())
        highlight();
}

// Unlike selectThis, this does not ask whether highlighting is on, so a mark set earlier goes away
// even if highlighting was switched off meanwhile.
void CAAPoint::unselectThis()
{
    unhighlight();
}

xmlNode* CAAPoint::createXmlNode()
{
    XmlNodePtr node = audarea::newElement(xmlName);
    xmlSetFloatProp(node.get(), "XCoord", x);
    xmlSetFloatProp(node.get(), "YCoord", y);
    xmlSetFloatProp(node.get(), "ZCoord", z);
    return node.release();
}

void CAAPoint::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlName))
        throw ProjectLoadE("The CAAPoint class can not load its data form a     xml node with the specified name");
    x = xmlGetDistanceProp(node, "XCoord");
    y = xmlGetDistanceProp(node, "YCoord");
    z = xmlGetDistanceProp(node, "ZCoord");
}
