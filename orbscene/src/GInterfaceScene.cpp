// The facade's texture, coordinate-system, entity and advanced-object groups.

#include <orbscene/GInterface.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/Entity.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/world.h>

#include "DoomedElements.h"
#include "GInterfaceSupport.h"

#include <memory>
#include <string>

using namespace ginterface;

// Texture group ----------------------------------------------------------------

int GInterface::textureCreate()
{
    Texture* t = sceneRoot->textureList.createTexture();
    if (t == nullptr)
        return 1;
    currentTexture = t;
    return 0;
}

int GInterface::textureDelete()
{
    Texture* t = currentTexture;
    if (t == nullptr)
        return 1;
    currentTexture = nullptr;
    if (!holdsElement(sceneRoot->textureList, t))
        return 1;
    DoomedElements doomed;
    doomed.addTexture(t);
    doomed.forgetIn(*this);
    return sceneRoot->textureList.deleteTexture(t);
}

int GInterface::textureSetPixel(int x, int y, char r, char g, char b, char a)
{
    if (currentTexture == nullptr)
        return 1;
    return currentTexture->setPixel(x, y, r, g, b, a);
}

int GInterface::textureGetParms(int* width, int* height, signed char** data)
{
    if (currentTexture == nullptr)
        return 1;
    return currentTexture->getTextureDataParms(width, height, reinterpret_cast<char**>(data));
}

int GInterface::textureSetSizeXY(int width, int height)
{
    if (currentTexture == nullptr)
        return 1;
    // Passed on: a size the texture refuses is no success.
    return currentTexture->setTextureDataParms(width, height);
}

int GInterface::textureGenerate()
{
    if (currentTexture == nullptr)
        return 1;
    currentTexture->generate();
    return 0;
}

int GInterface::textureSelectByID(int id)
{
    return selectByID(sceneRoot->textureList, id, currentTexture);
}

int GInterface::textureSelectByIndex(int i)
{
    return selectByIndex(sceneRoot->textureList, i, currentTexture);
}

int GInterface::textureSelectByPoly2d()
{
    if (currentPoly2d == nullptr)
        return 1;
    return selectByID(sceneRoot->textureList, currentPoly2d->textureId, currentTexture);
}

int GInterface::textureGetID()
{
    return idOf(currentTexture);
}

int GInterface::textureSetString(const char* s)
{
    return setNameOf(currentTexture, s);
}

int GInterface::textureGetString(char** out)
{
    return nameOf(currentTexture, out);
}

int GInterface::textureGetFileName(char** out)
{
    if (currentTexture == nullptr)
        return 1;
    return currentTexture->getFileName(out);
}

int GInterface::textureSaveToFile(const char* path)
{
    if (currentTexture == nullptr || path == nullptr)
        return 1;
    return currentTexture->saveToFile(std::string(path));
}

int GInterface::textureStackPush()
{
    return push(textureStack, currentTexture);
}

int GInterface::textureStackPop()
{
    return pop(textureStack, currentTexture);
}

// CoordSys group ---------------------------------------------------------------

int GInterface::coordSysCreate()
{
    CoordSystem* c = sceneRoot->coordSystemList.createCordSys();
    if (c == nullptr)
        return 1;
    currentCoordSys = c;
    return 0;
}

int GInterface::coordSysDelete()
{
    CoordSystem* c = currentCoordSys;
    if (c == nullptr)
        return 1;
    currentCoordSys = nullptr;
    // Only the current system itself: the frame of an entity, an object or a camera is not in
    // the list, and the list's system that merely shares its id is someone else's.
    if (!holdsElement(sceneRoot->coordSystemList, c))
        return 1;
    DoomedElements doomed;
    doomed.addCoordSystem(c);
    doomed.forgetIn(*this);
    return sceneRoot->coordSystemList.deleteCordSys(c);
}

int GInterface::coordSysSelectByID(int id)
{
    return selectByID(sceneRoot->coordSystemList, id, currentCoordSys);
}

int GInterface::coordSysSelectByIndex(int i)
{
    return selectByIndex(sceneRoot->coordSystemList, i, currentCoordSys);
}

int GInterface::coordSysSelectByEntity()
{
    if (currentEntity == nullptr)
        return 1;
    currentCoordSys = &currentEntity->coordSystem;
    return 0;
}

