/*
 * Pins the return code of the facade's operations when nothing has been selected, one test per
 * operation. A table pairs each call, stored as a lambda and not yet run, with the code it must
 * return. The test runner hands the rows one at a time to a single test body, which builds a new
 * facade, runs the stored call on it and compares the result. The text of the call also serves as
 * its label, shortened for the test's name and printed whole when a row is reported. Output
 * arguments land in shared file-level variables that no test reads.
 */
#include <orbscene/GInterface.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the table. The ROW macro fills it by position, so the members must stay in the order
// name, call, expected, although ROW itself takes the expected code first.
struct CodeCase {
    // Holds the whole call with its arguments, for example "textureSetSizeXY(4, 4)", because the
    // macro turns its argument into text.
    std::string name;
    // Each row's lambda has a type of its own; std::function gives them one common type so that
    // they fit in one vector. The facade is passed in when the test runs.
    std::function<int(GInterface&)> call;
    int expected;
};

// Targets for the output arguments of the rows. They must have static storage: the lambdas capture
// nothing and so could not name a local variable, and they run long after the function that builds
// the table has returned. Being at namespace scope, the numbers start at zero and the pointers at
// null. Rows share them and may overwrite each other's values, which does no harm as only the
// return code is compared.
double dx, dy, dz;
bool flag;
char* text;
signed char* bytes;
int w, h;
std::string s;

