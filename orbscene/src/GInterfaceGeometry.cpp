// The facade's object, polygon-body, face and vertex groups.

#include <orbscene/GInterface.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/world.h>

#include "DoomedElements.h"
#include "GInterfaceSupport.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace ginterface;

void GInterface::clearObjectDependents()
{
    currentPoly3d = nullptr;
    clearBodyDependents();
}

void GInterface::clearBodyDependents()
{
    currentPoly2d = nullptr;
    currentVertex = nullptr;
}

// Object group -----------------------------------------------------------------

int GInterface::objectCreate()
{
    clearObjectDependents();
    currentObject = sceneRoot->createObject();
    return currentObject == nullptr ? 1 : 0;
}

int GInterface::objectCreateCopy()
{
    if (currentObject == nullptr)
        return 1;
    auto copy = std::make_unique<object>(currentObject);
    clearObjectDependents();
    if (sceneRoot->appendObject(copy.get()) != 0)
        return 1;
    currentObject = copy.release();
    return 0;
}

int GInterface::objectDelete()
{
    object* o = currentObject;
    if (o == nullptr)
        return 1;
    currentObject = nullptr;
    clearObjectDependents();
    // Only a static object itself: an advanced object selected as object is not one, and the
    // static object that merely shares its id is another.
    if (!holdsElement(sceneRoot->objectList, o))
        return 1;
    DoomedElements doomed;
    doomed.addObject(o);
    doomed.forgetIn(*this);
    return sceneRoot->objectList.deleteUnit(o->ID);
}

int GInterface::objectGenerate()
{
    if (currentObject == nullptr)
        return 1;
    // An advanced object must also note the pose its lists are built in, or it is drawn misplaced.
    if (auto* adv = dynamic_cast<AdvancedObject*>(currentObject))
        return adv->GenerateDisplayList();
    return currentObject->GenerateDisplayList();
}

int GInterface::objectToggleFileSave(bool save)
{
    if (currentObject == nullptr)
        return -1;
    currentObject->fileSave = save;
    return currentObject->fileSave ? 1 : 0;
}

int GInterface::objectSelectByID(int id)
{
    clearObjectDependents();
    return selectByID(sceneRoot->objectList, id, currentObject);
}

int GInterface::objectSelectByIndex(int i)
{
    clearObjectDependents();
    return selectByIndex(sceneRoot->objectList, i, currentObject);
}

int GInterface::objectMove(double dx, double dy, double dz)
{
    if (currentObject == nullptr)
        return 1;
    return currentObject->move(dx, dy, dz);
}

int GInterface::objectRotate(double a, double b, double c)
{
    if (currentObject == nullptr)
        return 1;
    return currentObject->rotate(a, b, c);
}

int GInterface::objectScale(double sx, double sy, double sz)
{
    if (currentObject == nullptr)
        return 1;
    return currentObject->scale(sx, sy, sz);
}

int GInterface::objectHide()
{
    if (currentObject == nullptr)
        return 1;
    currentObject->hide();
    return 0;
}

int GInterface::objectShow()
{
    if (currentObject == nullptr)
        return 1;
    currentObject->show();
    return 0;
}

int GInterface::objectHighlightPoints(bool on)
{
    if (currentObject == nullptr)
        return 1;
    return currentObject->highlightPoints(on);
}

int GInterface::objectHighlightFaces(bool on)
{
    if (currentObject == nullptr)
        return 1;
    return currentObject->highlightFaces(on);
}

int GInterface::objectGetID()
{
    return idOf(currentObject);
}

int GInterface::objectGetType()
{
    return typeOf(currentObject);
}

int GInterface::objectSetType(int t)
{
    return setTypeOf(currentObject, t);
}

int GInterface::objectSetString(const char* s)
{
    return setNameOf(currentObject, s);
}

int GInterface::objectGetString(char** out)
{
    return nameOf(currentObject, out);
}

int GInterface::objectSetDataString(int i, std::string s)
{
    return setDataStringOf(currentObject, i, std::move(s));
}

int GInterface::objectSetDataDouble(int i, double v)
{
    return setDataDoubleOf(currentObject, i, v);
}

int GInterface::objectGetDataString(int i, std::string& out)
{
    return dataStringOf(currentObject, i, out);
}

int GInterface::objectGetDataDouble(int i, double& out)
{
    return dataDoubleOf(currentObject, i, out);
}

int GInterface::objectStackPush()
{
    return push(objectStack, currentObject);
}

