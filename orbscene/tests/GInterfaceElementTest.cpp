/*
 * Exercises the facade's calls on single elements: selecting, stacking, building, copying, moving
 * and deleting them. The calls work on a current element of each kind, so the order of the calls
 * in a test decides what the next call acts on, and creating an element makes it current. Answers
 * are mostly 0 for done and 1 for refused, except for ids, types and toggles, which answer a
 * value. The first tests check the results directly, often through the facade's public pointers. A
 * table of refusals follows, where each case sets up a scene, makes one call that must be turned
 * down and then checks what must still hold.
 */
#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/Entity.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/object.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/vertex.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include "support/FacadeScene.h"
#include "support/SceneFixtures.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <numbers>
#include <string>
#include <vector>

using orbscene_test::Facade;
using orbscene_test::TempDir;
using orbscene_test::squareThroughFacade;

namespace {

// Angles go to the facade in radians, so kPi / 2 is a quarter turn.
constexpr double kPi = std::numbers::pi;

// Selection -------------------------------------------------------------------

// A failed entity selection must keep the place in the tree, unlike every other kind.
TEST(FacadeSelection, FailedEntitySelectionKeepsThePreviousEntity)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.entityCreate(), 0);
    // The new entity is current right after its creation; the pointer is kept to recognise it
    // later.
    Entity* sub = g.currentEntity;
    // Moves away from the new entity first, so that the checks below can tell a kept selection
    // from a changed one.
    EXPECT_EQ(g.entitySelectRoot(), 0);
    EXPECT_EQ(g.entitySelectByID(99), 1);
    EXPECT_EQ(g.currentEntity, &f.root);
    // The root has a single sub-entity, so index 5 is out of range.
    EXPECT_EQ(g.entitySelectByIndex(5), 1);
    EXPECT_EQ(g.currentEntity, &f.root);
    EXPECT_EQ(g.entitySelectByID(sub->ID), 0);
    EXPECT_EQ(g.currentEntity, sub);
}

// Selecting an object, even unsuccessfully, must leave no body, face or vertex of the old one selected.
TEST(FacadeSelection, ObjectSelectionClearsBodyFaceAndVertexEvenWhenItFails)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    // The id is read while the object is selected, because the failed selection below leaves no
    // current object to ask.
    const int id = g.objectGetID();
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    // Now object, body, face and vertex are all selected, so each null check below sees a pointer
    // that really was cleared.
    ASSERT_EQ(g.vertexSelect2dByIndex(0), 0);

    // The scene holds one object, so an id ten higher matches nothing.
    EXPECT_EQ(g.objectSelectByID(id + 10), 1);
    EXPECT_EQ(g.currentObject, nullptr);
    EXPECT_EQ(g.currentPoly3d, nullptr);
    EXPECT_EQ(g.currentPoly2d, nullptr);
    EXPECT_EQ(g.currentVertex, nullptr);

    // The object has to be selected again before its body can be, since each level is looked up in
    // the one above it.
    EXPECT_EQ(g.objectSelectByID(id), 0);
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    ASSERT_EQ(g.poly2dSelectByIndex(0), 0);
    // Fills the face and vertex selections again. The next selection asks for body 3 of an object
    // with one body, so it fails and must still clear both.
    ASSERT_EQ(g.vertexSelect3dByIndex(1), 0);
    // Selecting a body clears the face and the vertex but keeps the object.
    EXPECT_EQ(g.poly3dSelectByIndex(3), 1);
    EXPECT_EQ(g.currentPoly2d, nullptr);
    EXPECT_EQ(g.currentVertex, nullptr);
    EXPECT_NE(g.currentObject, nullptr);
    // Other kinds clear nothing: a face selection leaves the vertex alone.
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    // The vertex comes from the body's pool, so it can be selected before the face. That order
    // lets the next call show that choosing a face does not reset the vertex.
    ASSERT_EQ(g.vertexSelect3dByIndex(1), 0);
    EXPECT_EQ(g.poly2dSelectByIndex(0), 0);
    EXPECT_NE(g.currentVertex, nullptr);
}

// Working on an advanced object with the object groups must not keep a body of another object selected.
TEST(FacadeSelection, AdvancedObjectSelectedAsObjectClearsTheBodySelection)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    EXPECT_EQ(g.currentPoly3d, nullptr) << "creating an advanced object clears the body";
    // The current object is still the static one, so this selects a body outside the advanced
    // object, which the next call must drop.
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    EXPECT_EQ(g.advObjectSelectAsObject(), 0);
    EXPECT_EQ(g.currentObject, g.currentAdvObject);
    EXPECT_EQ(g.currentPoly3d, nullptr);
    // The same index now has to find the copy's own body, and the parent check confirms it.
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    EXPECT_EQ(g.currentPoly3d->parent, g.currentAdvObject);
}

// Stacks -----------------------------------------------------------------------

// The last pushed element comes back first; popping an empty stack keeps the current element.
TEST(FacadeStacks, PopsInReverseOrderAndKeepsCurrentWhenEmpty)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    // The objects are told apart by address, so the test does not depend on their ids.
    object* first = g.currentObject;
    ASSERT_EQ(g.objectStackPush(), 0);
    ASSERT_EQ(g.objectCreate(), 0);
    object* second = g.currentObject;
    ASSERT_EQ(g.objectStackPush(), 0);
    ASSERT_EQ(g.objectCreate(), 0);
    // Current but never pushed, so the first pop has to replace it with the second object.
    object* third = g.currentObject;

    EXPECT_EQ(g.objectStackPop(), 0);
    EXPECT_EQ(g.currentObject, second);
    EXPECT_EQ(g.objectStackPop(), 0);
    EXPECT_EQ(g.currentObject, first);
    // Two pushes and two pops have emptied the stack. The third pop answers 1 and leaves the first
    // object current.
    EXPECT_EQ(g.objectStackPop(), 1);
    EXPECT_EQ(g.currentObject, first);
    EXPECT_NE(third, first);
}

