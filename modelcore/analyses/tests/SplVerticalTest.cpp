// The vertical SPL plane through a speaker group: its section line and box, its layout and grid,
// the drawing with its label (also as a real GL frame), and the single-frequency analysis on it with
// the real engine and a flat source: slots, memories, clearing, the project element.

#include "support/FlatSourceScene.h"

#include <modelcore/AudAreas.h>
#include <modelcore/GridAndStage.h>
#include <modelcore/NormalVerticalSplDist.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <basetools/FrequencyTables.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <canvas/TBitmap.h>

#include <orbscene/AdvancedObject.h>
#include <orbscene/CoordSystem.h>
#include <orbscene/DisplayIO.h>
#include <orbscene/GInterface.h>
#include <orbscene/Texture.h>
#include <orbscene/poly2d.h>
#include <orbscene/poly3d.h>
#include <orbscene/visual.h>
#include <orbscene/world.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <numbers>
#include <string>

namespace spl_test {
namespace {

// The flat source on a group at (0, 15, 5) aiming along +x over the floor area (x 0 .. 60, y 0 .. 30)
// of a 3D project, the group selected: its plane runs from x -10 to 70 at y 15, z 0 to 15.
class Vertical : public FlatSourceScene {
public:
    void SetUp() override
    {
        FlatSourceScene::SetUp();
        if (HasFatalFailure())
            return;
        venue->changeTo3DProject();
        array->setY(15.0);
        array->setZ(5.0);
        placeSource(0.0, 15.0, 5.0);
        venue->speakers->select(0);
        ASSERT_EQ(venue->speakers->getSelectedIndex(), 0);
        ASSERT_NE(array->normalVerticalSplDist, nullptr);
    }

    NormalVerticalSplDist& normal() { return *array->normalVerticalSplDist; }

    int sceneTextures() const { return orbscene->sceneRoot->textureList.count; }

    // The plane's grid as the calculation lays it out.
    PlaneData layout(double resolution)
    {
        PlaneData p;
        p.resolution = resolution;
        CoordSystem frame;
        frame.alignToOther(&array->coordSystem);
        normal().planeCoordSystem = &frame;
        normal().calculateTextureInfo(p);
        normal().findCalculationPoints(p);
        normal().planeCoordSystem = nullptr;
        return p;
    }

