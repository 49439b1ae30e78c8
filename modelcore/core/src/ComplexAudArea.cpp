/*
 * Implements an audience area whose outline is a free polygon of CAAPoint corners. The corners
 * live in the body's vertex pool and are attached to the face in the same order, so one index
 * serves both. selectedCorner points into that pool and decides where addPoint inserts and what
 * removePoint deletes. Edits finish by regenerating the scene object, then updating the lists and
 * redrawing the ear-height plane.
 */
#include "AudAreaSupport.h"

#include <modelcore/ComplexAudArea.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>

#include <cmath>

ComplexAudArea::ComplexAudArea()
{
    xmlName = "ComplexAudArea";
}

// Needs body, face and sceneObject to exist already. It gives the area its first corner and
// selects it.
void ComplexAudArea::init()
{
    CAAPoint* p = new CAAPoint();
    body->appendVertex(p);
    p->moveto(10.0, 10.0, 10.0);
    face->attachVertex(p);
    selectedCorner = p;
    sceneObject->generate();
    audarea::storeEntityTree();
    redrawEarHightPlane();
    audarea::setNeedUpdate();
}

// i must lie between 0 and pointsSize() - 1.
CAAPoint* ComplexAudArea::pointAt(int i)
{
    // Every vertex of this body's pool is a corner made here.
    return static_cast<CAAPoint*>(body->vertexPool.getUnitAt(i));
}

int ComplexAudArea::pointsSize()
{
    return body->vertexPool.count;
}

void ComplexAudArea::addPoint()
{
    if (selectedCorner != nullptr)
        selectedCorner->unselectThis();
    const int n = pointsSize();
    CAAPoint* p = new CAAPoint();
    // With fewer than three corners the new one is simply appended, without being moved to a
    // computed position.
    if (n < 3) {
        body->appendVertex(p);
        face->attachVertex(p);
    } else {
        int s = getSelectedPointIndex();
        // Without a selection the new corner goes after the last one.
        if (s < 0)
            s = n - 1;
        // The neighbour after the last corner is the first one. With four corners, s = 1 gives a =
        // 2 and the new corner takes index 2; s = 3 gives a = 0 and the new corner is appended as
        // index 4.
        const int a = s == n - 1 ? 0 : s + 1;
        CAAPoint* cs = pointAt(s);
        CAAPoint* ca = pointAt(a);
        // The midpoint is taken from coordinates cut to whole numbers: 10.7 and 15.2 give (10 +
        // 15) * 0.5 = 12.5.
        p->moveto((std::trunc(cs->x) + std::trunc(ca->x)) * 0.5, (std::trunc(cs->y) + std::trunc(ca->y)) * 0.5,
                  (std::trunc(cs->z) + std::trunc(ca->z)) * 0.5);
        if (a > 0) {
            // Pool and face must receive the corner at the same position, or their orders would
            // drift apart.
            body->appendVertexAtPos(p, static_cast<unsigned>(a));
            face->attachVertexAtPos(p, static_cast<unsigned>(a));
        } else {
            body->appendVertex(p);
            face->attachVertex(p);
        }
    }
    selectedCorner = p;
    sceneObject->generate();
    p->selectThis();
    audarea::updateAudAreaList();
    audarea::updateAudAreaSel();
    redrawEarHightPlane();
    audarea::setNeedUpdate();
}

void ComplexAudArea::removePoint()
{
    // The last remaining corner can't be removed.
    if (pointsSize() < 2 || selectedCorner == nullptr)
        return;
    selectedCorner->unselectThis();
    // The index has to be read while selectedCorner is still set, because the search compares
    // against that pointer.
    const int i = getSelectedPointIndex();
    CAAPoint* doomed = selectedCorner;
    selectedCorner = nullptr;
    // The face lets go of the corner before the body deletes it; otherwise the face would keep a
    // pointer to freed memory.
    face->detachVertex(doomed);
    body->deleteVertex(doomed);
    sceneObject->generate();
    // The selection moves to the corner before the removed one, so removing index 2 selects index
    // 1. Removing index 0 selects the new first corner.
    if (i > 0)
        selectedCorner = pointAt(i - 1);
    else if (pointsSize() > 0)
        selectedCorner = pointAt(0);
    if (selectedCorner != nullptr)
        selectedCorner->selectThis();
    audarea::updateAudAreaList();
    audarea::updateAudAreaSel();
    redrawEarHightPlane();
    audarea::setNeedUpdate();
}