// The angles against the stacked frame are a measurement for coordSys but consume the frame for poly2d.
TEST(FacadeStacks, AnglesKeepTheFrameForCoordSysAndPopItForAFace)
{
    Facade f;
    GInterface& g = f.g;
    // This frame stays unturned and goes on the stack as the reference; the second one, created
    // below, is turned and remains current.
    ASSERT_EQ(g.coordSysCreate(), 0);
    ASSERT_EQ(g.coordSysStackPush(), 0);
    ASSERT_EQ(g.coordSysCreate(), 0);
    ASSERT_EQ(g.coordSysRotateAroundZ(kPi / 2), 0);

    // Starting values no angle here can have, so an output that is left unwritten fails the
    // checks.
    double a = -1, b = -1, c = -1;
    // Compares like axes of the two frames. After a quarter turn about z the x axes are kPi / 2
    // apart, the y axes too, and the z axes still agree.
    EXPECT_EQ(g.coordSysGetAnglesStack(&a, &b, &c), 0);
    EXPECT_NEAR(a, kPi / 2, 1e-9);
    EXPECT_NEAR(b, kPi / 2, 1e-9);
    EXPECT_NEAR(c, 0.0, 1e-9);
    EXPECT_EQ(g.coordSysGetAnglesStackZ(&a, &b, &c), 0);
    EXPECT_NEAR(c, 0.0, 1e-9) << "the z axes coincide";
    // Both measurements must leave the stacked frame in place, as the face measurement below still
    // needs it.
    EXPECT_EQ(g.coordSysStack.size(), 1u);

    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    // A null output has to be noticed before the frame is popped; otherwise the valid call that
    // follows would find the stack empty.
    EXPECT_EQ(g.poly2dGetAnglesToCoordSystem(nullptr, &b, &c), 1);
    EXPECT_EQ(g.coordSysStack.size(), 1u) << "a refused call must not cost the stacked frame";
    EXPECT_EQ(g.poly2dGetAnglesToCoordSystem(&a, &b, &c), 0);
    EXPECT_TRUE(g.coordSysStack.empty());
    // Corners clockwise seen from above give a normal pointing up: along z, across x and y.
    EXPECT_NEAR(a, kPi / 2, 1e-9);
    EXPECT_NEAR(b, kPi / 2, 1e-9);
    EXPECT_NEAR(c, 0.0, 1e-9);
    // Repeats the successful call with the same face. The only difference is that the frame has
    // been used up, so the answer is 1.
    EXPECT_EQ(g.poly2dGetAnglesToCoordSystem(&a, &b, &c), 1);
}

// Elements built one by one ---------------------------------------------------

// A face built through the facade must hold the pool's vertices with per-corner colours and texture coordinates.
TEST(FacadeElements, FaceBuiltElementByElement)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    // The arguments are the first corner (1, 2, 3), the side 4 and the colour given to the
    // corners.
    ASSERT_EQ(squareThroughFacade(g, 1, 2, 3, 4, 0.25, 0.5, 0.75), 0);
    poly3d* body = g.currentPoly3d;
    poly2d* face = g.currentPoly2d;
    ASSERT_EQ(body->vertexPool.count, 4);
    ASSERT_EQ(face->count, 4);
    // Compares addresses: the face refers to the pool's own vertices, so moving a vertex in the
    // pool moves the corner too.
    EXPECT_EQ(face->getUnitAt(2), body->vertexPool.getUnitAt(2));

    // Corner 2 (vertex id 3) gets its own colour and texture coordinates.
    ASSERT_EQ(g.vertexSelect2dByID(3), 0);
    EXPECT_EQ(g.currentVertex, body->vertexPool.getUnitAt(2));
    double x, y, z;
    EXPECT_EQ(g.vertexGetXYZ(&x, &y, &z), 0);
    // The corner opposite the first one: 1 + 4 = 5 and 2 + 4 = 6, while z stays 3.
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 6.0);
    EXPECT_EQ(z, 3.0);
    // Colour and texture coordinates are stored per corner of the face, and the current vertex
    // decides which corner is meant.
    EXPECT_EQ(g.poly2dSetColorRGB(0.1, 0.2, 0.3), 0);
    EXPECT_EQ(g.poly2dSetTextureXY(0.6, 0.7), 0);
    double r, gr, b, tx, ty;
    EXPECT_EQ(g.poly2dGetColorRGB(&r, &gr, &b), 0);
    EXPECT_EQ(r, 0.1);
    EXPECT_EQ(gr, 0.2);
    EXPECT_EQ(b, 0.3);
    EXPECT_EQ(g.poly2dGetTextureXY(&tx, &ty), 0);
    EXPECT_EQ(tx, 0.6);
    EXPECT_EQ(ty, 0.7);
    // Corner 1 was not touched, so it must still have the red value 0.25 from the square.
    ASSERT_EQ(g.vertexSelect2dByIndex(1), 0);
    EXPECT_EQ(g.poly2dGetColorRGB(&r, &gr, &b), 0);
    EXPECT_EQ(r, 0.25) << "the other corners keep theirs";

    // Detaching a corner drops its record with it.
    ASSERT_EQ(g.vertexSelect2dByID(3), 0);
    // Removes the vertex from the face but not from the body's pool. It also stays current, which
    // is what allows attaching it again below.
    EXPECT_EQ(g.poly2dVertexDetach(), 0);
    EXPECT_EQ(face->count, 3);
    // The corners and their records must keep the same length, or colours would end up on the
    // wrong corners.
    EXPECT_EQ(face->cornerData.count, 3);
    EXPECT_EQ(g.poly2dGetColorRGB(&r, &gr, &b), 1) << "no corner has the vertex's id any more";
    EXPECT_EQ(g.poly2dVertexAttach(), 0);
    EXPECT_EQ(face->count, 4);
}