    // A texture of the scene of w x h pixels.
    Texture* texture(int w, int h)
    {
        Texture* t = orbscene->sceneRoot->textureList.createTexture();
        t->setTextureDataParms(w, h);
        return t;
    }
};

struct LineCase {
    const char* name;
    double x0, y0, dx, dy;
    int ends;
    double xA, yA, xB, yB;
};

// The extended box of the scene: x -10 .. 70, y -10 .. 40.
const LineCase lineCases[] = {
    {"RotationZero", 0.0, 15.0, 1.0, 0.0, 2, 70.0, 15.0, -10.0, 15.0},
    {"RotationNinety", 0.0, 15.0, std::cos(std::numbers::pi / 2.0), 1.0, 2, 0.0, 40.0, 0.0, -10.0},
    {"Backwards", 0.0, 15.0, -1.0, 0.0, 2, -10.0, 15.0, 70.0, 15.0},
    // Through the corner (70, 40): the x and the y side give the same point, which counts once.
    {"ThroughACorner", 0.0, 15.0, 70.0, 25.0, 2, 70.0, 40.0, -10.0, 15.0 - 250.0 / 70.0},
    {"MissesTheBox", 100.0, 100.0, 1.0, 0.0, 0, 0.0, 0.0, 0.0, 0.0},
};

class VerticalLine : public Vertical, public ::testing::WithParamInterface<LineCase> {};

// The plane's ends: A ahead of the group along its aiming, B behind it; a line missing the box has
// no ends, and a corner is no reason for a third.
TEST_P(VerticalLine, EndsOnTheExtendedBox)
{
    const LineCase& c = GetParam();
    double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
    ASSERT_EQ(normal().boundaryIntersection(c.x0, c.y0, c.dx, c.dy, xA, yA, xB, yB), c.ends);
    if (c.ends < 2)
        return;
    EXPECT_NEAR(xA, c.xA, 1e-9);
    EXPECT_NEAR(yA, c.yA, 1e-9);
    EXPECT_NEAR(xB, c.xB, 1e-9);
    EXPECT_NEAR(yB, c.yB, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalLine, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The layout and the grid agree: nx points a row from half a step behind B, ny rows from half a step
// below the floor, reaching A and 10 m above the group; a group above the box raises the top.
TEST_F(Vertical, GridCoversThePlaneAndFollowsAHighGroup)
{
    const PlaneData p = layout(4.0);
    // w = 80, h = 15: nx = ceil(82 / 4) + 1 = 22, ny = ceil(17 / 4) + 1 = 6.
    EXPECT_DOUBLE_EQ(p.spanU, 84.0);
    EXPECT_DOUBLE_EQ(p.spanV, 20.0);
    EXPECT_DOUBLE_EQ(p.extentU, 88.0);
    ASSERT_EQ(p.points.size(), 22u * 6u);
    // From B' = B - r = -14, half a step on: -12; the last of the row lies beyond A.
    EXPECT_NEAR(p.points.front().x, -12.0, 1e-9);
    EXPECT_NEAR(p.points.front().z, -2.0, 1e-9);
    EXPECT_NEAR(p.points[21].x, 72.0, 1e-9);
    EXPECT_NEAR(p.points.back().z, 18.0, 1e-9);
    for (const point3d& q : p.points)
        EXPECT_DOUBLE_EQ(q.y, 15.0);
    ASSERT_EQ(p.texCoords.size(), 4u);
    EXPECT_NEAR(p.texCoords[2].u, 84.0 / 88.0, 1e-9);

    array->setZ(30.0);
    double xMin, xMax, yMin, yMax, zMin, zMax;
    normal().getExtendedBoundaries(xMin, xMax, yMin, yMax, zMin, zMax);
    EXPECT_DOUBLE_EQ(zMax, 40.0);
    EXPECT_DOUBLE_EQ(zMin, 0.0);
    EXPECT_GE(layout(4.0).points.back().z, 40.0);
}

// Outside input (a project's resolution) must not make a grid beyond the sides a texture may have.
TEST_F(Vertical, FineResolutionIsCoarsenedToTheGridLimit)
{
    const PlaneData p = layout(0.01);
    EXPECT_LE(std::lround(p.spanU / p.resolution) + 1, SplDistribution3DBase::maxGridSide);
    EXPECT_EQ(p.points.size(),
              static_cast<std::size_t>((std::lround(p.spanU / p.resolution) + 1) * (std::lround(p.spanV / p.resolution) + 1)));
}

struct NullCase {
    const char* name;
    bool spl, label;
};

const NullCase nullCases[] = {{"NoSplTexture", false, true}, {"NoLabel", true, false}, {"Neither", false, false}};

class VerticalNull : public Vertical, public ::testing::WithParamInterface<NullCase> {};

// Half a drawing is none: either texture missing removes the plane.
TEST_P(VerticalNull, LeavesNoDrawing)
{
    Texture* spl = texture(10, 10);
    Texture* label = texture(100, 20);
    normal().displayTexture(spl, label);
    ASSERT_NE(normal().planeObject, nullptr);
    normal().displayTexture(GetParam().spl ? spl : nullptr, GetParam().label ? label : nullptr);
    EXPECT_EQ(normal().planeObject, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalNull, ::testing::ValuesIn(nullCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The label keeps its picture's proportions, 2 m high just above the plane's top at the B end; the
// SPL texture is laid one texel in from its edges, u from B to A.
TEST_F(Vertical, DrawingPutsPlaneAndLabelInPlace)
{
    normal().displayTexture(texture(10, 8), texture(100, 20));
    ASSERT_NE(normal().planeObject, nullptr);
    poly2d* front = normal().faces[0];
    poly2d* label = normal().faces[2];
    ASSERT_EQ(front->count, 4);
    ASSERT_EQ(label->count, 4);
    auto at = [](poly2d* f, int i) -> const vertex& { return *f->getUnitAt(i); };
    EXPECT_DOUBLE_EQ(at(front, 0).x, -10.0);
    EXPECT_DOUBLE_EQ(at(front, 0).z, 0.0);
    EXPECT_DOUBLE_EQ(at(front, 2).x, 70.0);
    EXPECT_DOUBLE_EQ(at(front, 2).z, 15.0);
    EXPECT_DOUBLE_EQ(at(label, 0).z, 15.01);
    EXPECT_DOUBLE_EQ(at(label, 1).z, 17.01);
    EXPECT_DOUBLE_EQ(at(label, 2).x - at(label, 1).x, 10.0);
    EXPECT_DOUBLE_EQ(at(label, 2).y, 15.0);
    EXPECT_TRUE(front->textured);
    EXPECT_NEAR(front->cornerData.getUnitAt(0)->textureX, 0.1, 1e-12);
    EXPECT_NEAR(front->cornerData.getUnitAt(0)->textureY, 0.125, 1e-12);
    EXPECT_NEAR(front->cornerData.getUnitAt(2)->textureX, 0.9, 1e-12);
    EXPECT_NEAR(label->cornerData.getUnitAt(2)->textureX, 1.0, 1e-12);
}

struct LabelEndCase {
    const char* name;
    double arrowLength;
    // The grid's largest label's half diagonal: the axis's name reaches as far above its place.
    double labelReach;
    double fromX, toX;
};

// The plane runs from x -10 (B) to 70 (A) at y 15, 15 m high, its label from 15.01 m; a label 10 m
// long at B reaches the Z axis at x 0 while the arrow, or its name 2 m above the point with its
// reach, rises past the label's foot.
const LabelEndCase labelEndCases[] = {
    {"AxisUnderTheLabelAtB", 25.0, 1.0, 60.0, 70.0},
    {"AxisBelowTheLabel", 5.0, 1.0, -10.0, 0.0},
    {"AxisNameReachesTheLabel", 12.0, 1.5, 60.0, 70.0},
    {"AxisNameBelowTheLabel", 12.0, 1.0, -10.0, 0.0},
};

class VerticalLabelEnd : public Vertical, public ::testing::WithParamInterface<LabelEndCase> {};

// The venue's Z axis crossed the plane's "500 Hz" label in the side view: where it would cross the
// label at the B end (the axis as the grid's drawn box holds it, name and reach included), the label
// stands at the A end, running towards B as it would at B, its lines closing the plane's edges;
// otherwise it stays at B.
TEST_P(VerticalLabelEnd, LabelKeepsClearOfTheZAxis)
{
    const LabelEndCase& c = GetParam();
    venue->gridAndStage->zArrowLength = c.arrowLength;
    venue->gridAndStage->labelReach = c.labelReach;
    normal().displayTexture(texture(10, 8), texture(100, 20));
    ASSERT_NE(normal().planeObject, nullptr);
    for (poly2d* label : {normal().faces[2], normal().faces[3]}) {
        ASSERT_EQ(label->count, 4);
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 4; ++i) {
            lo = std::min(lo, label->getUnitAt(i)->x);
            hi = std::max(hi, label->getUnitAt(i)->x);
            EXPECT_DOUBLE_EQ(label->getUnitAt(i)->y, 15.0);
        }
        EXPECT_DOUBLE_EQ(lo, c.fromX);
        EXPECT_DOUBLE_EQ(hi, c.toX);
    }
    // The text runs from B towards A at either end: its first corner is the one nearer B.
    EXPECT_DOUBLE_EQ(normal().faces[2]->getUnitAt(0)->x, c.fromX);
    // The plane's top, bottom and far end, its end under the label carried up to the label's top,
    // the label's top and its other side down to the plane.
    int lines = 0;
    for (int i = 0; i < normal().planeBody->count; ++i)
        lines += !normal().planeBody->getUnitAt(i)->textured;
    EXPECT_EQ(lines, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalLabelEnd, ::testing::ValuesIn(labelEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Labels are replaced in place: repeated calculations and memory switches must not grow the list.
TEST_F(Vertical, LabelReplacedInPlace)
{
    const int before = sceneTextures();
    Texture* a = normal().makeLabelTexture(nullptr, "1 kHz");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(sceneTextures(), before + 1);
    TBitmap probe;
    EXPECT_EQ(a->width, probe.Canvas->TextWidth("1 kHz") + 2);
    EXPECT_EQ(a->height, probe.Canvas->TextHeight("1 kHz") + 2);
    Texture* b = normal().makeLabelTexture(a, "2 kHz (Memory A)");
    EXPECT_EQ(sceneTextures(), before + 1);
    normal().makeLabelTexture(b, "x");
    EXPECT_EQ(sceneTextures(), before + 1);
}

// Upright again: nothing without a drawing; a drawing whose frame was turned gets its z axis up.
TEST_F(Vertical, AlignTurnsTheDrawingUpright)
{
    normal().align();
    EXPECT_EQ(normal().planeObject, nullptr);
    normal().displayTexture(texture(10, 8), texture(100, 20));
    CoordSystem& frame = normal().planeObject->coordSystem;
    frame.RotateAroundY(0.3);
    normal().align();
    EXPECT_NEAR(frame.zAxis.end->z - frame.zAxis.start->z, 1.0, 1e-9);
}

// The four default slots are calculated, one division each, with the flat source's levels falling
// as -20 log10(r) over the plane; each slot has its texture and label.
TEST_F(Vertical, DefaultSlotsFallWithDistance)
{
    normal().calculate();
    EXPECT_EQ(callBacks->analysisCallBacks.majorDivNo, 4);
    EXPECT_EQ(Progress::shown, 1);
    EXPECT_EQ(Progress::hidden, 1);
    const PlaneData grid = layout(manager().getResolution());
    for (int i = 0; i < 4; ++i) {
        const PlaneData& p = normal().currentPlanes[static_cast<std::size_t>(i)];
        EXPECT_NE(p.texture, nullptr) << i;
        EXPECT_NE(normal().labels[static_cast<std::size_t>(i)], nullptr) << i;
        ASSERT_EQ(p.splValues.size(), grid.points.size()) << i;
        for (std::size_t k = 0; k < grid.points.size(); ++k) {
            const point3d& q = grid.points[k];
            EXPECT_NEAR(p.splValues[k], levelAt(q.x, q.y, q.z), 0.1) << i << " " << k;
        }
    }
    EXPECT_EQ(normal().labelTexts[1], "1 kHz");
    ASSERT_EQ(normal().lastLevels.size(), 4u);
    // The grid point 1 m above the source.
    EXPECT_NEAR(normal().lastLevels[0].maxDb, levelAt(0.0, 15.0, 6.0), 0.1);
}

// A slot without frequency is prepared but not calculated: no division, texture or label; the file
// still has its child, with empty "Data".
TEST_F(Vertical, SlotWithoutFrequency)
{
    normal().centreFreqIndexes = {14, 0, 20, 23};
    normal().calculate();
    EXPECT_EQ(callBacks->analysisCallBacks.majorDivNo, 3);
    EXPECT_EQ(normal().currentPlanes[1].texture, nullptr);
    EXPECT_EQ(normal().labels[1], nullptr);
    XmlNodePtr node(normal().createXmlNode());
    int children = 0;
    for (xmlNode* child : XmlElements(node.get(), "VerticalSPLData")) {
        if (children == 1) {
            EXPECT_EQ(xmlGetIntProp(child, "FreqIndex"), 0);
            EXPECT_EQ(xmlGetStrProp(child, "Data"), "");
        }
        ++children;
    }
    EXPECT_EQ(children, 16);
}

// The frequency shown changes on the next refresh only; it then draws that slot with its label.
TEST_F(Vertical, ShowFreqDrawsOnTheNextRefresh)
{
    normal().calculate();
    normal().showCurrent();
    ASSERT_NE(normal().planeObject, nullptr);
    EXPECT_EQ(normal().faces[0]->textureId, normal().currentPlanes[0].texture->getID());
    normal().showFreq(2);
    EXPECT_EQ(normal().faces[0]->textureId, normal().currentPlanes[0].texture->getID());
    normal().refresh();
    EXPECT_EQ(normal().faces[0]->textureId, normal().currentPlanes[2].texture->getID());
    EXPECT_EQ(normal().faces[2]->textureId, normal().labels[2]->getID());
    normal().showFreq(4);
    normal().showFreq(-1);
    EXPECT_EQ(normal().getVisibleFreq(), 2);
    normal().hide();
    EXPECT_EQ(normal().planeObject, nullptr);
    EXPECT_NE(normal().currentPlanes[2].texture, nullptr);
}

// Memories: labels name the memory, the current result gives the plain ones back; a memory copied
// from a result with fewer slots keeps the other slots' values without textures (they come back with
// the file); numbers other than 0 to 2 change nothing.
TEST_F(Vertical, MemoriesLabelsAndPartialCopies)
{
    normal().calculate();
    normal().copyToMemory(0);
    const std::vector<double> slot3 = normal().memoryPlanes[0][3].splValues;
    ASSERT_FALSE(slot3.empty());
    normal().centreFreqIndexes = {14, 17, 0, 0};
    normal().calculate();
    normal().copyToMemory(0);
    EXPECT_NE(normal().memoryPlanes[0][0].texture, nullptr);
    EXPECT_EQ(normal().memoryPlanes[0][3].texture, nullptr);
    EXPECT_EQ(normal().memoryPlanes[0][3].splValues, slot3);
    normal().showMemory(0);
    EXPECT_EQ(normal().labelTexts[0], "500 Hz (Memory A)");
    EXPECT_EQ(normal().labelTexts[3], "4 kHz (Memory A)");
    normal().showCurrent();
    EXPECT_EQ(normal().labelTexts[0], "500 Hz");

    const int textures = sceneTextures();
    normal().copyToMemory(3);
    normal().showMemory(-1);
    normal().clearMemory(3);
    EXPECT_EQ(normal().shownResult, 0);
    EXPECT_EQ(sceneTextures(), textures);

    // Saved and read back, the kept values have their texture again.
    XmlNodePtr node(normal().createXmlNode());
    NormalVerticalSplDist copy(array, &manager());
    copy.loadFromXml(node.get());
    EXPECT_NE(copy.memoryPlanes[0][3].texture, nullptr);
    EXPECT_EQ(copy.memoryPlanes[0][3].splValues.size(), slot3.size());
}

// Clearing a shown memory takes its labels; the next refresh removes the drawing.
TEST_F(Vertical, ClearingTheShownMemory)
{
    normal().calculate();
    normal().copyToMemory(1);
    normal().showMemory(1);
    ASSERT_NE(normal().planeObject, nullptr);
    normal().clearMemory(1);
    EXPECT_EQ(normal().labels[0], nullptr);
    EXPECT_NE(normal().planeObject, nullptr);
    normal().refresh();
    EXPECT_EQ(normal().planeObject, nullptr);
    // Hiding another result changes nothing; hiding the shown one shows the current result.
    normal().hide(1);
    normal().hide(0);
    EXPECT_EQ(normal().shownResult, 2);
    normal().hide(2);
    EXPECT_EQ(normal().shownResult, 0);
}

struct SkipCase {
    const char* name;
    // -1: no group selected; 1: another group selected; 2: the group aims out of the box.
    int how;
};

const SkipCase skipCases[] = {{"NoGroupSelected", -1}, {"AnotherGroupSelected", 1}, {"NoPlaneThroughTheGroup", 2}};

class VerticalSkipped : public Vertical, public ::testing::WithParamInterface<SkipCase> {};

// The plane belongs to the selected group: with none selected, another one, or no plane through the
// group the analysis only clears: no window, no engine call, no result, no drawing.
TEST_P(VerticalSkipped, OnlyClears)
{
    normal().calculate();
    normal().showCurrent();
    ASSERT_NE(normal().planeObject, nullptr);
    switch (GetParam().how) {
    case -1:
        venue->speakers->selected->unselectThis();
        venue->speakers->selected = nullptr;
        break;
    case 1: {
        SpeakerGroup* other = venue->speakers->add("TestArray");
        ASSERT_NE(other, nullptr);
        venue->speakers->select(1);
        break;
    }
    default:
        array->setX(500.0);
        array->setY(500.0);
        break;
    }
    Progress::reset();
    countPoints();
    normal().calculate();
    EXPECT_EQ(Progress::shown, 0);
    EXPECT_EQ(points.load(), 0);
    EXPECT_EQ(normal().currentPlanes[0].texture, nullptr);
    EXPECT_EQ(normal().planeObject, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalSkipped, ::testing::ValuesIn(skipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cancel drops the current result and the drawing quietly; another failure does the same and
// reaches the caller with its message; the window closes on both.
TEST_F(Vertical, CancelAndFailureDropTheResult)
{
    Progress::onProgress = [] {
        if (callBacks->analysisCallBacks.activeMajorDiv == 2)
            dataProc->abortRequested = true;
    };
    EXPECT_NO_THROW(normal().calculate());
    for (const PlaneData& p : normal().currentPlanes)
        EXPECT_EQ(p.texture, nullptr);
    EXPECT_EQ(normal().planeObject, nullptr);
    EXPECT_EQ(Progress::shown, Progress::hidden);

    const std::string missing = path("missing.dat");
    auto* ref = static_cast<TestRef*>(source());
    Progress::onProgress = [ref, missing] {
        if (callBacks->analysisCallBacks.activeMajorDiv == 1)
            ref->file = missing;
    };
    EXPECT_THROW(normal().calculate(), RethrowableE);
    for (const PlaneData& p : normal().currentPlanes)
        EXPECT_EQ(p.texture, nullptr);
    EXPECT_EQ(Progress::shown, Progress::hidden);
    // The group index list is the groups' selection again.
    EXPECT_EQ(normal().spkGroupIndexes, std::vector<int>{0});
}

// The destructor gives every texture back to the scene, the memories' included.
TEST_F(Vertical, DestructorGivesEveryTextureBack)
{
    const int before = sceneTextures();
    normal().calculate();
    normal().copyToMemory(0);
    normal().copyToMemory(2);
    normal().showMemory(2);
    ASSERT_GT(sceneTextures(), before + 8);
    array->patchConf = nullptr;
    static_cast<SectionedCabinet*>(array->cabinets.back())->lfSection->patchElement = nullptr;
    venue->speakers->clearAll();
    array = nullptr;
    EXPECT_EQ(sceneTextures(), before);
}

// Project element ------------------------------------------------------------------------------------

// "Data" keeps six significant digits: the first save rounds, a value read back is the float nearest
// the text, and a resave writes the same bytes. Slot 0 of a file is read whatever the names.
TEST_F(Vertical, DataKeepsSixDigitsAndResavesTheSame)
{
    PlaneData& p = normal().currentPlanes[0];
    p.spanU = 4.0;
    p.spanV = 4.0;
    p.resolution = 4.0;
    p.splValues = {87.123456789, 90.0, -200.0, 1.0 / 3.0};
    XmlNodePtr node(normal().createXmlNode());
    xmlNode* first = xmlFirstElement(node.get());
    const std::string data = xmlGetStrProp(first, "Data");
    EXPECT_EQ(data, "87.1235,90,-200,0.333333,");
    NormalVerticalSplDist copy(array, &manager());
    copy.loadFromXml(node.get());
    ASSERT_EQ(copy.currentPlanes[0].splValues.size(), 4u);
    EXPECT_EQ(copy.currentPlanes[0].splValues[0], static_cast<double>(87.1235f));
    EXPECT_NE(copy.currentPlanes[0].texture, nullptr);
    EXPECT_EQ(copy.labelTexts[0], "500 Hz");
    XmlNodePtr again(copy.createXmlNode());
    XmlNodePtr third(copy.createXmlNode());
    auto text = [](xmlNode* n) {
        XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
        xmlDocSetRootElement(doc.get(), xmlCopyNode(n, 1));
        xmlChar* out = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc.get(), &out, &size);
        const XmlString owned(out);
        return std::string(owned.c_str(), static_cast<std::size_t>(size));
    };
    EXPECT_EQ(text(again.get()), text(third.get()));
    EXPECT_NE(text(again.get()).find("Data=\"87.1235,90,-200,0.333333,\""), std::string::npos);
}

// A decimal comma with thousands grouping in the program's locale (as a user's desktop may set it).
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The number text is the classic notation whatever the program's locale: a comma-decimal locale
// must neither write "87,1235" into the comma-separated "Data" nor read a value back wrongly.
TEST_F(Vertical, DataIgnoresTheProgramLocale)
{
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    PlaneData& p = normal().currentPlanes[0];
    p.spanU = 4.0;
    p.spanV = 4.0;
    p.resolution = 4.0;
    p.splValues = {87.123456789, 1234.5, 0.5, 100.0};
    XmlNodePtr node(normal().createXmlNode());
    NormalVerticalSplDist copy(array, &manager());
    copy.loadFromXml(node.get());
    std::locale::global(previous);
    EXPECT_EQ(xmlGetStrProp(xmlFirstElement(node.get()), "Data"), "87.1235,1234.5,0.5,100,");
    EXPECT_EQ(copy.currentPlanes[0].splValues, (std::vector<double>{static_cast<double>(87.1235f), 1234.5, 0.5, 100.0}));
}

// An element with only four children gives the current result and leaves the memories alone; an
// empty slot 0 means no redraw at the end.
TEST_F(Vertical, FourChildrenLoadTheCurrentResultOnly)
{
    normal().calculate();
    normal().copyToMemory(0);
    XmlNodePtr node(normal().createXmlNode());
    int k = 0;
    for (xmlNode* child = xmlFirstElement(node.get()); child != nullptr;) {
        xmlNode* next = xmlNextElement(child);
        if (k++ >= 4) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        child = next;
    }
    NormalVerticalSplDist copy(array, &manager());
    copy.memoryPlanes[1][0].splValues = {1.0};
    copy.loadFromXml(node.get());
    EXPECT_NE(copy.currentPlanes[3].texture, nullptr);
    EXPECT_EQ(copy.memoryPlanes[0][0].texture, nullptr);
    EXPECT_EQ(copy.memoryPlanes[1][0].splValues, std::vector<double>{1.0});
    // Drawn at the end (the group is the copy's too).
    EXPECT_NE(copy.planeObject, nullptr);

    xmlSetProp(xmlFirstElement(node.get()), reinterpret_cast<const xmlChar*>("Data"),
               reinterpret_cast<const xmlChar*>(""));
    NormalVerticalSplDist empty(array, &manager());
    empty.loadFromXml(node.get());
    EXPECT_NE(empty.currentPlanes[1].texture, nullptr);
    EXPECT_EQ(empty.planeObject, nullptr);
}

struct BadSlotCase {
    const char* name;
    const char* attribute;
    const char* value;
};

const BadSlotCase badSlots[] = {
    {"FreqIndexBeyondTheTable", "FreqIndex", "31"},
    {"NegativeFreqIndex", "FreqIndex", "-1"},
    {"NotFiniteWidth", "Width", "inf"},
    {"ZeroHeight", "Height", "0"},
    {"NegativeDensity", "Density", "-4"},
    {"FewerValuesThanTheGrid", "Data", "80,81,"},
    {"ValueNotANumber", "Data", "80,x,80,80,"},
};

class VerticalBadSlot : public Vertical, public ::testing::WithParamInterface<BadSlotCase> {};

// A slot that no calculation could have written is not read: reading stops there quietly, what was
// read before stays, nothing is drawn and nothing is read beyond it.
TEST_P(VerticalBadSlot, StopsTheReadingThere)
{
    normal().calculate();
    XmlNodePtr node(normal().createXmlNode());
    xmlNode* second = xmlNextElement(xmlFirstElement(node.get()));
    xmlSetProp(second, reinterpret_cast<const xmlChar*>(GetParam().attribute),
               reinterpret_cast<const xmlChar*>(GetParam().value));
    NormalVerticalSplDist copy(array, &manager());
    EXPECT_NO_THROW(copy.loadFromXml(node.get()));
    EXPECT_NE(copy.currentPlanes[0].texture, nullptr);
    EXPECT_EQ(copy.currentPlanes[1].texture, nullptr);
    EXPECT_TRUE(copy.currentPlanes[1].splValues.empty());
    EXPECT_EQ(copy.currentPlanes[2].texture, nullptr);
    EXPECT_EQ(copy.planeObject, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalBadSlot, ::testing::ValuesIn(badSlots),
                         [](const auto& info) { return std::string(info.param.name); });

// GL frame -----------------------------------------------------------------------------------------

// Draws the scene into the test context's framebuffer through one orthographic camera looking along +y
// at (cx, 15, cz), `size` metres across the 64 pixels.
void sideFrame(double cx, double cz, double size)
{
    GInterface& g = *orbscene;
    if (g.currentDisplay == nullptr) {
        g.displayCreate();
        g.visualCreate();
        g.visualSetDisplay();
    }
    g.currentDisplay->InitDisplay(0, 0, 64, 64, 45, 1000);
    g.currentDisplay->projectionMode = 1;
    g.currentDisplay->setOrthoSqureSize(size);
    visual& camera = *g.currentVisual;
    for (AdvancedVektor* axis : {&camera.xAxis, &camera.yAxis, &camera.zAxis})
        axis->start->moveto(cx, 15.0, cz);
    camera.xAxis.end->moveto(cx - 1.0, 15.0, cz);
    camera.yAxis.end->moveto(cx, 15.0, cz - 1.0);
    camera.zAxis.end->moveto(cx, 15.0 - 100.0, cz);
    g.systemStoreEntityTree();
    g.currentDisplay->draw2d();
    g.currentDisplay->draw3d();
    g.visualRenderFrame();
}

// The pixel of world point (x, z) in that frame, from the bottom left.
std::pair<int, int> pixelOf(double x, double z, double cx, double cz, double size)
{
    return {static_cast<int>(std::floor(32.0 + (x - cx) * 64.0 / size)),
            static_cast<int>(std::floor(32.0 + (z - cz) * 64.0 / size))};
}

bool white(const std::array<unsigned char, 4>& p) { return p[0] > 245 && p[1] > 245 && p[2] > 245; }
bool dark(const std::array<unsigned char, 4>& p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }

// A real frame: the plane shows its colours between x -10 and 70 up to z 15, nothing around it, and
// the label stands on its top edge at the B end, 2 m high, its top edge drawn and its text dark on it.
TEST_F(Vertical, GlFrameShowsPlaneAndLabelWhereTheyBelong)
{
    normal().calculate();
    normal().showCurrent();
    ASSERT_NE(normal().planeObject, nullptr);

    sideFrame(30.0, 7.5, 100.0);
    auto px = [&](double x, double z, double cx, double cz, double size) {
        const auto [i, j] = pixelOf(x, z, cx, cz, size);
        return gl.pixel(i, j);
    };
    EXPECT_FALSE(white(px(30.0, 7.0, 30.0, 7.5, 100.0)));
    EXPECT_FALSE(white(px(-5.0, 3.0, 30.0, 7.5, 100.0)));
    EXPECT_TRUE(white(px(76.0, 7.0, 30.0, 7.5, 100.0)));
    EXPECT_TRUE(white(px(30.0, 24.0, 30.0, 7.5, 100.0)));
    EXPECT_TRUE(white(px(-16.0, 7.0, 30.0, 7.5, 100.0)));

    const Texture* label = normal().labels[0];
    ASSERT_NE(label, nullptr);
    const double length = 2.0 * label->width / label->height;
    const double cx = -10.0 + length / 2.0, cz = 16.0, size = 2.0 * length;
    sideFrame(cx, cz, size);
    // The label's top edge, a black line at z 17.01 across the label, and white above it.
    bool topLine = false;
    for (int dz = -1; dz <= 1; ++dz) {
        const auto [i, j] = pixelOf(cx, 17.01, cx, cz, size);
        topLine = topLine || dark(gl.pixel(i, j + dz));
    }
    EXPECT_TRUE(topLine);
    EXPECT_TRUE(white(px(cx, 17.8, cx, cz, size)));
    // Text inside the label, none beside it beyond its far end.
    int inside = 0, beyond = 0;
    for (double z = 15.3; z < 16.8; z += 0.1)
        for (double x = -9.8; x < -10.0 + length - 0.2; x += 0.1)
            inside += dark(px(x, z, cx, cz, size)) ? 1 : 0;
    for (double z = 15.3; z < 16.8; z += 0.1)
        beyond += dark(px(-10.0 + length + 0.5, z, cx, cz, size)) ? 1 : 0;
    EXPECT_GT(inside, 0);
    EXPECT_EQ(beyond, 0);
    // The plane below the label.
    EXPECT_FALSE(white(px(cx, 14.0, cx, cz, size)));
}

} // namespace
} // namespace spl_test