int GInterface::objectStackPop()
{
    return pop(objectStack, currentObject);
}

// Poly3d group -----------------------------------------------------------------

int GInterface::poly3dCreate()
{
    if (currentObject == nullptr)
        return 1;
    poly3d* p = currentObject->createPoly3d();
    if (p == nullptr)
        return 1;
    currentPoly3d = p;
    clearBodyDependents();
    return 0;
}

int GInterface::poly3dCreateCopy()
{
    if (currentObject == nullptr || currentPoly3d == nullptr)
        return 1;
    auto copy = std::make_unique<poly3d>(currentPoly3d);
    clearBodyDependents();
    if (currentObject->appendPoly3d(copy.get()) != 0)
        return 1;
    currentPoly3d = copy.release();
    return 0;
}

int GInterface::poly3dDelete()
{
    poly3d* p = currentPoly3d;
    if (p == nullptr || currentObject == nullptr)
        return 1;
    currentPoly3d = nullptr;
    clearBodyDependents();
    // Only this very body: the current object's body that merely shares its id is another.
    if (!holdsElement(*currentObject, p))
        return 1;
    DoomedElements doomed;
    doomed.addBody(p);
    doomed.forgetIn(*this);
    return currentObject->deletePoly3d(p);
}

int GInterface::poly3dSelectByID(int id)
{
    if (currentObject == nullptr)
        return 1;
    clearBodyDependents();
    return selectByID(*currentObject, id, currentPoly3d);
}

int GInterface::poly3dSelectByIndex(int i)
{
    if (currentObject == nullptr)
        return 1;
    clearBodyDependents();
    return selectByIndex(*currentObject, i, currentPoly3d);
}

int GInterface::poly3dMove(double dx, double dy, double dz)
{
    if (currentPoly3d == nullptr)
        return 1;
    return currentPoly3d->move(dx, dy, dz);
}

int GInterface::poly3dRotate(double a, double b, double c)
{
    if (currentPoly3d == nullptr)
        return 1;
    return currentPoly3d->rotate(a, b, c, nullptr);
}

int GInterface::poly3dToggleFileSave(bool save)
{
    if (currentPoly3d == nullptr)
        return -1;
    currentPoly3d->fileSave = save;
    return currentPoly3d->fileSave ? 1 : 0;
}

int GInterface::poly3dHighlightPoints(bool on)
{
    if (currentPoly3d == nullptr)
        return 1;
    return currentPoly3d->highlightPoints(on);
}

int GInterface::poly3dHighlightFaces(bool on)
{
    if (currentPoly3d == nullptr)
        return 1;
    return currentPoly3d->highlightFaces(on);
}

int GInterface::poly3dGetID()
{
    return idOf(currentPoly3d);
}

int GInterface::poly3dGetType()
{
    return typeOf(currentPoly3d);
}

int GInterface::poly3dSetType(int t)
{
    return setTypeOf(currentPoly3d, t);
}

int GInterface::poly3dStackPush()
{
    return push(poly3dStack, currentPoly3d);
}

int GInterface::poly3dStackPop()
{
    return pop(poly3dStack, currentPoly3d);
}

// Poly2d group -----------------------------------------------------------------

int GInterface::poly2dCreate()
{
    if (currentPoly3d == nullptr)
        return 1;
    poly2d* f = currentPoly3d->createPoly2d();
    if (f == nullptr)
        return 1;
    currentPoly2d = f;
    return 0;
}

int GInterface::poly2dDelete()
{
    poly2d* f = currentPoly2d;
    if (f == nullptr || currentPoly3d == nullptr)
        return 1;
    currentPoly2d = nullptr;
    // Only this very face: the current body's face that merely shares its id is another.
    if (!holdsElement(*currentPoly3d, f))
        return 1;
    DoomedElements doomed;
    doomed.addFace(f);
    doomed.forgetIn(*this);
    return currentPoly3d->deletePoly2d(f);
}

int GInterface::poly2dMirror()
{
    if (currentPoly2d == nullptr)
        return 1;
    currentPoly2d->mirror();
    return 0;
}

int GInterface::poly2dSelectByID(int id)
{
    if (currentPoly3d == nullptr)
        return 1;
    return selectByID(*currentPoly3d, id, currentPoly2d);
}

int GInterface::poly2dSelectByIndex(int i)
{
    if (currentPoly3d == nullptr)
        return 1;
    return selectByIndex(*currentPoly3d, i, currentPoly2d);
}