// The flags of a face travel through the facade unchanged.
TEST(FacadeElements, FaceFlagsAndTexture)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.textureCreate(), 0);
    // Valid pixel coordinates now run from 0 to 1 in both directions, so (1, 1) is the last pixel
    // and x = 2 is refused.
    ASSERT_EQ(g.textureSetSizeXY(2, 2), 0);
    EXPECT_EQ(g.textureSetPixel(1, 1, 10, 20, 30, 40), 0);
    EXPECT_EQ(g.textureSetPixel(2, 0, 1, 1, 1, 1), 1);
    int w = 0, h = 0;
    signed char* data = nullptr;
    ASSERT_EQ(g.textureGetParms(&w, &h, &data), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Four bytes per pixel, row by row: pixel (1, 1) in an image 2 wide starts at (1 * 2 + 1) * 4
    // = 12, and its fourth value is at 15.
    EXPECT_EQ(data[12], 10);
    EXPECT_EQ(data[15], 40);
    // A size the texture refuses is reported, not passed off as done.
    EXPECT_EQ(g.textureSetSizeXY(0, 2), 1);
    EXPECT_EQ(g.textureSetSizeXY(Texture::maxSide + 1, 1), 1);
    // Kept for comparison, because the current texture is reset and looked up again below.
    Texture* tex = g.currentTexture;

    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    // Starts as true so that the getter has to write false; a fresh face is not textured.
    bool on = true;
    EXPECT_EQ(g.poly2dGetTexturing(&on), 0);
    EXPECT_FALSE(on);
    EXPECT_EQ(g.poly2dTextureAttach(), 0);
    // The face stores the texture's id rather than a pointer, so finding the texture again is a
    // lookup by that id.
    EXPECT_EQ(g.currentPoly2d->textureId, tex->ID);
    EXPECT_EQ(g.poly2dGetTexturing(&on), 0);
    EXPECT_TRUE(on);
    // Cleared by hand so that the selection through the face has to find the texture, not just
    // leave it current.
    g.currentTexture = nullptr;
    EXPECT_EQ(g.textureSelectByPoly2d(), 0);
    EXPECT_EQ(g.currentTexture, tex);
    EXPECT_EQ(g.poly2dTextureDetach(), 0);
    // An id of 0 stands for no texture. The selection then fails and clears the current texture
    // instead of keeping the old one.
    EXPECT_EQ(g.currentPoly2d->textureId, 0);
    EXPECT_EQ(g.textureSelectByPoly2d(), 1);
    EXPECT_EQ(g.currentTexture, nullptr);

    EXPECT_EQ(g.poly2dEnableTransparency(0.25f), 0);
    EXPECT_TRUE(g.currentPoly2d->transparent);
    // 0.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(g.currentPoly2d->alpha, 0.25f);
    EXPECT_EQ(g.poly2dDisableTransparency(), 0);
    EXPECT_FALSE(g.currentPoly2d->transparent);

    using Setter = int (GInterface::*)(bool);
    using Getter = int (GInterface::*)(bool*);
    // Pairs each setter with its getter as member function pointers, so a new flag of the same
    // shape needs one more row and no new checks.
    const struct {
        const char* name;
        Setter set;
        Getter get;
    } flags[] = {{"highlight", &GInterface::poly2dSetHighlight, &GInterface::poly2dGetHighlight},
                 {"lighting", &GInterface::poly2dSetLighting, &GInterface::poly2dGetLighting},
                 {"culling", &GInterface::poly2dSetCulling, &GInterface::poly2dGetCulling},
                 {"vertex highlight", &GInterface::vertexSetHighlight, &GInterface::vertexGetHighlight}};
    // The vertex highlight needs a current vertex; the other three flags belong to the face.
    ASSERT_EQ(g.vertexSelect2dByIndex(0), 0);
    for (const auto& flag : flags)
        for (bool value : {true, false}) {
            EXPECT_EQ((g.*flag.set)(value), 0) << flag.name;
            // Starts as the opposite of what was set, so a getter that answers 0 without writing
            // is caught.
            bool read = !value;
            EXPECT_EQ((g.*flag.get)(&read), 0) << flag.name;
            EXPECT_EQ(read, value) << flag.name;
        }
}

// Mirroring turns the face over, so its normal must point the other way.
TEST(FacadeElements, MirrorReversesTheCorners)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    // Remembers the corner by address; its place in the order is what mirroring changes.
    vertex* first = g.currentPoly2d->getUnitAt(0);
    EXPECT_EQ(g.poly2dMirror(), 0);
    // The order 0, 1, 2, 3 becomes 3, 2, 1, 0, so the first corner is now at index 3.
    EXPECT_EQ(g.currentPoly2d->getUnitAt(3), first);
    // The normal is stored as a start and an end point, so its direction is the difference. The
    // square first faced up with z = 1 and must face down with -1 once mirrored.
    const AdvancedVektor& n = g.currentPoly2d->gradient;
    EXPECT_NEAR(n.end->z - n.start->z, -1.0, 1e-12);
}

