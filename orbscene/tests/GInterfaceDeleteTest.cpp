/*
 * Checks that deleting an element through the facade leaves no reference to it in a selection, a
 * stack or a list the facade borrows from. Each case builds a small scene on a fresh facade, makes
 * the facade hold the doomed element in several ways, and then deletes it. The probes then run one
 * after another on that same facade, so a probe that pops or selects changes what later ones see.
 * Cases that delete an object's bodies share a common list of probes, with their own appended
 * after it. One parameterised test runs the whole table.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/CollisionPoint.h>
#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/FacadeScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using orbscene_test::Facade;
using orbscene_test::squareThroughFacade;

namespace {

// Once an element is deleted, these calls would reach it if anything still pointed at it.
struct Probe {
    // Shown when the probe fails, so it states the expected outcome rather than the call.
    std::string what;
    // May change the scene: a pop that succeeds replaces the current element, and the probes after
    // it work with that result.
    std::function<int(GInterface&)> call;
    // The facade's plain answer: 0 for done, 1 for refused or not found, and -1 from the GetID
    // calls when nothing is selected. Some probes turn a comparison or a count into an int
    // instead.
    int expected;
};

struct DeleteCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // GoogleTest accepts in a name.
    std::string name;
    // Builds the scene, selects and stacks the element and what lies inside it, then deletes.
    std::function<int(Facade&)> deleteIt;
    // What the delete itself must answer. It is asserted before the probes run, so a delete that
    // was refused is not mistaken for one that left nothing behind.
    int expected;
    // Run in the order given. Probes that build or select something belong at the end of the list.
    std::vector<Probe> probes;
};

// GoogleTest finds this overload by the argument's type and uses it to show a parameter as its
// name instead of as raw bytes.
void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Targets for results the probes ask for but do not compare; only the return codes count. They sit
// at namespace scope so that lambdas without captures can write to them.
double dx, dy, dz;

// Everything of one object the facade can hold on to: the object on the object stack, its body,
// face and vertex current and stacked, the face enabled for intersections and found by a ray.
void holdOnToObjectParts(GInterface& g)
{
    // Needs a current object whose first body has a face with vertices. The answers are not
    // checked here, so a caller that prepares less gets fewer references without notice.
    g.objectStackPush();
    // The body is selected before the face and the vertex because selecting a body clears both of
    // them.
    g.poly3dSelectByIndex(0);
    g.poly3dStackPush();
    g.poly2dSelectByIndex(0);
    g.poly2dStackPush();
    g.poly2dEnableIntersect();
    // Comes after the face is enabled, since the ray is tested against enabled faces. The hit
    // leaves the face in the collision point, which a later probe expects to be null again. The
    // 0.5 for x and y is the middle of the square from 0 to 1 that the cases build.
    g.systemDistanceToIntersect(0.5, 0.5, 1, 0.5, 0.5, -1, &dx);
    g.vertexSelect3dByIndex(0);
    g.vertexStackPush();
}

// The probes every case that deletes an object's bodies shares.
std::vector<Probe> objectPartProbes()
{
    // For each kind the current element is asked for before its stack is popped, because a pop
    // that wrongly succeeded would make the stale element current and blur which reference was
    // left. holdOnToObjectParts pushes each part once, so a single pop answering 1 shows that the
    // entry is gone.
    return {
        {"the body is no longer current", [](GInterface& g) { return g.poly3dGetID(); }, -1},
        {"the body left its stack", [](GInterface& g) { return g.poly3dStackPop(); }, 1},
        {"the face is no longer current", [](GInterface& g) { return g.poly2dGetID(); }, -1},
        {"the face left its stack", [](GInterface& g) { return g.poly2dStackPop(); }, 1},
        {"the vertex is no longer current", [](GInterface& g) { return g.vertexGetID(); }, -1},
        {"the vertex left its stack", [](GInterface& g) { return g.vertexStackPop(); }, 1},
        {"the face is no longer enabled",
         [](GInterface& g) { return g.systemDistanceToIntersect(0.5, 0.5, 1, 0.5, 0.5, -1, &dx); }, 1},
        {"the face is not hit through the stack",
         [](GInterface& g) { return g.systemDistanceToIntersectStack(0.5, 0.5, 1, 0.5, 0.5, -1, &dx); }, 1},
        {"the collision point forgot the hit face",
         [](GInterface& g) { return g.collisionPoint->hitFace == nullptr ? 0 : 1; }, 0},
    };
}

// Takes the first list by value so it can be extended and handed back without touching the
// caller's list.
std::vector<Probe> with(std::vector<Probe> a, const std::vector<Probe>& b)
{
    // The shared probes stay in front and the case's own follow, so a case may change the
    // selection without disturbing the shared ones.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Building the table calls nothing on a facade; the lambdas run later in the test body, each with
// its own scene.
std::vector<DeleteCase> deleteCases()
{
    std::vector<DeleteCase> cases;

    // Deletes A together with the nested A1 and its object X. Two entities and two frames are
    // stacked, so one pop answering 1 on each stack shows that both entries went, not just that of
    // A. The static object is selected last, as that replaces the current object.
    cases.push_back({"EntityDeleteForgetsItsBranch",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.entityCreate(); // A
                         g.entityStackPush();
                         // Makes the entity's own frame the current one, so the frame stack refers
                         // to memory that goes away with the entity.
                         g.coordSysSelectByEntity();
                         g.coordSysStackPush();
                         g.entityCreate(); // A1 inside A
                         g.entityStackPush();
                         g.objectCreate(); // a static object, which survives
                         squareThroughFacade(g, 0, 0, 0, 1);
                         // Copies the static object into the current entity, A1, and leaves the
                         // original among the static objects, which is why the last probe can
                         // still select it.
                         g.advObjectCreateCopyObj(); // X in A1
                         g.advObjectStackPush();
                         g.coordSysSelectByAdvObject();
                         g.coordSysStackPush();
                         // Without this the current object would still be the static one, and the
                         // parts held below would survive the delete.
                         g.advObjectSelectAsObject();
                         holdOnToObjectParts(g);
                         // Puts X into the flat list. Without the store the list would be empty
                         // anyway and its count of 0 would prove nothing.
                         g.systemStoreEntityTree();
                         // A1 is still current, so the path goes back to the root and down to its
                         // first sub-entity, which is A.
                         g.entitySelectRoot();
                         g.entitySelectByIndex(0);
                         return g.entityDelete();
                     },
                     0,
                     with(objectPartProbes(),
                          {
                              {"the root is current again", [](GInterface& g) { return g.currentEntity == g.rootEntity; }, 1},
                              {"its entities left the stack", [](GInterface& g) { return g.entityStackPop(); }, 1},
                              {"the object is no longer current", [](GInterface& g) { return g.advObjectGetID(); }, -1},
                              {"the object left its stack", [](GInterface& g) { return g.advObjectStackPop(); }, 1},
                              {"nor current as object", [](GInterface& g) { return g.objectGetID(); }, -1},
                              {"the frames are no longer current", [](GInterface& g) { return g.coordSysCenterGetXYZ(&dx, &dy, &dz); }, 1},
                              {"the frames left their stack", [](GInterface& g) { return g.coordSysStackPop(); }, 1},
                              {"the flat list forgot the object",
                               [](GInterface& g) { return g.sceneRoot->flatObjects().count; }, 0},
                              {"hiding reaches no freed object", [](GInterface& g) { return g.systemHideEverything(); }, 0},
                              {"the static object survives", [](GInterface& g) { return g.objectSelectByIndex(0); }, 0},
                          })});

    // One object is reachable here in two roles, as advanced object and as plain object, and sits
    // on both stacks. Its frame and its entry in the flat list have to go as well.
    cases.push_back({"AdvObjectDeleteForgetsItsBodies",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         // No entity was created, so the copy lands in the root entity.
                         g.advObjectCreateCopyObj();
                         g.advObjectStackPush();
                         g.coordSysSelectByAdvObject();
                         g.coordSysStackPush();
                         g.advObjectSelectAsObject();
                         holdOnToObjectParts(g);
                         g.systemStoreEntityTree();
                         return g.advObjectDelete();
                     },
                     0,
                     with(objectPartProbes(),
                          {
                              {"the object left its stack", [](GInterface& g) { return g.advObjectStackPop(); }, 1},
                              {"it is no longer current as object", [](GInterface& g) { return g.objectGetID(); }, -1},
                              {"it left the object stack too", [](GInterface& g) { return g.objectStackPop(); }, 1},
                              {"its frame left the stack", [](GInterface& g) { return g.coordSysStackPop(); }, 1},
                              {"the flat list forgot it", [](GInterface& g) { return g.sceneRoot->flatObjects().count; }, 0},
                              {"showing reaches no freed object", [](GInterface& g) { return g.systemShowEverything(); }, 0},
                          })});

    // The survivor has id 1 and lies below the deleted object on the stack. If the deleted one
    // were still on top, the pop would bring it back and the id would not be 1.
    cases.push_back({"ObjectDeleteForgetsItsBodies",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.objectCreate(); // a survivor, stacked below
                         g.objectStackPush();
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         // Pushes the second object above the survivor, then selects and stacks
                         // its parts.
                         holdOnToObjectParts(g);
                         return g.objectDelete();
                     },
                     0,
                     with(objectPartProbes(),
                          {
                              {"the survivor stays stacked", [](GInterface& g) { return g.objectStackPop(); }, 0},
                              {"and comes back", [](GInterface& g) { return g.objectGetID(); }, 1},
                          })});

    // The object outlives its body, so its id must still read 1, while everything that pointed
    // into the body must be gone.
    cases.push_back({"Poly3dDeleteForgetsItsFacesAndVertices",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         holdOnToObjectParts(g);
                         // Selecting the body again clears the current face and vertex, so at the
                         // delete those two are held by their stacks, the list of enabled faces
                         // and the collision point.
                         g.poly3dSelectByIndex(0);
                         return g.poly3dDelete();
                     },
                     0,
                     with(objectPartProbes(),
                          {{"the object stays", [](GInterface& g) { return g.objectGetID(); }, 1}})});

    // The body stays here, so the case holds on to the face alone and has its own probes instead
    // of the shared ones.
    cases.push_back({"Poly2dDeleteForgetsTheFace",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         g.poly2dStackPush();
                         // Pushed twice on purpose: removing just one of the two entries would
                         // leave the pop answering 0.
                         g.poly2dStackPush();
                         g.poly2dEnableIntersect();
                         g.systemDistanceToIntersect(0.5, 0.5, 1, 0.5, 0.5, -1, &dx);
                         return g.poly2dDelete();
                     },
                     0,
                     {
                         {"the face left its stack", [](GInterface& g) { return g.poly2dStackPop(); }, 1},
                         {"it is no longer enabled",
                          [](GInterface& g) { return static_cast<int>(g.intersectFaces.size()); }, 0},
                         {"no ray reaches it",
                          [](GInterface& g) { return g.systemDistanceToIntersect(0.5, 0.5, 1, 0.5, 0.5, -1, &dx); }, 1},
                         {"the collision point forgot it",
                          [](GInterface& g) { return g.collisionPoint->hitFace == nullptr ? 0 : 1; }, 0},
                         {"its body stays", [](GInterface& g) { return g.poly3dGetID(); }, 1},
                     }});

    // The vertex belongs to the body's pool and is also a corner of the face, so the delete must
    // take it out of both: the square goes from four corners to three.
    cases.push_back({"VertexDeleteForgetsTheVertex",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         g.vertexSelect2dByIndex(1);
                         g.vertexStackPush();
                         return g.vertexDelete();
                     },
                     0,
                     {
                         {"the vertex left its stack", [](GInterface& g) { return g.vertexStackPop(); }, 1},
                         {"it is no longer current", [](GInterface& g) { return g.vertexGetXYZ(&dx, &dy, &dz); }, 1},
                         {"it left the face", [](GInterface& g) { return g.currentPoly2d->count; }, 3},
                     }});

    // The face knows its texture by id. After the delete, a lookup through the face must answer 1
    // instead of handing out the freed texture.
    cases.push_back({"TextureDeleteForgetsTheTexture",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.textureCreate();
                         // Gives the texture an image in which pixel (0, 0) exists, so the later
                         // refusal to set that pixel comes from the lost selection and not from
                         // the coordinates.
                         g.textureSetSizeXY(2, 2);
                         g.textureStackPush();
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         g.poly2dTextureAttach();
                         return g.textureDelete();
                     },
                     0,
                     {
                         {"the texture left its stack", [](GInterface& g) { return g.textureStackPop(); }, 1},
                         {"it is no longer current", [](GInterface& g) { return g.textureSetPixel(0, 0, 1, 1, 1, 1); }, 1},
                         {"the face finds no texture by its id", [](GInterface& g) { return g.textureSelectByPoly2d(); }, 1},
                     }});

    // The frame is stacked twice, and both entries must go.
    cases.push_back({"CoordSysDeleteForgetsTheFrame",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.coordSysCreate();
                         g.coordSysStackPush();
                         g.coordSysStackPush();
                         return g.coordSysDelete();
                     },
                     0,
                     {
                         {"the frame left its stack", [](GInterface& g) { return g.coordSysStackPop(); }, 1},
                         {"a face measures against nothing",
                          [](GInterface& g) {
                              // The measurement needs a face as well as a stacked frame. With the
                              // face built first, the 1 can come from the empty frame stack.
                              g.objectCreate();
                              squareThroughFacade(g, 0, 0, 0, 1);
                              return g.poly2dGetAnglesToCoordSystem(&dx, &dy, &dz);
                          },
                          1},
                     }});

    // A camera is its own coordinate system, so one pointer can sit in four places: current
    // camera, camera stack, current frame and frame stack.
    cases.push_back({"VisualDeleteForgetsTheCameraAsFrameToo",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.visualCreate();
                         g.visualStackPush();
                         g.coordSysSelectByVisual();
                         g.coordSysStackPush();
                         return g.visualDelete();
                     },
                     0,
                     {
                         {"the camera left its stack", [](GInterface& g) { return g.visualStackPop(); }, 1},
                         {"it is no longer the current frame", [](GInterface& g) { return g.coordSysCenterGetXYZ(&dx, &dy, &dz); }, 1},
                         {"it left the frame stack", [](GInterface& g) { return g.coordSysStackPop(); }, 1},
                     }});

    // The camera stays current after its viewport is deleted and must lose the pointer to it.
    // Rendering then answers 0, since a camera without a viewport draws nothing and that counts as
    // no failure.
    cases.push_back({"DisplayDeleteUnbindsItsCameras",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.displayCreate();
                         g.visualCreate();
                         g.visualSetDisplay();
                         return g.displayDelete();
                     },
                     0,
                     {
                         {"the camera has no viewport",
                          [](GInterface& g) { return g.currentVisual->display == nullptr ? 0 : 1; }, 0},
                         {"rendering draws through no freed viewport", [](GInterface& g) { return g.visualRenderFrame(); }, 0},
                         {"no viewport is current", [](GInterface& g) { return g.displayGetID(); }, -1},
                         {"nothing to bind", [](GInterface& g) { return g.visualSetDisplay(); }, 1},
                     }});

    // Three frames are stacked: a listed one, the camera and the entity's. Clearing must remove
    // the first and the last and keep the middle one, so the first pop answers 0 and the second 1.
    cases.push_back({"ClearAllDataEmptiesTheStacksOfWhatItDeletes",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         g.textureCreate();
                         g.textureStackPush();
                         g.coordSysCreate();
                         g.coordSysStackPush();
                         g.visualCreate();
                         g.visualStackPush();
                         g.coordSysSelectByVisual();
                         g.coordSysStackPush(); // the camera survives and stays stacked
                         g.entityCreate();
                         g.entityStackPush();
                         g.coordSysSelectByEntity();
                         g.coordSysStackPush();
                         g.objectCreate();
                         squareThroughFacade(g, 0, 0, 0, 1);
                         g.advObjectCreateCopyObj();
                         g.advObjectStackPush();
                         // Makes the static object current, so it is the static object's parts
                         // that are held on to, while the copy is held by its own stack.
                         g.objectSelectByIndex(0);
                         holdOnToObjectParts(g);
                         g.systemStoreEntityTree();
                         return g.systemClearAllData();
                     },
                     20, // the root held a sub-entity but no object of its own
                     with(objectPartProbes(),
                          {
                              {"the texture left its stack", [](GInterface& g) { return g.textureStackPop(); }, 1},
                              {"the entity left its stack", [](GInterface& g) { return g.entityStackPop(); }, 1},
                              {"the object left its stack", [](GInterface& g) { return g.advObjectStackPop(); }, 1},
                              {"the static object left its stack", [](GInterface& g) { return g.objectStackPop(); }, 1},
                              {"the camera is still stacked as frame", [](GInterface& g) { return g.coordSysStackPop(); }, 0},
                              {"and nothing else is", [](GInterface& g) { return g.coordSysStackPop(); }, 1},
                              {"the camera stays stacked", [](GInterface& g) { return g.visualStackPop(); }, 0},
                          })});

    // The object is created before the file is read, so a failed read has to remove it again from
    // the selection and from the root entity.
    cases.push_back({"FailedLoadFromFileForgetsTheNewObject",
                     [](Facade& f) {
                         GInterface& g = f.g;
                         return g.advObjectCreateFromFile("/nonexistent-folder/icon.xml");
                     },
                     1,
                     {
                         {"no object is current", [](GInterface& g) { return g.advObjectGetID(); }, -1},
                         {"the entity holds none", [](GInterface& g) { return g.rootEntity->count; }, 0},
                     }});
    return cases;
}

// Has no state of its own; the scene is created inside the test so that each case starts from an
// empty one.
class FacadeDelete : public testing::TestWithParam<DeleteCase> {};

// A deleted element must leave no pointer behind in any selection, stack or borrowed list: every
// later call must answer "not found" instead of reading freed memory (the sanitizer build checks).
TEST_P(FacadeDelete, LeavesNothingPointingAtIt)
{
    Facade f;
    // Asserted rather than expected: after an unexpected answer the probes would run on a scene
    // that was never brought to the state they describe.
    ASSERT_EQ(GetParam().deleteIt(f), GetParam().expected);
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(p.call(f.g), p.expected) << p.what;
}

// The last argument names each test after its case instead of its index, giving for example
// EveryKind/FacadeDelete.LeavesNothingPointingAtIt/Poly2dDeleteForgetsTheFace.
INSTANTIATE_TEST_SUITE_P(EveryKind, FacadeDelete, testing::ValuesIn(deleteCases()),
                         [](const testing::TestParamInfo<DeleteCase>& i) { return i.param.name; });

} // namespace