int GInterface::poly2dEnableIntersect()
{
    if (currentPoly2d == nullptr)
        return 1;
    if (std::find(intersectFaces.begin(), intersectFaces.end(), currentPoly2d) != intersectFaces.end())
        return 1;
    intersectFaces.push_back(currentPoly2d);
    return 0;
}

int GInterface::poly2dEnableTransparency(float alpha)
{
    if (currentPoly2d == nullptr)
        return -1;
    currentPoly2d->transparent = true;
    currentPoly2d->alpha = alpha;
    return 0;
}

int GInterface::poly2dDisableTransparency()
{
    if (currentPoly2d == nullptr)
        return -1;
    currentPoly2d->transparent = false;
    return 0;
}

int GInterface::poly2dTextureAttach()
{
    if (currentTexture == nullptr || currentPoly2d == nullptr)
        return 1;
    currentPoly2d->textureId = currentTexture->ID;
    currentPoly2d->textured = true;
    return 0;
}

int GInterface::poly2dTextureDetach()
{
    if (currentPoly2d == nullptr)
        return 1;
    currentPoly2d->textureId = 0;
    currentPoly2d->textured = false;
    return 0;
}

int GInterface::poly2dGetTexturing(bool* out)
{
    if (currentPoly2d == nullptr || out == nullptr)
        return 1;
    *out = currentPoly2d->textured;
    return 0;
}

namespace {

// Position among the face's corners of the corner with the vertex's id; -1 when none.
int cornerOf(const poly2d* f, const vertex* v)
{
    return f->findIndexByID(v->ID);
}

// The corner record of the current vertex on the current face, or null.
vertex* cornerRecord(poly2d* f, vertex* v)
{
    if (f == nullptr || v == nullptr)
        return nullptr;
    return f->cornerData.getUnitAt(cornerOf(f, v));
}

} // namespace

int GInterface::poly2dSetColorRGB(double r, double g, double b)
{
    if (currentVertex == nullptr || currentPoly2d == nullptr)
        return 1;
    return currentPoly2d->setColor(cornerOf(currentPoly2d, currentVertex), r, g, b);
}

int GInterface::poly2dGetColorRGB(double* r, double* g, double* b)
{
    vertex* rec = cornerRecord(currentPoly2d, currentVertex);
    if (rec == nullptr || r == nullptr || g == nullptr || b == nullptr)
        return 1;
    *r = rec->x;
    *g = rec->y;
    *b = rec->z;
    return 0;
}

int GInterface::poly2dSetTextureXY(double tx, double ty)
{
    if (currentVertex == nullptr || currentPoly2d == nullptr)
        return 1;
    return currentPoly2d->setTextureXY(cornerOf(currentPoly2d, currentVertex), tx, ty);
}

int GInterface::poly2dGetTextureXY(double* tx, double* ty)
{
    vertex* rec = cornerRecord(currentPoly2d, currentVertex);
    if (rec == nullptr || tx == nullptr || ty == nullptr)
        return 1;
    *tx = rec->textureX;
    *ty = rec->textureY;
    return 0;
}

int GInterface::poly2dSetHighlight(bool on)
{
    if (currentPoly2d == nullptr)
        return 1;
    currentPoly2d->setHighlight(on);
    return 0;
}

int GInterface::poly2dGetHighlight(bool* out)
{
    if (currentPoly2d == nullptr || out == nullptr)
        return 1;
    *out = currentPoly2d->getHighlight();
    return 0;
}

int GInterface::poly2dSetLighting(bool on)
{
    if (currentPoly2d == nullptr)
        return 1;
    currentPoly2d->setLighting(on);
    return 0;
}

int GInterface::poly2dGetLighting(bool* out)
{
    if (currentPoly2d == nullptr || out == nullptr)
        return 1;
    *out = currentPoly2d->getLighting();
    return 0;
}

int GInterface::poly2dSetCulling(bool on)
{
    if (currentPoly2d == nullptr)
        return 1;
    currentPoly2d->setCulling(on);
    return 0;
}

int GInterface::poly2dGetCulling(bool* out)
{
    if (currentPoly2d == nullptr || out == nullptr)
        return 1;
    *out = currentPoly2d->getCulling();
    return 0;
}

int GInterface::poly2dGetAnglesToCoordSystem(double* a, double* b, double* c)
{
    // Refused before anything is popped, so that a bad call does not cost the stacked frame.
    if (currentPoly2d == nullptr || coordSysStack.empty() || a == nullptr || b == nullptr || c == nullptr)
        return 1;
    currentPoly2d->getAnglesToCoordSystem(coordSysStack.back(), a, b, c);
    coordSysStack.pop_back();
    return 0;
}