// Names and named numbers behave alike on every kind that has them.
TEST(FacadeElements, NamesAndNamedNumbersOfEveryKind)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.entityCreate(), 0);
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);
    ASSERT_EQ(g.textureCreate(), 0);
    // Creating the advanced object cleared the body selection, so body and face are selected again
    // before they are named.
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    ASSERT_EQ(g.poly2dSelectByIndex(0), 0);

    // Wraps the text calls of one kind so that all kinds go through the same checks. The lambdas
    // refer to the local facade and must not outlive the test.
    struct Named {
        const char* kind;
        std::function<int(const char*)> set;
        std::function<int(char**)> get;
    };
    const std::vector<Named> named{
        {"texture", [&](const char* s) { return g.textureSetString(s); }, [&](char** o) { return g.textureGetString(o); }},
        {"entity", [&](const char* s) { return g.entitySetString(s); }, [&](char** o) { return g.entityGetString(o); }},
        {"advObject", [&](const char* s) { return g.advObjectSetString(s); },
         [&](char** o) { return g.advObjectGetString(o); }},
        {"object", [&](const char* s) { return g.objectSetString(s); }, [&](char** o) { return g.objectGetString(o); }},
        {"poly2d", [&](const char* s) { return g.poly2dSetString(s); }, [&](char** o) { return g.poly2dGetString(o); }},
    };
    for (const Named& n : named) {
        // The test reads the text through the pointer it receives and does not free it.
        char* out = nullptr;
        ASSERT_EQ(n.get(&out), 0) << n.kind;
        EXPECT_STREQ(out, "none") << n.kind;
        // Each kind is named after itself, so a call that reached the wrong element, such as the
        // object instead of the advanced object, would show up as a wrong text.
        EXPECT_EQ(n.set(n.kind), 0) << n.kind;
        // Asks for the text again instead of reusing the earlier pointer, which may no longer be
        // valid after the name changed.
        ASSERT_EQ(n.get(&out), 0) << n.kind;
        EXPECT_STREQ(out, n.kind);
        EXPECT_EQ(n.set(nullptr), 1) << n.kind;
    }

    // The four calls for named numbers: a text and a number, set and read by position.
    struct Numbered {
        const char* kind;
        std::function<int(int, std::string)> setS;
        std::function<int(int, double)> setD;
        std::function<int(int, std::string&)> getS;
        std::function<int(int, double&)> getD;
    };
    const std::vector<Numbered> numbered{
        {"entity", [&](int i, std::string s) { return g.entitySetDataString(i, s); },
         [&](int i, double v) { return g.entitySetDataDouble(i, v); },
         [&](int i, std::string& o) { return g.entityGetDataString(i, o); },
         [&](int i, double& o) { return g.entityGetDataDouble(i, o); }},
        {"advObject", [&](int i, std::string s) { return g.advObjectSetDataString(i, s); },
         [&](int i, double v) { return g.advObjectSetDataDouble(i, v); },
         [&](int i, std::string& o) { return g.advObjectGetDataString(i, o); },
         [&](int i, double& o) { return g.advObjectGetDataDouble(i, o); }},
        {"object", [&](int i, std::string s) { return g.objectSetDataString(i, s); },
         [&](int i, double v) { return g.objectSetDataDouble(i, v); },
         [&](int i, std::string& o) { return g.objectGetDataString(i, o); },
         [&](int i, double& o) { return g.objectGetDataDouble(i, o); }},
    };
    for (const Numbered& n : numbered) {
        // The list is empty, so setting position 2 makes it three entries long, 0 to 2.
        EXPECT_EQ(n.setD(2, 0.5), 0) << n.kind;
        // The text joins the number already at position 2. The last reads check that neither
        // overwrote the other.
        EXPECT_EQ(n.setS(2, "gain"), 0) << n.kind;
        // Both start with values that differ from an empty entry, so the reads below must really
        // write "" and 0.0.
        std::string text = "x";
        double value = 9.0;
        // Setting position 2 grows the list with empty entries before it.
        EXPECT_EQ(n.getS(0, text), 0) << n.kind;
        EXPECT_EQ(text, "") << n.kind;
        EXPECT_EQ(n.getD(1, value), 0) << n.kind;
        EXPECT_EQ(value, 0.0) << n.kind;
        EXPECT_EQ(n.getS(2, text), 0) << n.kind;
        EXPECT_EQ(text, "gain") << n.kind;
        EXPECT_EQ(n.getD(2, value), 0) << n.kind;
        EXPECT_EQ(value, 0.5) << n.kind;
        // Position 3 is just past the end. Reading does not grow the list as setting does, so it
        // is refused.
        EXPECT_EQ(n.getD(3, value), 1) << n.kind;
        // A negative position is refused even for setting.
        EXPECT_EQ(n.setD(-1, 1.0), 1) << n.kind;
    }

    // Types: -1 would be ambiguous as a stored type, but a set type reads back as set.
    EXPECT_EQ(g.entitySetType(7), 0);
    EXPECT_EQ(g.entityGetType(), 7);
    EXPECT_EQ(g.advObjectSetType(8), 0);
    EXPECT_EQ(g.advObjectGetType(), 8);
    EXPECT_EQ(g.objectSetType(9), 0);
    EXPECT_EQ(g.objectGetType(), 9);
    // Selects from the body downwards, because selecting a body would clear a face or vertex
    // chosen before it.
    ASSERT_EQ(g.poly3dSelectByIndex(0), 0);
    ASSERT_EQ(g.poly2dSelectByIndex(0), 0);
    ASSERT_EQ(g.vertexSelect3dByIndex(0), 0);
    EXPECT_EQ(g.poly3dSetType(10), 0);
    EXPECT_EQ(g.poly3dGetType(), 10);
    EXPECT_EQ(g.poly2dSetType(11), 0);
    EXPECT_EQ(g.poly2dGetType(), 11);
    EXPECT_EQ(g.vertexSetType(12), 0);
    EXPECT_EQ(g.vertexGetType(), 12);
    // Setting the type to 12 must not touch the id; the first pool vertex has id 1.
    EXPECT_EQ(g.vertexGetID(), 1);
}

// The toggles answer the value now held, so a caller can tell what it set.
TEST(FacadeElements, FileSaveTogglesAnswerTheNewValue)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(g.poly3dCreate(), 0);
    // The 0 here means false, the value now held, and not success. In the same way the 1 two lines
    // on means true and no failure.
    EXPECT_EQ(g.objectToggleFileSave(false), 0);
    EXPECT_FALSE(g.currentObject->fileSave);
    EXPECT_EQ(g.objectToggleFileSave(true), 1);
    EXPECT_EQ(g.poly3dToggleFileSave(false), 0);
    EXPECT_FALSE(g.currentPoly3d->fileSave);
    EXPECT_EQ(g.poly3dToggleFileSave(true), 1);
}

// Objects and bodies ------------------------------------------------------------

// Copies are deep and land in the right container with the next id.
TEST(FacadeElements, CopiesOfObjectsAndBodies)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    object* original = g.currentObject;
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    poly3d* body = g.currentPoly3d;
    // The copy joins the same object with the next id, 2, and becomes current without a face
    // selected.
    EXPECT_EQ(g.poly3dCreateCopy(), 0);
    EXPECT_NE(g.currentPoly3d, body);
    EXPECT_EQ(g.currentPoly3d->ID, 2);
    // The pivot is the address of the owning object's centre, so the copy must point at that
    // object for later turns to go about the right point.
    EXPECT_EQ(g.currentPoly3d->pivot, &original->center);
    EXPECT_EQ(g.currentPoly2d, nullptr);
    EXPECT_EQ(original->count, 2);

    // Copies the object with both of its bodies, so the count of 2 covers the original body and
    // the copy made above.
    EXPECT_EQ(g.objectCreateCopy(), 0);
    EXPECT_NE(g.currentObject, original);
    EXPECT_EQ(g.currentObject->ID, 2);
    EXPECT_EQ(g.currentObject->count, 2);
    // Objects refer to the world's texture list and have none of their own, so a copy must be
    // linked to the same list.
    EXPECT_EQ(g.currentObject->textureList, &g.sceneRoot->textureList);
    EXPECT_EQ(g.sceneRoot->objectList.count, 2);
    EXPECT_EQ(g.currentPoly3d, nullptr);
}

