#pragma once

// The scene root comes along, since every user of the facade reaches into it. The engine does
// not: its header brings the platform's EGL declarations; include <orbscene/engine.h> to use it.
#include <orbscene/world.h>

#include <string>
#include <vector>

class AdvancedObject;
class CollisionPoint;
class CoordSystem;
class DisplayIO;
class Entity;
class Texture;
class engine;
class object;
class poly2d;
class poly3d;
class vertex;
class visual;

// The scene library's facade: owns the scene root and the rendering engine, binds the
// model's root entity into the scene, drives the window's rendering context, and offers
// flat integer-returning operations on a current element and a push/pop stack of each kind.
//
// Results: 0 done, 1 not selected, not found or refused, -1 from the id and type getters
// (and the few operations named so) when nothing is selected. Angles are radians, distances
// scene units. Nothing here throws of its own.
//
// Deleting an element through the facade also takes it, and everything inside it, out of
// every current selection, every stack, the enabled intersection faces and the scene root's
// flat list, so that no later operation reaches freed memory.
class GInterface {
public:
    world* sceneRoot = nullptr;
    engine* renderEngine = nullptr;
    Texture* currentTexture = nullptr;
    visual* currentVisual = nullptr;
    // One of the scene root's list, or the frame of an entity, an advanced object or a camera.
    CoordSystem* currentCoordSys = nullptr;
    Entity* currentEntity = nullptr;
    // The model's project root; not owned.
    Entity* rootEntity = nullptr;
    AdvancedObject* currentAdvObject = nullptr;
    // A static object of the scene root, or an advanced object selected as object.
    object* currentObject = nullptr;
    poly3d* currentPoly3d = nullptr;
    poly2d* currentPoly2d = nullptr;
    vertex* currentVertex = nullptr;
    // The scene root's collision point.
    CollisionPoint* collisionPoint = nullptr;
    DisplayIO* currentDisplay = nullptr;
    std::vector<Texture*> textureStack;
    std::vector<visual*> visualStack;
    std::vector<CoordSystem*> coordSysStack;
    std::vector<Entity*> entityStack;
    std::vector<AdvancedObject*> advObjectStack;
    std::vector<object*> objectStack;
    std::vector<poly3d*> poly3dStack;
    // Also the face list of systemDistanceToIntersectStack.
    std::vector<poly2d*> poly2dStack;
    std::vector<vertex*> vertexStack;
    // The faces enabled for systemDistanceToIntersect; not owned.
    std::vector<poly2d*> intersectFaces;

    GInterface();
    // Deletes the scene root, then the engine; releases no GL context.
    ~GInterface();
    GInterface(const GInterface&) = delete;
    GInterface& operator=(const GInterface&) = delete;

    static GInterface* createOrbscene();
    void deleteOrbscene();

    // System group -------------------------------------------------------------

    int systemSetRootEntity(Entity* e);
    int systemLoadDataFromFile(const char* path);
    int systemSaveDataToFile(const char* path);
    int systemClearAllData();
    // Refills the scene root's flat list from the tree, depth first; the cameras draw exactly it.
    int systemStoreEntityTree();
    int systemHideEverything();
    int systemShowEverything();
    int systemDistanceToIntersectStack(double x1, double y1, double z1, double x2, double y2, double z2, double* d);
    int systemDistanceToIntersect(double x1, double y1, double z1, double x2, double y2, double z2, double* d);
    int systemSwapBuffers();
    int systemInitWGL(void* window, int colourBits);
    int systemKillWGL();

    // Display group ------------------------------------------------------------

    int displayCreate();
    int displayDelete();
    int displayGetID();
    int displaySelectByID(int id);
    int displaySelectByIndex(int i);

    // Texture group ------------------------------------------------------------

    int textureCreate();
    int textureDelete();
    int textureSetPixel(int x, int y, char r, char g, char b, char a);
    int textureGetParms(int* width, int* height, signed char** data);
    int textureSetSizeXY(int width, int height);
    int textureGenerate();
    int textureSelectByID(int id);
    int textureSelectByIndex(int i);
    int textureSelectByPoly2d();
    int textureGetID();
    int textureSetString(const char* s);
    int textureGetString(char** out);
    int textureGetFileName(char** out);
    int textureSaveToFile(const char* path);
    int textureStackPush();
    int textureStackPop();