// The row's name is the operation called.
#define ROW(expected, call) \
    CodeCase { #call, [](GInterface& g) { return g.call; }, expected }

// Builds the table without calling any operation. Rows do not build on each other: textureDelete
// expects 1 although textureCreate stands above it, because each row later gets its own facade. An
// operation may appear only once, since the test name drops the arguments and GoogleTest rejects
// duplicate names; a second textureSetSizeXY row with other numbers would clash.
std::vector<CodeCase> nothingSelectedCases()
{
    // The expected codes are fixed per operation and cannot be inferred from a sibling: rotating a
    // visual or coordinate system around X or Y expects 1, around Z -1. Rows with 0 are calls that
    // need no selection, such as textureCreate, and entitySelectRoot expects 0 even here. The
    // 222000 of systemClearAllData is the one value other than -1, 0 and 1. Callers may test for
    // these exact numbers, so a changed code should be a deliberate decision.
    return {
        // System group without a root entity.
        ROW(1, systemSetRootEntity(nullptr)),
        ROW(1, systemSaveDataToFile("/nonexistent-folder/x.xml")),
        ROW(1, systemLoadDataFromFile("/nonexistent-folder/x.xml")),
        ROW(222000, systemClearAllData()),
        ROW(0, systemStoreEntityTree()),
        ROW(0, systemHideEverything()),
        ROW(0, systemShowEverything()),
        ROW(1, systemDistanceToIntersectStack(0, 0, 1, 0, 0, -1, &dx)),
        ROW(1, systemDistanceToIntersect(0, 0, 1, 0, 0, -1, &dx)),
        ROW(1, systemInitWGL(nullptr, 32)),
        ROW(0, systemKillWGL()),
        ROW(0, systemSwapBuffers()),
        // Display group.
        ROW(0, displayCreate()),
        ROW(1, displayDelete()),
        ROW(-1, displayGetID()),
        ROW(1, displaySelectByID(1)),
        ROW(1, displaySelectByIndex(0)),
        // Texture group.
        ROW(0, textureCreate()),
        ROW(1, textureDelete()),
        ROW(1, textureSetPixel(0, 0, 1, 2, 3, 4)),
        ROW(1, textureGetParms(&w, &h, &bytes)),
        ROW(1, textureSetSizeXY(4, 4)),
        ROW(1, textureGenerate()),
        ROW(1, textureSelectByID(1)),
        ROW(1, textureSelectByIndex(0)),
        ROW(1, textureSelectByPoly2d()),
        ROW(-1, textureGetID()),
        ROW(1, textureSetString("t")),
        ROW(1, textureGetString(&text)),
        ROW(1, textureGetFileName(&text)),
        ROW(1, textureSaveToFile("/tmp/none.png")),
        ROW(1, textureStackPush()),
        ROW(1, textureStackPop()),
        // Visual group.
        ROW(0, visualCreate()),
        ROW(1, visualDelete()),
        ROW(-1, visualGetID()),
        ROW(1, visualSetDisplay()),
        ROW(1, visualSelectByID(1)),
        ROW(1, visualSelectByIndex(0)),
        ROW(1, visualRenderFrame()),
        ROW(1, visualParallelMoveX(1)),
        ROW(1, visualParallelMoveY(1)),
        ROW(1, visualParallelMoveZ(1)),
        ROW(1, visualRotateAroundX(1)),
        ROW(1, visualRotateAroundY(1)),
        ROW(-1, visualRotateAroundZ(1)),
        ROW(1, visualReset()),
        ROW(1, visualStackPush()),
        ROW(1, visualStackPop()),
        // CoordSys group.
        ROW(0, coordSysCreate()),
        ROW(1, coordSysDelete()),
        ROW(1, coordSysSelectByID(1)),
        ROW(1, coordSysSelectByIndex(0)),
        ROW(1, coordSysSelectByEntity()),
        ROW(1, coordSysSelectByAdvObject()),
        ROW(1, coordSysSelectByVisual()),
        ROW(1, coordSysAlignToPoly2d()),
        ROW(1, coordSysTransPointToWorld(&dx, &dy, &dz)),
        ROW(1, coordSysTransPointFromWorld(&dx, &dy, &dz)),
        ROW(1, coordSysMoveTo(1, 2, 3)),
        ROW(1, coordSysParallelMoveX(1)),
        ROW(1, coordSysParallelMoveY(1)),
        ROW(1, coordSysParallelMoveZ(1)),
        ROW(1, coordSysRotateAroundX(1)),
        ROW(1, coordSysRotateAroundY(1)),
        ROW(-1, coordSysRotateAroundZ(1)),
        ROW(1, coordSysReset()),
        ROW(1, coordSysCenterGetXYZ(&dx, &dy, &dz)),
        ROW(1, coordSysPointGetDistance(1, 2, 3, &dx)),
        ROW(1, coordSysPointGetPhiTheta(1, 2, 3, &dx, &dy)),
        ROW(1, coordSysGetAnglesStack(&dx, &dy, &dz)),
        ROW(1, coordSysGetAnglesStackX(&dx, &dy, &dz)),
        ROW(1, coordSysGetAnglesStackY(&dx, &dy, &dz)),
        ROW(1, coordSysGetAnglesStackZ(&dx, &dy, &dz)),
        ROW(1, coordSysStackPush()),
        ROW(1, coordSysStackPop()),
        // Entity group.
        ROW(1, entityCreate()),
        ROW(1, entityDelete()),
        ROW(0, entitySelectRoot()),
        ROW(1, entitySelectByID(1)),
        ROW(1, entitySelectByIndex(0)),
        ROW(1, entityMove(1, 2, 3)),
        ROW(1, entityMoveTo(1, 2, 3)),
        ROW(1, entityMoveParent(1, 2, 3)),
        ROW(1, entityMoveToParent(1, 2, 3)),
        ROW(1, entityMoveThis(1, 2, 3)),
        ROW(1, entityRotate(1, 2, 3)),
        ROW(1, entityRotateThis(1, 2, 3)),
        ROW(1, entityRotateParent(1, 2, 3)),
        ROW(1, entityHide()),
        ROW(1, entityShow()),
        ROW(-1, entityGetID()),
        ROW(-1, entityGetType()),
        ROW(-1, entitySetType(3)),
        ROW(1, entitySetString("e")),
        ROW(1, entityGetString(&text)),
        ROW(1, entitySetDataString(0, "a")),
        ROW(1, entitySetDataDouble(0, 1.0)),
        ROW(1, entityGetDataString(0, s)),
        ROW(1, entityGetDataDouble(0, dx)),
        ROW(1, entityStackPush()),
        ROW(1, entityStackPop()),
        // AdvObject group.
        ROW(1, advObjectCreateCopy()),
        ROW(1, advObjectCreateCopyObj()),
        ROW(1, advObjectCreateConvert()),
        ROW(1, advObjectCreateFromFile("/nonexistent-folder/icon.xml")),
        ROW(1, advObjectDelete()),
        ROW(1, advObjectGenerate()),
        ROW(1, advObjectSelectAsObject()),
        ROW(1, advObjectSelectByID(1)),
        ROW(1, advObjectSelectByIndex(0)),
        ROW(1, advObjectMoveTo(1, 2, 3)),
        ROW(1, advObjectMoveThis(1, 2, 3)),
        ROW(1, advObjectMoveParent(1, 2, 3)),
        ROW(1, advObjectMoveToParent(1, 2, 3)),
        ROW(1, advObjectRotateThis(1, 2, 3)),
        ROW(1, advObjectRotateParent(1, 2, 3)),
        ROW(1, advObjectHide()),
        ROW(1, advObjectShow()),
        ROW(-1, advObjectGetID()),
        ROW(-1, advObjectGetType()),
        ROW(-1, advObjectSetType(3)),
        ROW(1, advObjectSetString("a")),
        ROW(1, advObjectGetString(&text)),
        ROW(1, advObjectSetDataString(0, "a")),
        ROW(1, advObjectSetDataDouble(0, 1.0)),
        ROW(1, advObjectGetDataString(0, s)),
        ROW(1, advObjectGetDataDouble(0, dx)),
        ROW(1, advObjectStackPush()),
        ROW(1, advObjectStackPop()),
        // Object group.
        ROW(0, objectCreate()),
        ROW(1, objectCreateCopy()),
        ROW(1, objectDelete()),
        ROW(1, objectGenerate()),
        ROW(-1, objectToggleFileSave(true)),
        ROW(1, objectSelectByID(1)),
        ROW(1, objectSelectByIndex(0)),
        ROW(1, objectMove(1, 2, 3)),
        ROW(1, objectRotate(1, 2, 3)),
        ROW(1, objectScale(1, 2, 3)),
        ROW(1, objectHide()),
        ROW(1, objectShow()),
        ROW(1, objectHighlightPoints(true)),
        ROW(1, objectHighlightFaces(true)),
        ROW(-1, objectGetID()),
        ROW(-1, objectGetType()),
        ROW(-1, objectSetType(3)),
        ROW(1, objectSetString("o")),
        ROW(1, objectGetString(&text)),
        ROW(1, objectSetDataString(0, "a")),
        ROW(1, objectSetDataDouble(0, 1.0)),
        ROW(1, objectGetDataString(0, s)),
        ROW(1, objectGetDataDouble(0, dx)),
        ROW(1, objectStackPush()),
        ROW(1, objectStackPop()),
        // Poly3d group.
        ROW(1, poly3dCreate()),
        ROW(1, poly3dCreateCopy()),
        ROW(1, poly3dDelete()),
        ROW(1, poly3dSelectByID(1)),
        ROW(1, poly3dSelectByIndex(0)),
        ROW(1, poly3dMove(1, 2, 3)),
        ROW(1, poly3dRotate(1, 2, 3)),
        ROW(-1, poly3dToggleFileSave(true)),
        ROW(1, poly3dHighlightPoints(true)),
        ROW(1, poly3dHighlightFaces(true)),
        ROW(-1, poly3dGetID()),
        ROW(-1, poly3dGetType()),
        ROW(-1, poly3dSetType(3)),
        ROW(1, poly3dStackPush()),
        ROW(1, poly3dStackPop()),
        // Poly2d group.
        ROW(1, poly2dCreate()),
        ROW(1, poly2dDelete()),
        ROW(1, poly2dMirror()),
        ROW(1, poly2dSelectByID(1)),
        ROW(1, poly2dSelectByIndex(0)),
        ROW(1, poly2dEnableIntersect()),
        ROW(-1, poly2dEnableTransparency(0.5f)),
        ROW(-1, poly2dDisableTransparency()),
        ROW(1, poly2dTextureAttach()),
        ROW(1, poly2dTextureDetach()),
        ROW(1, poly2dGetTexturing(&flag)),
        ROW(1, poly2dSetColorRGB(1, 0, 0)),
        ROW(1, poly2dGetColorRGB(&dx, &dy, &dz)),
        ROW(1, poly2dSetTextureXY(0.5, 0.5)),
        ROW(1, poly2dGetTextureXY(&dx, &dy)),
        ROW(1, poly2dSetHighlight(true)),
        ROW(1, poly2dGetHighlight(&flag)),
        ROW(1, poly2dSetLighting(true)),
        ROW(1, poly2dGetLighting(&flag)),
        ROW(1, poly2dSetCulling(true)),
        ROW(1, poly2dGetCulling(&flag)),
        ROW(1, poly2dGetAnglesToCoordSystem(&dx, &dy, &dz)),
        ROW(1, poly2dVertexAttach()),
        ROW(1, poly2dVertexDetach()),
        ROW(-1, poly2dGetID()),
        ROW(-1, poly2dGetType()),
        ROW(-1, poly2dSetType(3)),
        ROW(1, poly2dSetString("f")),
        ROW(1, poly2dGetString(&text)),
        ROW(1, poly2dStackPush()),
        ROW(1, poly2dStackPop()),
        // Vertex group.
        ROW(1, vertexCreate()),
        ROW(1, vertexDelete()),
        ROW(1, vertexSelect3dByID(1)),
        ROW(1, vertexSelect3dByIndex(0)),
        ROW(1, vertexSelect2dByID(1)),
        ROW(1, vertexSelect2dByIndex(0)),
        ROW(1, vertexSetXYZ(1, 2, 3)),
        ROW(1, vertexGetXYZ(&dx, &dy, &dz)),
        ROW(1, vertexSetHighlight(true)),
        ROW(1, vertexGetHighlight(&flag)),
        ROW(-1, vertexGetID()),
        ROW(-1, vertexGetType()),
        ROW(-1, vertexSetType(3)),
        ROW(1, vertexStackPush()),
        ROW(1, vertexStackPop()),
    };
}

#undef ROW

// Turns a row's text into a test name, for which GoogleTest demands a non-empty, unique string
// without spaces or punctuation. "vertexSelect2dByID(1)" becomes "vertexSelect2dByID".
std::string rowName(const std::string& call)
{
    std::string n;
    for (char c : call) {
        // Stops before the arguments, whose quotes, commas and slashes have no place in a test
        // name.
        if (c == '(')
            break;
        // The cast is needed because isalnum is undefined for negative values other than EOF,
        // which a plain char can hold where it is signed.
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += c;
    }
    return n;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as CodeCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no set-up of its own; it only ties the row type to the test, which reads its row through
// GetParam.
class NothingSelected : public testing::TestWithParam<CodeCase> {};

// On a new facade without root entity every operation that needs an element must refuse with its
// own code (1, or -1 for getters and the few named so) and never reach a missing element.
TEST_P(NothingSelected, AnswersItsRefusalCode)
{
    // Built anew for each row and given no root entity or selection beforehand. Any set-up call
    // added here would change the state that all the expected codes assume.
    GInterface g;
    // Only the return code is checked. A call that went on to use a missing element could end the
    // whole test process instead of failing this one row.
    EXPECT_EQ(GetParam().call(g), GetParam().expected);
}

// Registers one test per row, named like
// EveryOperation/NothingSelected.AnswersItsRefusalCode/textureDelete, so a single operation can be
// picked with a test filter. A new operation needs only a new row in the table.
INSTANTIATE_TEST_SUITE_P(EveryOperation, NothingSelected, testing::ValuesIn(nothingSelectedCases()),
                         [](const testing::TestParamInfo<CodeCase>& i) { return rowName(i.param.name); });

} // namespace
