#pragma once

#include <orbscene/BasicUnit.h>
#include <orbscene/CoordSystem.h>

class DisplayIO;
class Entity;
class GInterface;
class objectlist;
class world;

// A camera: a frame whose z axis runs from the point looked at to the eye, whose x axis points
// to the left of the picture and whose y axis points down it, drawing the scene into one
// viewport. Its id tells the objects for which camera their display lists are current.
class visual : public CoordSystem {
public:
    // How a camera reaches the scene root of its parent, the facade. The facade is built on
    // top of the engine, so it installs this look-up; without it setup() finds no scene.
    using SceneRootLookup = world* (*)(GInterface* facade);
    static SceneRootLookup sceneRootOf;

    AdvancedVektor* eyeAxis;
    AdvancedVektor* xFovAxis;
    AdvancedVektor* yFovAxis;
    DisplayIO* display = nullptr;
    // The scene root's static objects, drawn with the camera transform alone.
    objectlist* staticObjects = nullptr;
    // The scene root's flat list of the entity tree's objects, each drawn at its own pose.
    Entity* movingObjects = nullptr;

    visual();
    virtual ~visual();
    visual(const visual&) = delete;
    visual& operator=(const visual&) = delete;

    // Takes the objects to draw from the parent's scene root; call once the camera has its parent.
    void setup();
    // The same from a scene root given directly; a null root leaves the camera without objects.
    void setup(world* root);
    // 1 for a null viewport (nothing changes), else 0.
    int setDisplay(DisplayIO* d);
    void vReset();
    // -1 when no viewport is bound; else draws the frame and returns 1.
    int RenderFrame();
    void DrawScreen();
    void drawDisplayListsStat(bool transparent);
    void drawDisplayListsDyn(bool transparent);

    void ParallelMoveZ(double d);
    void ParallelMoveY(double d);
    void ParallelMoveX(double d);

    // Marks every object the camera draws stale, so that every camera builds its lists again
    // at its next draw, in whatever context is current then.
    void recreateDiplayLists();
    void WriteOut();

private:
    void cameraTransform();
    void parallelMove(double d, AdvancedVektor& along);
    // The flat list as of its world's last store, made if it is still to be made.
    Entity* storedObjects();

    // The scene root movingObjects belongs to.
    world* movingScene = nullptr;
};

// The engine's cameras, numbered from 1 and owned; each has the facade as parent.
class VisualList : public BasicUnit<visual, void, GInterface> {
public:
    VisualList() = default;
    // Deletes every camera through its virtual destructor.
    ~VisualList();
    VisualList(const VisualList&) = delete;
    VisualList& operator=(const VisualList&) = delete;

    // A plain camera with the next id, set up from its parent's scene.
    visual* createVisual();
    // 1 when no camera of the list has v's id (or v is null), else 0.
    int deleteVisual(visual* v);
};