// Moving a body through the facade moves every pool vertex, and turning it keeps the pivot.
TEST(FacadeElements, BodyMovesAndTurnsAboutThePivot)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.objectCreate(), 0);
    // Starts at x = 1, away from the pivot, so that the turn visibly moves the first corner.
    ASSERT_EQ(squareThroughFacade(g, 1, 0, 0, 1), 0);
    EXPECT_EQ(g.poly3dMove(0, 0, 2), 0);
    ASSERT_EQ(g.vertexSelect3dByIndex(0), 0);
    double x, y, z;
    g.vertexGetXYZ(&x, &y, &z);
    // The corner went from (1, 0, 0) to (1, 0, 2). Adding whole numbers is exact here, so no
    // tolerance is needed.
    EXPECT_EQ(z, 2.0);
    // A half turn about z through the object's centre (the origin).
    EXPECT_EQ(g.poly3dRotate(0, 0, kPi), 0);
    // The vertex is still selected and is part of the pool, so reading it again gives its turned
    // position, (-1, 0, 2). The tolerance is for the rounding in the sine and cosine.
    g.vertexGetXYZ(&x, &y, &z);
    EXPECT_NEAR(x, -1.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 2.0, 1e-12);
}

// A static object converted must leave the static scenery and live on in the current entity.
TEST(FacadeElements, ConvertMovesAStaticObjectIntoTheEntity)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.entityCreate(), 0);
    // The entity that is current during the conversion is the one that must receive the object.
    Entity* group = g.currentEntity;
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    EXPECT_EQ(g.advObjectCreateConvert(), 0);
    EXPECT_EQ(g.sceneRoot->objectList.count, 0);
    // The static object is gone from its list, so keeping it current would leave a pointer to
    // something that no longer belongs there.
    EXPECT_EQ(g.currentObject, nullptr);
    ASSERT_EQ(group->count, 1);
    EXPECT_EQ(g.currentAdvObject, group->getUnitAt(0));
    EXPECT_EQ(g.currentAdvObject->parent, group);
    EXPECT_EQ(g.currentAdvObject->count, 1);
    // The body arrives with all four vertices of its pool, so the geometry came along and not just
    // the object.
    EXPECT_EQ(g.currentAdvObject->getUnitAt(0)->vertexPool.count, 4);
}

// An object file read into the current entity becomes its object; a bad one leaves nothing behind.
TEST(FacadeElements, AdvancedObjectFromFile)
{
    TempDir dir;
    // Only a path so far; the block below writes the file.
    const std::string good = dir.file("icon.xml");
    {
        // Builds the sample directly, without a facade, so that the load is tested against a file
        // the facade had no part in setting up.
        AdvancedObject icon;
        icon.setName("icon");
        orbscene_test::addSampleBody(icon, 1.0, 0.0);
        // An empty texture list, since writing the object requires one to be passed.
        BasicUnit<Texture, void, void> none;
        xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
        // The document takes over the node, so xmlFreeDoc later frees both.
        xmlDocSetRootElement(doc, icon.createXmlNode(none));
        // libxml2 returns the number of bytes written, or -1 on failure, so a value above 0
        // confirms that the file exists before it is loaded.
        ASSERT_GT(xmlSaveFormatFile(good.c_str(), doc, 1), 0);
        xmlFreeDoc(doc);
    }
    // Well-formed XML with the wrong root element, so the load must fail on the content and not in
    // the parser.
    const std::string notAnObject = dir.write("world.xml", "<?xml version=\"1.0\"?>\n<world/>\n");

    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.advObjectCreateFromFile(good.c_str()), 0);
    ASSERT_NE(g.currentAdvObject, nullptr);
    EXPECT_EQ(g.currentAdvObject->parent, &f.root);
    EXPECT_EQ(g.currentAdvObject->name, "icon");
    EXPECT_EQ(g.currentAdvObject->count, 1);
    // A loaded object needs the world's texture list, just like one created through the facade.
    EXPECT_EQ(g.currentAdvObject->textureList, &g.sceneRoot->textureList);

    for (const std::string& bad : {notAnObject, dir.file("missing.xml")}) {
        EXPECT_EQ(g.advObjectCreateFromFile(bad.c_str()), 1) << bad;
        // The icon was current before the first bad load, so null shows that the failure does not
        // fall back to the previous object.
        EXPECT_EQ(g.currentAdvObject, nullptr) << bad;
        // The one object left is the icon from the successful load.
        EXPECT_EQ(f.root.count, 1) << bad << ": the object made for it is deleted again";
    }
}

// Entities and frames -----------------------------------------------------------

// Entities nest below the current one, move with their contents, and deleting one returns to the root.
TEST(FacadeElements, EntitiesNestMoveAndDelete)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.entityCreate(), 0);
    Entity* outer = g.currentEntity;
    ASSERT_EQ(g.entityCreate(), 0);
    Entity* inner = g.currentEntity;
    // Created while the outer entity was current, so it hangs below that one and not below the
    // root.
    EXPECT_EQ(inner->parent, outer);
    ASSERT_EQ(g.objectCreate(), 0);
    ASSERT_EQ(squareThroughFacade(g, 0, 0, 0, 1), 0);
    // Goes into the inner entity, two levels below the root, so the move and the hiding below have
    // to pass through a level to reach it.
    ASSERT_EQ(g.advObjectCreateCopyObj(), 0);

    // Set directly instead of by a selection call; the advanced object stays current and is used
    // for the checks.
    g.currentEntity = outer;
    EXPECT_EQ(g.entityMove(1, 2, 3), 0);
    ASSERT_EQ(g.coordSysSelectByAdvObject(), 0);
    double x, y, z;
    // The object itself was not moved, so its centre at (1, 2, 3) comes entirely from the outer
    // entity's move.
    EXPECT_EQ(g.coordSysCenterGetXYZ(&x, &y, &z), 0);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(z, 3.0);
    EXPECT_EQ(g.entityHide(), 0);
    // Hiding acts on the outer entity and must be seen by the object inside the inner one.
    EXPECT_FALSE(g.currentAdvObject->isVisible());
    EXPECT_EQ(g.entityShow(), 0);
    EXPECT_TRUE(g.currentAdvObject->isVisible());

    EXPECT_EQ(g.entityDelete(), 0);
    EXPECT_EQ(g.currentEntity, &f.root);
    // The inner entity and its object went with the outer one, so the root has no sub-entities
    // left.
    EXPECT_EQ(f.root.subEntities.count, 0);
}