int GInterface::coordSysSelectByAdvObject()
{
    if (currentAdvObject == nullptr)
        return 1;
    currentCoordSys = &currentAdvObject->coordSystem;
    return 0;
}

int GInterface::coordSysAlignToPoly2d()
{
    if (currentCoordSys == nullptr || currentPoly2d == nullptr)
        return 1;
    return currentCoordSys->alignToPoly2d(currentPoly2d);
}

int GInterface::coordSysTransPointToWorld(double* x, double* y, double* z)
{
    if (currentCoordSys == nullptr || x == nullptr || y == nullptr || z == nullptr)
        return 1;
    return currentCoordSys->transPointToWorld(x, y, z);
}

int GInterface::coordSysTransPointFromWorld(double* x, double* y, double* z)
{
    if (currentCoordSys == nullptr || x == nullptr || y == nullptr || z == nullptr)
        return 1;
    return currentCoordSys->transPointFromWorld(x, y, z);
}

int GInterface::coordSysMoveTo(double x, double y, double z)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->MoveTo(x, y, z);
    return 0;
}

int GInterface::coordSysParallelMoveX(double d)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->ParallelMoveX(d);
    return 0;
}

int GInterface::coordSysParallelMoveY(double d)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->ParallelMoveY(d);
    return 0;
}

int GInterface::coordSysParallelMoveZ(double d)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->ParallelMoveZ(d);
    return 0;
}

int GInterface::coordSysRotateAroundX(double a)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->RotateAroundX(a);
    return 0;
}

int GInterface::coordSysRotateAroundY(double a)
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->RotateAroundY(a);
    return 0;
}

int GInterface::coordSysRotateAroundZ(double a)
{
    if (currentCoordSys == nullptr)
        return -1;
    currentCoordSys->RotateAroundZ(a);
    return 0;
}

int GInterface::coordSysReset()
{
    if (currentCoordSys == nullptr)
        return 1;
    currentCoordSys->CoordSystemReset();
    return 0;
}

int GInterface::coordSysCenterGetXYZ(double* x, double* y, double* z)
{
    if (currentCoordSys == nullptr || x == nullptr || y == nullptr || z == nullptr)
        return 1;
    *x = currentCoordSys->center->x;
    *y = currentCoordSys->center->y;
    *z = currentCoordSys->center->z;
    return 0;
}

int GInterface::coordSysPointGetDistance(double x, double y, double z, double* d)
{
    if (currentCoordSys == nullptr || d == nullptr)
        return 1;
    *d = currentCoordSys->getDistanceToPoint(x, y, z);
    return 0;
}

int GInterface::coordSysPointGetPhiTheta(double x, double y, double z, double* phi, double* theta)
{
    if (currentCoordSys == nullptr)
        return 1;
    return currentCoordSys->getPhiThetaToPoint(x, y, z, phi, theta);
}

int GInterface::coordSysGetAnglesStack(double* a, double* b, double* c)
{
    if (currentCoordSys == nullptr || coordSysStack.empty())
        return 1;
    return currentCoordSys->getAnglesToOther(coordSysStack.back(), a, b, c);
}

int GInterface::coordSysGetAnglesStackX(double* a, double* b, double* c)
{
    if (currentCoordSys == nullptr || coordSysStack.empty())
        return 1;
    return currentCoordSys->getAnglesToOtherX(coordSysStack.back(), a, b, c);
}

int GInterface::coordSysGetAnglesStackY(double* a, double* b, double* c)
{
    if (currentCoordSys == nullptr || coordSysStack.empty())
        return 1;
    return currentCoordSys->getAnglesToOtherY(coordSysStack.back(), a, b, c);
}

int GInterface::coordSysGetAnglesStackZ(double* a, double* b, double* c)
{
    if (currentCoordSys == nullptr || coordSysStack.empty())
        return 1;
    return currentCoordSys->getAnglesToOtherZ(coordSysStack.back(), a, b, c);
}

int GInterface::coordSysStackPush()
{
    return push(coordSysStack, currentCoordSys);
}

int GInterface::coordSysStackPop()
{
    return pop(coordSysStack, currentCoordSys);
}

// Entity group -----------------------------------------------------------------

int GInterface::entityCreate()
{
    if (currentEntity == nullptr)
        return 1;
    Entity* e = currentEntity->createSub();
    if (e == nullptr)
        return 1;
    currentEntity = e;
    return 0;
}