    // Visual group -------------------------------------------------------------

    int visualCreate();
    int visualDelete();
    int visualGetID();
    int visualSetDisplay();
    int visualSelectByID(int id);
    int visualSelectByIndex(int i);
    int visualRenderFrame();
    int visualParallelMoveX(double d);
    int visualParallelMoveY(double d);
    int visualParallelMoveZ(double d);
    int visualRotateAroundX(double a);
    int visualRotateAroundY(double a);
    // -1, not 1, when no camera is selected.
    int visualRotateAroundZ(double a);
    int visualReset();
    int visualStackPush();
    int visualStackPop();

    // CoordSys group -----------------------------------------------------------

    int coordSysCreate();
    int coordSysDelete();
    int coordSysSelectByID(int id);
    int coordSysSelectByIndex(int i);
    int coordSysSelectByEntity();
    int coordSysSelectByAdvObject();
    int coordSysSelectByVisual();
    int coordSysAlignToPoly2d();
    int coordSysTransPointToWorld(double* x, double* y, double* z);
    int coordSysTransPointFromWorld(double* x, double* y, double* z);
    int coordSysMoveTo(double x, double y, double z);
    int coordSysParallelMoveX(double d);
    int coordSysParallelMoveY(double d);
    int coordSysParallelMoveZ(double d);
    int coordSysRotateAroundX(double a);
    int coordSysRotateAroundY(double a);
    // -1, not 1, when nothing is selected.
    int coordSysRotateAroundZ(double a);
    int coordSysReset();
    int coordSysCenterGetXYZ(double* x, double* y, double* z);
    int coordSysPointGetDistance(double x, double y, double z, double* d);
    int coordSysPointGetPhiTheta(double x, double y, double z, double* phi, double* theta);
    // Against the system on top of coordSysStack, which stays there.
    int coordSysGetAnglesStack(double* a, double* b, double* c);
    int coordSysGetAnglesStackX(double* a, double* b, double* c);
    int coordSysGetAnglesStackY(double* a, double* b, double* c);
    int coordSysGetAnglesStackZ(double* a, double* b, double* c);
    int coordSysStackPush();
    int coordSysStackPop();

    // Entity group -------------------------------------------------------------

    int entityCreate();
    int entityDelete();
    int entitySelectRoot();
    // Among the current entity's sub-entities; on failure the current entity stays.
    int entitySelectByID(int id);
    int entitySelectByIndex(int i);
    int entityMove(double a, double b, double c);
    int entityMoveTo(double a, double b, double c);
    int entityMoveParent(double a, double b, double c);
    int entityMoveToParent(double a, double b, double c);
    int entityMoveThis(double a, double b, double c);
    int entityRotate(double a, double b, double c);
    int entityRotateThis(double a, double b, double c);
    int entityRotateParent(double a, double b, double c);
    int entityHide();
    int entityShow();
    int entityGetID();
    int entityGetType();
    int entitySetType(int t);
    int entitySetString(const char* s);
    int entityGetString(char** out);
    int entitySetDataString(int i, std::string s);
    int entitySetDataDouble(int i, double v);
    int entityGetDataString(int i, std::string& out);
    int entityGetDataDouble(int i, double& out);
    int entityStackPush();
    int entityStackPop();

    // AdvObject group ----------------------------------------------------------

    int advObjectCreateCopy();
    int advObjectCreateCopyObj();
    // The current static object becomes an advanced object of the current entity.
    int advObjectCreateConvert();
    int advObjectCreateFromFile(const char* path);
    int advObjectDelete();
    int advObjectGenerate();
    int advObjectSelectAsObject();
    int advObjectSelectByID(int id);
    int advObjectSelectByIndex(int i);
    int advObjectMoveTo(double a, double b, double c);
    int advObjectMoveThis(double a, double b, double c);
    int advObjectMoveParent(double a, double b, double c);
    int advObjectMoveToParent(double a, double b, double c);
    int advObjectRotateThis(double a, double b, double c);
    int advObjectRotateParent(double a, double b, double c);
    int advObjectHide();
    int advObjectShow();
    int advObjectGetID();
    int advObjectGetType();
    int advObjectSetType(int t);
    int advObjectSetString(const char* s);
    int advObjectGetString(char** out);
    int advObjectSetDataString(int i, std::string s);
    int advObjectSetDataDouble(int i, double v);
    int advObjectGetDataString(int i, std::string& out);
    int advObjectGetDataDouble(int i, double& out);
    int advObjectStackPush();
    int advObjectStackPop();