// The facade's frames convert points and measure as the coordinate system does.
TEST(FacadeElements, FramesConvertAndMeasure)
{
    Facade f;
    GInterface& g = f.g;
    ASSERT_EQ(g.coordSysCreate(), 0);
    // Nothing has been stacked, so there is no frame to measure against.
    EXPECT_EQ(g.coordSysGetAnglesStack(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(g.coordSysMoveTo(1, 2, 3), 0);
    EXPECT_EQ(g.coordSysRotateAroundZ(kPi / 2), 0);
    double x = 1, y = 0, z = 0;
    // Converts in place. The quarter turn takes (1, 0, 0) to (0, 1, 0), and adding the origin (1,
    // 2, 3) gives (1, 3, 3).
    EXPECT_EQ(g.coordSysTransPointToWorld(&x, &y, &z), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 3.0, 1e-12);
    EXPECT_NEAR(z, 3.0, 1e-12);
    // Uses the result of the previous call as its input and must lead back to the starting point
    // (1, 0, 0).
    EXPECT_EQ(g.coordSysTransPointFromWorld(&x, &y, &z), 0);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    double d = 0;
    // The point lies straight above the origin (1, 2, 3): 8 - 3 = 5. The frame's turn plays no
    // part in a distance.
    EXPECT_EQ(g.coordSysPointGetDistance(1, 2, 8, &d), 0);
    EXPECT_NEAR(d, 5.0, 1e-12);
    double phi = 0, theta = 0;
    EXPECT_EQ(g.coordSysPointGetPhiTheta(1, 2, 8, &phi, &theta), 0);
    // The point is on the frame's z axis, so theta is 0. Phi is not checked, because a point on
    // the axis has no definite direction around it.
    EXPECT_NEAR(theta, 0.0, 1e-12);
    EXPECT_EQ(g.coordSysReset(), 0);
    EXPECT_EQ(g.coordSysCenterGetXYZ(&x, &y, &z), 0);
    EXPECT_EQ(x, 0.0);

    // A face's frame: the origin moves to the first corner.
    ASSERT_EQ(g.objectCreate(), 0);
    // The first corner (4, 5, 6) differs from the origin in each coordinate, so the checks below
    // show that the frame really moved there.
    ASSERT_EQ(squareThroughFacade(g, 4, 5, 6, 1), 0);
    EXPECT_EQ(g.coordSysAlignToPoly2d(), 0);
    EXPECT_EQ(g.coordSysCenterGetXYZ(&x, &y, &z), 0);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, 6.0);
}

// A camera selected as coordinate system is the camera itself, not a copy.
TEST(FacadeElements, CameraIsItsOwnCoordinateSystem)
{
    // Uses a bare facade without the scene fixture, as cameras and viewports need no entity.
    GInterface g;
    ASSERT_EQ(g.visualCreate(), 0);
    EXPECT_EQ(g.visualGetID(), 1);
    EXPECT_EQ(g.visualParallelMoveZ(10), 0);
    ASSERT_EQ(g.coordSysSelectByVisual(), 0);
    double x, y, z;
    EXPECT_EQ(g.coordSysCenterGetXYZ(&x, &y, &z), 0);
    EXPECT_EQ(z, 10.0);
    // Resets the camera, yet the position is read through the frame calls: the 0 shows that both
    // names lead to one object.
    EXPECT_EQ(g.visualReset(), 0);
    EXPECT_EQ(g.coordSysCenterGetXYZ(&x, &y, &z), 0);
    EXPECT_EQ(z, 0.0);
    // Bound only when both are selected; a camera without viewport renders nothing and that is no failure.
    EXPECT_EQ(g.visualSetDisplay(), 1);
    EXPECT_EQ(g.visualRenderFrame(), 0);
    ASSERT_EQ(g.displayCreate(), 0);
    EXPECT_EQ(g.visualSetDisplay(), 0);
    // The camera keeps a pointer to the viewport, which is why deleting a viewport has to unbind
    // its cameras.
    EXPECT_EQ(g.currentVisual->display, g.currentDisplay);
    EXPECT_EQ(g.displayGetID(), 1);
}

// Refusals on a populated scene ---------------------------------------------------

struct RefusalCase {
    // Ends up in the test's name, so it must be unique and usable as part of an identifier.
    std::string name;
    // Builds what it needs on the facade and makes the call under test.
    std::function<int(Facade&)> act;
    // In the loop and the cases below this is 1, the facade's answer to a call it turns down.
    int expected;
    // What must still hold afterwards; empty text when it does.
    std::function<std::string(Facade&)> after;
};

// Turns a condition into the text that the test compares with the empty string, so a failure
// prints what went wrong instead of just false.
std::string holds(bool ok, const char* what)
{
    return ok ? std::string() : std::string(what);
}

std::vector<RefusalCase> refusalCases()
{
    std::vector<RefusalCase> cases;
    using Move = int (GInterface::*)(double, double, double);
    // These calls share one signature, so a single loop can cover moving and turning alike. In a
    // fresh scene the root is the current entity, which is what they must refuse.
    const std::pair<const char*, Move> entityMoves[] = {
        {"EntityMove", &GInterface::entityMove},
        {"EntityMoveTo", &GInterface::entityMoveTo},
        {"EntityMoveParent", &GInterface::entityMoveParent},
        {"EntityMoveToParent", &GInterface::entityMoveToParent},
        {"EntityMoveThis", &GInterface::entityMoveThis},
        {"EntityRotate", &GInterface::entityRotate},
        {"EntityRotateThis", &GInterface::entityRotateThis},
        {"EntityRotateParent", &GInterface::entityRotateParent},
    };
    // The member pointer is captured by value, because the lambda is stored in the table and
    // outlives this local array. The names are joined, for example to EntityMoveRefusesTheRoot.
    for (const auto& [name, move] : entityMoves)
        cases.push_back({std::string(name) + "RefusesTheRoot", [move](Facade& f) { return (f.g.*move)(1, 2, 3); }, 1,
                         [](Facade& f) { return holds(f.root.coordSystem.center->x == 0.0, "the root moved"); }});

    // The refusal must come before the selection is reset, so the root is still the current entity
    // afterwards.
    cases.push_back({"EntityDeleteRefusesTheRoot", [](Facade& f) { return f.g.entityDelete(); }, 1,
                     [](Facade& f) { return holds(f.g.currentEntity == &f.root, "the root is no longer current"); }});
    // A camera alone is not enough for binding; the next case tests the other half, a viewport
    // without a camera.
    cases.push_back({"SetDisplayNeedsAViewport",
                     [](Facade& f) {
                         f.g.visualCreate();
                         return f.g.visualSetDisplay();
                     },
                     1, [](Facade& f) { return holds(f.g.currentVisual->display == nullptr, "bound to nothing"); }});
    cases.push_back({"SetDisplayNeedsACamera",
                     [](Facade& f) {
                         f.g.displayCreate();
                         return f.g.visualSetDisplay();
                     },
                     1, nullptr});
    // A face is ready but no texture was created, so the face must not be marked as textured.
    cases.push_back({"TextureAttachNeedsATexture",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         return f.g.poly2dTextureAttach();
                     },
                     1, [](Facade& f) { return holds(!f.g.currentPoly2d->textured, "textured"); }});
    // A face with corners exists here, so the missing frame is what the refusal is about.
    cases.push_back({"AlignNeedsAFrame",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         return f.g.coordSysAlignToPoly2d();
                     },
                     1, nullptr});
    // The frame exists but the face has no corners at all, and fewer than three cannot span a
    // plane to align to.
    cases.push_back({"AlignNeedsThreeCorners",
                     [](Facade& f) {
                         f.g.coordSysCreate();
                         f.g.objectCreate();
                         f.g.poly3dCreate();
                         f.g.poly2dCreate();
                         return f.g.coordSysAlignToPoly2d();
                     },
                     1, nullptr});
    // Creating the vertex makes it current. It belongs to the right body, but none of the face's
    // four corners refers to it, so there is no corner record to colour.
    cases.push_back({"ColourNeedsTheVertexAmongTheCorners",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.vertexCreate(); // a fifth pool vertex, no corner of the face
                         return f.g.poly2dSetColorRGB(1, 1, 1);
                     },
                     1, nullptr});
    // The same situation for texture coordinates, which live in the same per-corner records.
    cases.push_back({"TextureXYNeedsTheVertexAmongTheCorners",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.vertexCreate();
                         return f.g.poly2dSetTextureXY(1, 1);
                     },
                     1, nullptr});
    // Uses the vertex stack to get a mixed selection: the vertex belongs to the first body while
    // body and face are those of the second. Attaching it would make a face refer to another
    // body's pool.
    cases.push_back({"AttachRefusesAVertexOfAnotherBody",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.vertexSelect3dByIndex(0);
                         f.g.vertexStackPush();
                         squareThroughFacade(f.g, 5, 5, 0, 1);
                         f.g.vertexStackPop();
                         return f.g.poly2dVertexAttach();
                     },
                     1, [](Facade& f) { return holds(f.g.currentPoly2d->count == 4, "a foreign corner was attached"); }});
    // The same mixed selection. The first vertex of each body has the same id, so matching by id
    // alone would detach the wrong corner.
    cases.push_back({"DetachRefusesAVertexOfAnotherBody",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.vertexSelect3dByIndex(0);
                         f.g.vertexStackPush();
                         squareThroughFacade(f.g, 5, 5, 0, 1);
                         f.g.vertexStackPop();
                         return f.g.poly2dVertexDetach();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.currentPoly2d->count == 4, "a corner sharing the id was detached");
                     }});
    // Again a vertex of the first body with the second body current. Both pools must keep their
    // four vertices.
    cases.push_back({"VertexDeleteRefusesAVertexOfAnotherBody",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.vertexSelect3dByIndex(0);
                         f.g.vertexStackPush();
                         squareThroughFacade(f.g, 5, 5, 0, 1);
                         f.g.vertexStackPop();
                         return f.g.vertexDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.currentObject->getUnitAt(0)->vertexPool.count == 4 &&
                                          f.g.currentPoly3d->vertexPool.count == 4,
                                      "a vertex was deleted");
                     }});
    // Both answers are packed into one number, the tens for one call and the ones for the other,
    // so 1 stands for one accepted and one refused call. The list must hold the face once.
    cases.push_back({"EnableIntersectTwice",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         return f.g.poly2dEnableIntersect() * 10 + f.g.poly2dEnableIntersect();
                     },
                     1, [](Facade& f) { return holds(f.g.intersectFaces.size() == 1, "the face is enabled twice"); }});
    // The face built just before is current, so a null pointer afterwards shows that the failed
    // selection cleared it.
    cases.push_back({"UnknownFaceIdLeavesNoFace",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         return f.g.poly2dSelectByID(42);
                     },
                     1, [](Facade& f) { return holds(f.g.currentPoly2d == nullptr, "a face is still selected"); }});
    cases.push_back({"UnknownPoolIndexLeavesNoVertex",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         // Selects a valid vertex first, so the check can see it being cleared.
                         // The square has vertices 0 to 3, which makes 4 the first index out of
                         // range.
                         f.g.vertexSelect3dByIndex(0);
                         return f.g.vertexSelect3dByIndex(4);
                     },
                     1, [](Facade& f) { return holds(f.g.currentVertex == nullptr, "a vertex is still selected"); }});
    cases.push_back({"AdvObjectSelectionNeedsAnEntity",
                     [](Facade& f) {
                         f.g.advObjectCreateCopyObj();
                         // Set by hand, because a failed entity selection keeps the previous
                         // entity and so cannot produce this state.
                         f.g.currentEntity = nullptr;
                         return f.g.advObjectSelectByIndex(0);
                     },
                     1, nullptr});
    // Deleting goes by id in the containers below; an element that is not in the container but
    // shares an id with one that is must not take that one with it.
    cases.push_back({"ObjectDeleteRefusesAnAdvancedObject",
                     [](Facade& f) {
                         // The static object and its copy in the root entity share an id while
                         // sitting in different containers. With the copy selected as object, the
                         // delete must leave both where they are.
                         f.g.objectCreate();
                         f.g.advObjectCreateCopyObj();
                         f.g.advObjectSelectAsObject();
                         return f.g.objectDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.sceneRoot->objectList.count == 1 && f.root.count == 1,
                                      "an object sharing the id was deleted");
                     }});
    // The static list must keep its object although the converted one shares its id. The root
    // holds two objects afterwards: the copy made first and the one the conversion added before it
    // answered 1.
    cases.push_back({"ConvertOfAnAdvancedObjectKeepsTheStatics",
                     [](Facade& f) {
                         f.g.objectCreate();
                         f.g.advObjectCreateCopyObj();
                         f.g.advObjectSelectAsObject();
                         return f.g.advObjectCreateConvert();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.sceneRoot->objectList.count == 1 && f.root.count == 2,
                                      "the static object sharing the id was deleted");
                     }});
    // The entity's frame is current but is not in the world's list of frames. Deleting by id would
    // remove the listed frame that shares it.
    cases.push_back({"CoordSysDeleteRefusesAnEntitysFrame",
                     [](Facade& f) {
                         f.g.coordSysCreate();
                         f.g.entityCreate();
                         f.g.coordSysSelectByEntity();
                         return f.g.coordSysDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.sceneRoot->coordSystemList.count == 1, "the list's frame with that id went");
                     }});
    // Root and sub-entity each hold an object with id 1. The stack carries the sub-entity's object
    // across the change of entity, so the current object is not one of the current entity's, and
    // neither may be deleted.
    cases.push_back({"AdvObjectDeleteRefusesAnotherEntitysObject",
                     [](Facade& f) {
                         f.g.objectCreate();
                         f.g.advObjectCreateCopyObj(); // root's object 1
                         f.g.entityCreate();
                         f.g.advObjectCreateCopyObj(); // sub's object 1
                         f.g.entitySelectRoot();
                         f.g.entitySelectByIndex(0);
                         f.g.advObjectStackPush();
                         f.g.entitySelectRoot();
                         f.g.advObjectStackPop();
                         return f.g.advObjectDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.root.count == 1 && f.root.subEntities.getUnitAt(0)->count == 1,
                                      "an object was deleted");
                     }});
    // Each object has one body, and the pop makes the first object's body current while the second
    // object is selected. Both objects must keep their body.
    cases.push_back({"Poly3dDeleteRefusesAnotherObjectsBody",
                     [](Facade& f) {
                         f.g.objectCreate();
                         f.g.poly3dCreate();
                         f.g.poly3dStackPush();
                         f.g.objectCreate();
                         f.g.poly3dCreate();
                         f.g.poly3dStackPop();
                         return f.g.poly3dDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.sceneRoot->objectList.getUnitAt(0)->count == 1 &&
                                          f.g.sceneRoot->objectList.getUnitAt(1)->count == 1,
                                      "a body was deleted");
                     }});
    // One level further down: both bodies belong to the same object, and the popped face comes
    // from the first body while the second is current.
    cases.push_back({"Poly2dDeleteRefusesAnotherBodysFace",
                     [](Facade& f) {
                         f.g.objectCreate();
                         squareThroughFacade(f.g, 0, 0, 0, 1);
                         f.g.poly2dStackPush();
                         squareThroughFacade(f.g, 5, 5, 0, 1);
                         f.g.poly2dStackPop();
                         return f.g.poly2dDelete();
                     },
                     1,
                     [](Facade& f) {
                         return holds(f.g.currentObject->getUnitAt(0)->count == 1 && f.g.currentPoly3d->count == 1,
                                      "a face was deleted");
                     }});
    // Tests the y direction: in an image 2 high the valid rows are 0 and 1.
    cases.push_back({"TexturePixelOutsideTheImage",
                     [](Facade& f) {
                         f.g.textureCreate();
                         f.g.textureSetSizeXY(2, 2);
                         return f.g.textureSetPixel(0, 2, 1, 1, 1, 1);
                     },
                     1, nullptr});
    // A texture without a size has no image, so there is no width, height or data to hand out. The
    // outputs are not read after the refusal.
    cases.push_back({"TextureWithoutImageHasNoParms",
                     [](Facade& f) {
                         f.g.textureCreate();
                         int w, h;
                         signed char* d;
                         return f.g.textureGetParms(&w, &h, &d);
                     },
                     1, nullptr});
    return cases;
}

// Lets GoogleTest print a case by its name; the functions inside it have no readable form.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty on purpose, as the scene is built inside the test and so is new for each case.
class FacadeRefusal : public testing::TestWithParam<RefusalCase> {};

// Each refusal must answer its code and leave the scene as it was.
TEST_P(FacadeRefusal, AnswersItsCodeAndChangesNothing)
{
    Facade f;
    // Expected rather than asserted, so the state is still checked after a wrong answer, when it
    // is most useful to see.
    EXPECT_EQ(GetParam().act(f), GetParam().expected);
    // Cases without a follow-up check pass nullptr, which gives an empty std::function, and
    // calling that would throw.
    if (GetParam().after) {
        EXPECT_EQ(GetParam().after(f), "");
    }
}

// Names each test after its case, for example
// OnAScene/FacadeRefusal.AnswersItsCodeAndChangesNothing/AlignNeedsAFrame.
INSTANTIATE_TEST_SUITE_P(OnAScene, FacadeRefusal, testing::ValuesIn(refusalCases()),
                         [](const testing::TestParamInfo<RefusalCase>& i) { return i.param.name; });

} // namespace