namespace {

// A face's corners come from its own body's pool: a vertex of another body would be left behind
// in this face when that body deletes it.
bool sameBody(const poly2d* f, const vertex* v)
{
    return f->parent != nullptr && v->parent == f->parent;
}

} // namespace

int GInterface::poly2dVertexAttach()
{
    if (currentVertex == nullptr || currentPoly2d == nullptr || !sameBody(currentPoly2d, currentVertex))
        return 1;
    return currentPoly2d->attachVertex(currentVertex);
}

int GInterface::poly2dVertexDetach()
{
    if (currentVertex == nullptr || currentPoly2d == nullptr || !sameBody(currentPoly2d, currentVertex))
        return 1;
    return currentPoly2d->detachVertex(currentVertex);
}

int GInterface::poly2dGetID()
{
    return idOf(currentPoly2d);
}

int GInterface::poly2dGetType()
{
    return typeOf(currentPoly2d);
}

int GInterface::poly2dSetType(int t)
{
    return setTypeOf(currentPoly2d, t);
}

int GInterface::poly2dSetString(const char* s)
{
    return setNameOf(currentPoly2d, s);
}

int GInterface::poly2dGetString(char** out)
{
    return nameOf(currentPoly2d, out);
}

int GInterface::poly2dStackPush()
{
    return push(poly2dStack, currentPoly2d);
}

int GInterface::poly2dStackPop()
{
    return pop(poly2dStack, currentPoly2d);
}

// Vertex group -----------------------------------------------------------------

int GInterface::vertexCreate()
{
    if (currentPoly3d == nullptr)
        return 1;
    vertex* v = currentPoly3d->createVertex();
    if (v == nullptr)
        return 1;
    currentVertex = v;
    return 0;
}

int GInterface::vertexDelete()
{
    vertex* v = currentVertex;
    if (v == nullptr || currentPoly3d == nullptr)
        return 1;
    currentVertex = nullptr;
    // Only a vertex of the current body's own pool.
    if (!holdsElement(currentPoly3d->vertexPool, v))
        return 1;
    DoomedElements doomed;
    doomed.addVertex(v);
    doomed.forgetIn(*this);
    return currentPoly3d->deleteVertex(v);
}

int GInterface::vertexSelect3dByID(int id)
{
    if (currentPoly3d == nullptr)
        return 1;
    return selectByID(currentPoly3d->vertexPool, id, currentVertex);
}

int GInterface::vertexSelect3dByIndex(int i)
{
    if (currentPoly3d == nullptr)
        return 1;
    return selectByIndex(currentPoly3d->vertexPool, i, currentVertex);
}

int GInterface::vertexSelect2dByID(int id)
{
    if (currentPoly2d == nullptr)
        return 1;
    return selectByID(*currentPoly2d, id, currentVertex);
}

int GInterface::vertexSelect2dByIndex(int i)
{
    if (currentPoly2d == nullptr)
        return 1;
    return selectByIndex(*currentPoly2d, i, currentVertex);
}

int GInterface::vertexSetXYZ(double x, double y, double z)
{
    if (currentVertex == nullptr)
        return 1;
    currentVertex->moveto(x, y, z);
    return 0;
}

int GInterface::vertexGetXYZ(double* x, double* y, double* z)
{
    if (currentVertex == nullptr || x == nullptr || y == nullptr || z == nullptr)
        return 1;
    *x = currentVertex->x;
    *y = currentVertex->y;
    *z = currentVertex->z;
    return 0;
}

int GInterface::vertexSetHighlight(bool on)
{
    if (currentVertex == nullptr)
        return 1;
    currentVertex->setHighlight(on);
    return 0;
}

int GInterface::vertexGetHighlight(bool* out)
{
    if (currentVertex == nullptr || out == nullptr)
        return 1;
    *out = currentVertex->getHighlight();
    return 0;
}

int GInterface::vertexGetID()
{
    return idOf(currentVertex);
}

int GInterface::vertexGetType()
{
    return typeOf(currentVertex);
}

int GInterface::vertexSetType(int t)
{
    return setTypeOf(currentVertex, t);
}

int GInterface::vertexStackPush()
{
    return push(vertexStack, currentVertex);
}

int GInterface::vertexStackPop()
{
    return pop(vertexStack, currentVertex);
}