    // Object group -------------------------------------------------------------

    int objectCreate();
    int objectCreateCopy();
    int objectDelete();
    int objectGenerate();
    // -1 without a current object, else the new value.
    int objectToggleFileSave(bool save);
    int objectSelectByID(int id);
    int objectSelectByIndex(int i);
    int objectMove(double dx, double dy, double dz);
    int objectRotate(double a, double b, double c);
    int objectScale(double sx, double sy, double sz);
    int objectHide();
    int objectShow();
    int objectHighlightPoints(bool on);
    int objectHighlightFaces(bool on);
    int objectGetID();
    int objectGetType();
    int objectSetType(int t);
    int objectSetString(const char* s);
    int objectGetString(char** out);
    int objectSetDataString(int i, std::string s);
    int objectSetDataDouble(int i, double v);
    int objectGetDataString(int i, std::string& out);
    int objectGetDataDouble(int i, double& out);
    int objectStackPush();
    int objectStackPop();

    // Poly3d group -------------------------------------------------------------

    int poly3dCreate();
    int poly3dCreateCopy();
    int poly3dDelete();
    int poly3dSelectByID(int id);
    int poly3dSelectByIndex(int i);
    int poly3dMove(double dx, double dy, double dz);
    // About the body's pivot.
    int poly3dRotate(double a, double b, double c);
    // -1 without a current body, else the new value.
    int poly3dToggleFileSave(bool save);
    int poly3dHighlightPoints(bool on);
    int poly3dHighlightFaces(bool on);
    int poly3dGetID();
    int poly3dGetType();
    int poly3dSetType(int t);
    int poly3dStackPush();
    int poly3dStackPop();

    // Poly2d group -------------------------------------------------------------

    int poly2dCreate();
    int poly2dDelete();
    int poly2dMirror();
    int poly2dSelectByID(int id);
    int poly2dSelectByIndex(int i);
    // 1 when the face is already enabled.
    int poly2dEnableIntersect();
    // -1 without a current face.
    int poly2dEnableTransparency(float alpha);
    int poly2dDisableTransparency();
    int poly2dTextureAttach();
    int poly2dTextureDetach();
    int poly2dGetTexturing(bool* out);
    // On the corner of the current face that has the current vertex's id.
    int poly2dSetColorRGB(double r, double g, double b);
    int poly2dGetColorRGB(double* r, double* g, double* b);
    int poly2dSetTextureXY(double tx, double ty);
    int poly2dGetTextureXY(double* tx, double* ty);
    int poly2dSetHighlight(bool on);
    int poly2dGetHighlight(bool* out);
    int poly2dSetLighting(bool on);
    int poly2dGetLighting(bool* out);
    int poly2dSetCulling(bool on);
    int poly2dGetCulling(bool* out);
    // Against the system on top of coordSysStack, which is then popped.
    int poly2dGetAnglesToCoordSystem(double* a, double* b, double* c);
    int poly2dVertexAttach();
    int poly2dVertexDetach();
    int poly2dGetID();
    int poly2dGetType();
    int poly2dSetType(int t);
    int poly2dSetString(const char* s);
    int poly2dGetString(char** out);
    int poly2dStackPush();
    int poly2dStackPop();

    // Vertex group -------------------------------------------------------------

    int vertexCreate();
    int vertexDelete();
    // In the current body's vertex pool.
    int vertexSelect3dByID(int id);
    int vertexSelect3dByIndex(int i);
    // Among the current face's corners.
    int vertexSelect2dByID(int id);
    int vertexSelect2dByIndex(int i);
    int vertexSetXYZ(double x, double y, double z);
    int vertexGetXYZ(double* x, double* y, double* z);
    int vertexSetHighlight(bool on);
    int vertexGetHighlight(bool* out);
    int vertexGetID();
    int vertexGetType();
    int vertexSetType(int t);
    int vertexStackPush();
    int vertexStackPop();

private:
    // Selecting, creating, copying or deleting an object leaves no body, face or vertex selected.
    void clearObjectDependents();
    // The same for a polygon body: no face or vertex selected.
    void clearBodyDependents();
};

// The one facade of the process; null until the presenter creates it.
extern GInterface* orbscene;