int GInterface::entityDelete()
{
    Entity* e = currentEntity;
    if (e == nullptr || e == rootEntity)
        return 1;
    Entity* parent = e->parent;
    // An entity its parent does not hold (or that is its own parent) cannot be deleted from it.
    if (parent == nullptr || parent == e || !holdsElement(parent->subEntities, e))
        return 1;
    DoomedElements doomed;
    doomed.addEntity(e);
    doomed.forgetIn(*this);
    parent->deleteSub(e);
    currentEntity = rootEntity;
    return 0;
}

int GInterface::entitySelectRoot()
{
    currentEntity = rootEntity;
    return 0;
}

int GInterface::entitySelectByID(int id)
{
    if (currentEntity == nullptr)
        return 1;
    Entity* e = currentEntity->subEntities.getUnitByID(id);
    if (e == nullptr)
        return 1;
    currentEntity = e;
    return 0;
}

int GInterface::entitySelectByIndex(int i)
{
    if (currentEntity == nullptr)
        return 1;
    Entity* e = currentEntity->subEntities.getUnitAt(i);
    if (e == nullptr)
        return 1;
    currentEntity = e;
    return 0;
}

namespace {

// The entity moves act on an entity below the root only; the root is the model's venue.
bool movableEntity(const Entity* e, const Entity* root)
{
    return e != nullptr && e != root;
}

} // namespace

int GInterface::entityMove(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->move(a, b, c);
    return 0;
}

int GInterface::entityMoveTo(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->moveto(a, b, c);
    return 0;
}

int GInterface::entityMoveParent(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->moveParent(a, b, c);
    return 0;
}

int GInterface::entityMoveToParent(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->movetoParent(a, b, c);
    return 0;
}

int GInterface::entityMoveThis(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->moveThis(a, b, c);
    return 0;
}

int GInterface::entityRotate(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->rotate(a, b, c);
    return 0;
}

int GInterface::entityRotateThis(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->rotateThis(a, b, c);
    return 0;
}

int GInterface::entityRotateParent(double a, double b, double c)
{
    if (!movableEntity(currentEntity, rootEntity))
        return 1;
    currentEntity->rotateParent(a, b, c);
    return 0;
}

int GInterface::entityHide()
{
    if (currentEntity == nullptr)
        return 1;
    currentEntity->hideEverything();
    return 0;
}

int GInterface::entityShow()
{
    if (currentEntity == nullptr)
        return 1;
    currentEntity->showEverything();
    return 0;
}

int GInterface::entityGetID()
{
    return idOf(currentEntity);
}

int GInterface::entityGetType()
{
    return typeOf(currentEntity);
}

int GInterface::entitySetType(int t)
{
    return setTypeOf(currentEntity, t);
}

int GInterface::entitySetString(const char* s)
{
    return setNameOf(currentEntity, s);
}

int GInterface::entityGetString(char** out)
{
    return nameOf(currentEntity, out);
}

int GInterface::entitySetDataString(int i, std::string s)
{
    return setDataStringOf(currentEntity, i, std::move(s));
}

int GInterface::entitySetDataDouble(int i, double v)
{
    return setDataDoubleOf(currentEntity, i, v);
}

int GInterface::entityGetDataString(int i, std::string& out)
{
    return dataStringOf(currentEntity, i, out);
}

int GInterface::entityGetDataDouble(int i, double& out)
{
    return dataDoubleOf(currentEntity, i, out);
}

int GInterface::entityStackPush()
{
    return push(entityStack, currentEntity);
}

int GInterface::entityStackPop()
{
    return pop(entityStack, currentEntity);
}

// AdvObject group --------------------------------------------------------------

namespace {

// Appends a new advanced object to the entity; on refusal it is freed and the result is 1.
int adopt(Entity* e, std::unique_ptr<AdvancedObject> o, AdvancedObject*& current)
{
    if (e->appendObject(o.get()) != 0)
        return 1;
    current = o.release();
    return 0;
}

} // namespace

int GInterface::advObjectCreateCopy()
{
    if (currentAdvObject == nullptr || currentEntity == nullptr)
        return 1;
    auto copy = std::make_unique<AdvancedObject>(currentAdvObject);
    clearObjectDependents();
    return adopt(currentEntity, std::move(copy), currentAdvObject);
}

