/*
 * Draws a scene through OpenGL display lists, seen from a camera that is itself a coordinate
 * frame. setup picks the world whose static and flattened moving objects are drawn, and setDisplay
 * has to supply a display before RenderFrame draws. A frame goes over both groups twice, calling
 * opaque lists first, and builds outdated lists on the way, tracked by the camera's ID. The camera
 * travels by shifting its three axes together, and a list class creates, sets up and deletes
 * cameras.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/Entity.h>
#include <orbscene/Rotater.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <exception>
#include <iostream>

// Hook shared by all cameras that finds the world from a camera's parent; while it is null,
// setup() leaves the camera without object lists.
visual::SceneRootLookup visual::sceneRootOf = nullptr;

visual::visual() : eyeAxis(&zAxis), xFovAxis(&xAxis), yFovAxis(&yAxis)
{
    vReset();
}

visual::~visual() = default;

void visual::setup()
{
    world* root = nullptr;
    if (parent != nullptr && sceneRootOf != nullptr)
        root = sceneRootOf(parent);
    setup(root);
}

void visual::setup(world* root)
{
    // Only addresses are stored, so later changes to the world's lists show here, and the world
    // has to stay alive while the camera uses them.
    staticObjects = root != nullptr ? &root->objectList : nullptr;
    movingObjects = root != nullptr ? &root->flatList : nullptr;
    movingScene = root;
}

Entity* visual::storedObjects()
{
    // Flattening the tree is put off until the list is wanted, so a pending one is carried out
    // here. If movingObjects points at some other list, the world is left alone.
    if (movingScene != nullptr && movingObjects == &movingScene->flatList)
        movingScene->flatObjects();
    return movingObjects;
}

int visual::setDisplay(DisplayIO* d)
{
    if (d == nullptr)
        return 1;
    display = d;
    return 0;
}

void visual::vReset()
{
    xAxis.start->moveto(0, 0, 0);
    yAxis.start->moveto(0, 0, 0);
    zAxis.start->moveto(0, 0, 0);
    zAxis.end->moveto(0, 0, 1);
    xAxis.end->moveto(1, 0, 0);
    yAxis.end->moveto(0, 1, 0);
}

// Gives 1 for a drawn frame and -1 without a display, unlike setDisplay, where 0 means success.
int visual::RenderFrame()
{
    if (display == nullptr)
        return -1;
    DrawScreen();
    return 1;
}

void visual::DrawScreen()
{
    // Every opaque face before any transparent one, so that transparent faces blend over
    // everything opaque.
    drawDisplayListsStat(false);
    drawDisplayListsDyn(false);
    drawDisplayListsStat(true);
    drawDisplayListsDyn(true);
}

void visual::cameraTransform()
{
    // The eye sits at the tip of zAxis and looks towards its tail: after vReset, from (0, 0, 1) to
    // the origin.
    const vertex* eye = zAxis.end;
    const vertex* centre = zAxis.start;
    const vertex* up0 = yAxis.start;
    const vertex* up1 = yAxis.end;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye->x, eye->y, eye->z, centre->x, centre->y, centre->z, up0->x - up1->x, up0->y - up1->y,
              up0->z - up1->z);
}

void visual::drawDisplayListsStat(bool transparent)
{
    cameraTransform();
    if (staticObjects == nullptr)
        return;
    for (int i = 0; i < staticObjects->count; ++i) {
        object* o = staticObjects->getUnitAt(i);
        if (o == nullptr || !o->isVisible())
            continue;
        // A failure of one object leaves it out of the frame; the others are still drawn.
        try {
            if (o->needsGenerate(ID)) {
                // A failed build skips doneGenerate, so the object is not marked as built for this
                // camera.
                if (o->GenerateDisplayList() != 0)
                    continue;
                o->doneGenerate(ID);
            }
            glCallList(transparent ? o->transparentList : o->opaqueList);
        } catch (const std::exception&) {
            continue;
        }
    }
}

void visual::drawDisplayListsDyn(bool transparent)
{
    cameraTransform();
    glPushMatrix();
    if (Entity* moving = storedObjects()) {
        for (int i = 0; i < moving->count; ++i) {
            AdvancedObject* o = moving->getUnitAt(i);
            if (o == nullptr || !o->isVisible())
                continue;
            try {
                // An object that faces the camera is rebuilt in both passes of a frame, whatever
                // needsGenerate says.
                if (o->needsGenerate(ID) || o->facesCamera) {
                    if (o->GenerateDisplayList() != 0)
                        continue;
                    o->doneGenerate(ID);
                }
                // Goes back to the camera matrix and saves it anew. This drops what the previous
                // object left, even one that threw halfway, and keeps the stack one level deep for
                // the pop after the loop.
                glPopMatrix();
                glPushMatrix();
                const vertex* at = o->coordSystem.center;
                // OpenGL applies the last call first: a list vertex is scaled, shifted by minus
                // the centre it was built at, turned, then put at the present centre. For a list
                // built at the origin and an object now at (5, 4, 0), without turn or scale,
                // vertex (1.5, 1.5, 0) is drawn at (6.5, 5.5, 0).
                glTranslatef(static_cast<GLfloat>(at->x), static_cast<GLfloat>(at->y), static_cast<GLfloat>(at->z));
                Rotater r[3];
                if (o->facesCamera) {
                    CoordSystem view;
                    view.loadOther(this);
                    // Only the copy goes to the origin; the camera itself stays where it is.
                    view.MoveTo(0, 0, 0);
                    o->coordSystem.getGLAlignmentToOther(&view, &r[0], &r[1], &r[2]);
                } else {
                    o->getGLAlignment(&r[0], &r[1], &r[2]);
                }
                for (const Rotater& t : r)
                    glRotatef(static_cast<GLfloat>(t.angle), static_cast<GLfloat>(t.x), static_cast<GLfloat>(t.y),
                              static_cast<GLfloat>(t.z));
                const vertex* built = o->listCoordSystem.center;
                glTranslatef(static_cast<GLfloat>(-built->x), static_cast<GLfloat>(-built->y),
                             static_cast<GLfloat>(-built->z));
                glScalef(static_cast<GLfloat>(o->listScale.x), static_cast<GLfloat>(o->listScale.y),
                         static_cast<GLfloat>(o->listScale.z));
                glCallList(transparent ? o->transparentList : o->opaqueList);
            } catch (const std::exception&) {
                continue;
            }
        }
    }
    glPopMatrix();
}

void visual::parallelMove(double d, AdvancedVektor& along)
{
    // The direction is fixed first: the axis it is taken from moves too.
    vertex from(along.start->x, along.start->y, along.start->z);
    vertex to(along.end->x, along.end->y, along.end->z);
    vektor dir(&from, &to);
    // All three axes take the same step, so the camera keeps its orientation.
    zAxis.ParallelMove(&dir, d);
    xAxis.ParallelMove(&dir, d);
    yAxis.ParallelMove(&dir, d);
}

void visual::ParallelMoveZ(double d)
{
    parallelMove(d, zAxis);
}

void visual::ParallelMoveY(double d)
{
    parallelMove(d, yAxis);
}

void visual::ParallelMoveX(double d)
{
    parallelMove(d, xAxis);
}

void visual::recreateDiplayLists()
{
    // The static objects too: after a switch of context they would otherwise call lists that
    // the new context does not have.
    if (staticObjects != nullptr)
        for (object* o : staticObjects->units)
            o->generate();
    // Going through storedObjects includes objects whose flattening is still pending.
    if (Entity* moving = storedObjects())
        for (AdvancedObject* o : moving->units)
            o->generate();
}

void visual::WriteOut()
{
    std::cout << "\tVisual With:\n";
    std::cout << " \t\tEye:\n";
    zAxis.WriteOut();
    std::cout << "\t\tXFov:\n";
    xAxis.WriteOut();
    std::cout << "\t\tYFov:\n";
    yAxis.WriteOut();
}

VisualList::~VisualList()
{
    // The base template leaves children alive when it is destroyed, so the owning list has to
    // delete them itself.
    deleteAllUnits();
}

visual* VisualList::createVisual()
{
    visual* v = createUnit();
    // Has to follow createUnit, because setup looks up the world through the parent that the list
    // gives its new child.
    if (v != nullptr)
        v->setup();
    return v;
}

int VisualList::deleteVisual(visual* v)
{
    if (v == nullptr)
        return 1;
    // Only the list's own camera goes, never another one that happens to share the id.
    int i = findIndexByID(v->ID);
    // The sign is tested before the cast, which would turn the -1 of an unknown id into a huge
    // index.
    if (i < 0 || units[static_cast<std::size_t>(i)] != v)
        return 1;
    return deleteUnit(v->ID);
}
