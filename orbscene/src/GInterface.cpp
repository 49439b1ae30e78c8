#include <orbscene/GInterface.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/Entity.h>
#include <orbscene/engine.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "DoomedElements.h"

#include <memory>

GInterface* orbscene = nullptr;

namespace {

world* sceneRootOfFacade(GInterface* facade)
{
    return facade == nullptr ? nullptr : facade->sceneRoot;
}

} // namespace

GInterface::GInterface()
{
    // The cameras are built below the facade and find its scene root through this look-up.
    visual::sceneRootOf = &sceneRootOfFacade;
    auto root = std::make_unique<world>();
    auto eng = std::make_unique<engine>();
    // Cameras get the facade as parent and reach the scene root through it.
    eng->visualList.owner = this;
    // Deleting the flat list must never delete the tree's objects.
    root->flatList.borrowedChildren = true;
    collisionPoint = &root->collisionPoint;
    sceneRoot = root.release();
    renderEngine = eng.release();
}

GInterface::~GInterface()
{
    delete sceneRoot;
    delete renderEngine;
}

GInterface* GInterface::createOrbscene()
{
    return new GInterface();
}

void GInterface::deleteOrbscene()
{
    // The global must not outlive the facade it names.
    if (orbscene == this)
        orbscene = nullptr;
    delete this;
}

int GInterface::systemSetRootEntity(Entity* e)
{
    if (e == nullptr)
        return 1;
    rootEntity = e;
    currentEntity = e;
    sceneRoot->setRootEntity(e);
    e->setTexturePointer(&sceneRoot->textureList);
    return 0;
}

int GInterface::systemLoadDataFromFile(const char* path)
{
    return sceneRoot->readXmlFile(path);
}

int GInterface::systemSaveDataToFile(const char* path)
{
    return sceneRoot->writeXmlFile(path);
}

int GInterface::systemClearAllData()
{
    // Everything the scene root is about to delete leaves the stacks too, not only the selections.
    DoomedElements doomed;
    doomed.addContentsOf(rootEntity);
    for (object* o : sceneRoot->objectList.units)
        doomed.addObject(o);
    for (Texture* t : sceneRoot->textureList.units)
        doomed.addTexture(t);
    for (CoordSystem* c : sceneRoot->coordSystemList.units)
        doomed.addCoordSystem(c);
    doomed.forgetIn(*this);

    currentTexture = nullptr;
    currentCoordSys = nullptr;
    currentAdvObject = nullptr;
    currentObject = nullptr;
    currentPoly3d = nullptr;
    currentPoly2d = nullptr;
    currentVertex = nullptr;
    currentEntity = rootEntity;
    return sceneRoot->clearAllData();
}

int GInterface::systemStoreEntityTree()
{
    sceneRoot->storeTree();
    return 0;
}

int GInterface::systemHideEverything()
{
    sceneRoot->hideEverything();
    return 0;
}

int GInterface::systemShowEverything()
{
    sceneRoot->showEverything();
    return 0;
}

namespace {

// The segment's nearest crossing inside a face's outline: 0 and the distance from its tail, else 1.
int distanceToNearestHit(CollisionPoint& cp, double x1, double y1, double z1, double x2, double y2, double z2,
                         std::vector<poly2d*>& faces, double* d)
{
    if (d == nullptr)
        return 1;
    cp.StartPoint(x1, y1, z1);
    if (cp.Collision(x2, y2, z2, faces) != 0)
        return 1;
    *d = cp.distanceToIntersect();
    return 0;
}

} // namespace

int GInterface::systemDistanceToIntersectStack(double x1, double y1, double z1, double x2, double y2, double z2,
                                               double* d)
{
    if (distanceToNearestHit(*collisionPoint, x1, y1, z1, x2, y2, z2, poly2dStack, d) != 0)
        return 1;
    poly2dStack.clear();
    return 0;
}

int GInterface::systemDistanceToIntersect(double x1, double y1, double z1, double x2, double y2, double z2,
                                          double* d)
{
    return distanceToNearestHit(*collisionPoint, x1, y1, z1, x2, y2, z2, intersectFaces, d);
}

int GInterface::systemSwapBuffers()
{
    renderEngine->gSwapBuffers();
    return 0;
}

int GInterface::systemInitWGL(void* window, int colourBits)
{
    return renderEngine->initWGL(window, colourBits);
}

int GInterface::systemKillWGL()
{
    return renderEngine->killWGL();
}