int GInterface::advObjectCreateCopyObj()
{
    if (currentObject == nullptr || currentEntity == nullptr)
        return 1;
    auto copy = std::make_unique<AdvancedObject>(currentObject);
    clearObjectDependents();
    return adopt(currentEntity, std::move(copy), currentAdvObject);
}

int GInterface::advObjectCreateConvert()
{
    if (advObjectCreateCopyObj() != 0)
        return 1;
    return objectDelete();
}

int GInterface::advObjectCreateFromFile(const char* path)
{
    if (currentEntity == nullptr)
        return 1;
    AdvancedObject* o = currentEntity->createObject();
    if (o == nullptr)
        return 1;
    currentAdvObject = o;
    clearObjectDependents();
    int r = o->loadFromFile(path, sceneRoot->textureList);
    if (r != 0)
        advObjectDelete();
    return r;
}

int GInterface::advObjectDelete()
{
    AdvancedObject* o = currentAdvObject;
    if (o == nullptr || currentEntity == nullptr)
        return 1;
    currentAdvObject = nullptr;
    clearObjectDependents();
    // Only this very object: the current entity's object that merely shares its id is another.
    if (!holdsElement(*currentEntity, o))
        return 1;
    DoomedElements doomed;
    doomed.addObject(o);
    doomed.forgetIn(*this);
    return currentEntity->deleteObject(o);
}

int GInterface::advObjectGenerate()
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->GenerateDisplayList();
}

int GInterface::advObjectSelectAsObject()
{
    if (currentAdvObject == nullptr)
        return 1;
    currentObject = currentAdvObject;
    clearObjectDependents();
    return 0;
}

int GInterface::advObjectSelectByID(int id)
{
    if (currentEntity == nullptr)
        return 1;
    clearObjectDependents();
    return selectByID(*currentEntity, id, currentAdvObject);
}

int GInterface::advObjectSelectByIndex(int i)
{
    if (currentEntity == nullptr)
        return 1;
    clearObjectDependents();
    return selectByIndex(*currentEntity, i, currentAdvObject);
}

int GInterface::advObjectMoveTo(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->moveto(a, b, c);
}

int GInterface::advObjectMoveThis(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->moveThis(a, b, c);
}

int GInterface::advObjectMoveParent(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->moveParent(a, b, c);
}

int GInterface::advObjectMoveToParent(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->movetoParent(a, b, c);
}

int GInterface::advObjectRotateThis(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->rotateThis(a, b, c);
}

int GInterface::advObjectRotateParent(double a, double b, double c)
{
    if (currentAdvObject == nullptr)
        return 1;
    return currentAdvObject->rotateParent(a, b, c);
}

int GInterface::advObjectHide()
{
    if (currentAdvObject == nullptr)
        return 1;
    currentAdvObject->hide();
    return 0;
}

int GInterface::advObjectShow()
{
    if (currentAdvObject == nullptr)
        return 1;
    currentAdvObject->show();
    return 0;
}

int GInterface::advObjectGetID()
{
    return idOf(currentAdvObject);
}

int GInterface::advObjectGetType()
{
    return typeOf(currentAdvObject);
}

int GInterface::advObjectSetType(int t)
{
    return setTypeOf(currentAdvObject, t);
}

int GInterface::advObjectSetString(const char* s)
{
    return setNameOf(currentAdvObject, s);
}

int GInterface::advObjectGetString(char** out)
{
    return nameOf(currentAdvObject, out);
}

int GInterface::advObjectSetDataString(int i, std::string s)
{
    return setDataStringOf(currentAdvObject, i, std::move(s));
}

int GInterface::advObjectSetDataDouble(int i, double v)
{
    return setDataDoubleOf(currentAdvObject, i, v);
}

int GInterface::advObjectGetDataString(int i, std::string& out)
{
    return dataStringOf(currentAdvObject, i, out);
}

int GInterface::advObjectGetDataDouble(int i, double& out)
{
    return dataDoubleOf(currentAdvObject, i, out);
}

int GInterface::advObjectStackPush()
{
    return push(advObjectStack, currentAdvObject);
}

int GInterface::advObjectStackPop()
{
    return pop(advObjectStack, currentAdvObject);
}