void ComplexAudArea::selectPoint(int i)
{
    if (selectedCorner != nullptr)
        selectedCorner->unselectThis();
    // An index out of range leaves selectedCorner unchanged, so the old corner is selected again
    // below.
    if (i >= 0 && i < pointsSize())
        selectedCorner = pointAt(i);
    if (selectedCorner != nullptr)
        selectedCorner->selectThis();
    audarea::updateAudAreaPointSel();
    audarea::setNeedUpdate();
}

CAAPoint* ComplexAudArea::selectedPoint()
{
    return selectedCorner;
}

int ComplexAudArea::getSelectedPointIndex()
{
    if (selectedCorner == nullptr)
        return -1;
    for (int i = 0; i < pointsSize(); ++i)
        if (pointAt(i) == selectedCorner)
            return i;
    return -1;
}

void ComplexAudArea::offsetBy(double dx, double dy, double dz)
{
    body->move(dx, dy, dz);
    // The ear plane may share the area's body, and moving it again would then apply the offset
    // twice.
    if (earPlaneBody != nullptr && earPlaneBody != body)
        earPlaneBody->move(dx, dy, dz);
    sceneObject->generate();
    audarea::updateAudAreaSel();
}

int ComplexAudArea::whichType()
{
    return static_cast<int>(Kind::complex);
}

xmlNode* ComplexAudArea::createXmlNode()
{
    XmlNodePtr node = audarea::newElement(xmlName);
    writeBaseXml(node.get());
    XmlNodePtr points = audarea::newElement("Points");
    for (int i = 0; i < pointsSize(); ++i)
        xmlAddChild(points.get(), pointAt(i)->createXmlNode());
    xmlAddChild(node.get(), points.release());
    return node.release();
}

void ComplexAudArea::loadFromXml(xmlNode* node)
{
    if (!xmlIsElement(node, xmlName))
        throw ProjectLoadE("The ComplexAudArea class can not load its data from a xml node with the specified name");
    readBaseXml(node);
    // The count before loading separates reuse from creation. With one corner present and four in
    // the file, the first element overwrites corner 0 and the other three append new corners.
    const int n = pointsSize();
    for (xmlNode* list : XmlElements(node, "Points")) {
        int i = 0;
        for (xmlNode* c : XmlElements(list)) {
            // A new corner goes to the end and becomes the selection, as addPoint would place it
            // after the last one added; one redraw follows at the end instead of one per corner.
            if (i >= n) {
                CAAPoint* p = new CAAPoint();
                const int k = pointsSize();
                if (k >= 3) {
                    CAAPoint* last = pointAt(k - 1);
                    CAAPoint* first = pointAt(0);
                    p->moveto((std::trunc(last->x) + std::trunc(first->x)) * 0.5,
                              (std::trunc(last->y) + std::trunc(first->y)) * 0.5,
                              (std::trunc(last->z) + std::trunc(first->z)) * 0.5);
                }
                body->appendVertex(p);
                face->attachVertex(p);
                selectedCorner = p;
            }
            // Both branches meet here: the coordinates from the file replace whatever position the
            // corner had.
            pointAt(i)->loadFromXml(c);
            ++i;
        }
    }
    setColor(xmlGetUnsigIntProp(node, "Color"));
    // The corner stays selected but loses its mark.
    if (selectedCorner != nullptr)
        selectedCorner->unhighlight();
    sceneObject->generate();
    redrawEarHightPlane();
}
