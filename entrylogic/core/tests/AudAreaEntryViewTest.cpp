#include "support/AudAreaFixture.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <basetools/NumVal2Str.h>
#include <basetools/Str2NumVal.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

const char* const noSelection = "No audience area is selected.";
const char* const wrongKind = "This operation is not available for this kind of audience area.";
const std::vector<std::string> selectionRefresh{areaSelSlot1, areaSelSlot2};

enum class Start { twoD, threeD, threeDEmpty, threeDPolygon };

class AudAreaEntryViewTest : public AudAreaTest {
protected:
    void begin(Start s)
    {
        msv().new2DProject();
        settle();
        if (s == Start::threeD)
            make3D();
        else if (s == Start::threeDEmpty)
            make3DEmpty();
        else if (s == Start::threeDPolygon)
            make3DPolygon();
    }
};

// Every refusal reaches the host as RethrowableE with the user's text, after the selection refresh
// where the panel must show the real state again and before anything else; nothing changes. The
// 2D refusals come before the selection test; a polygon refuses the rectangle's values itself.
TEST_F(AudAreaEntryViewTest, RefusalsChangeNothing)
{
    using V = AudAreaEntryView;
    struct Case {
        const char* name;
        Start start;
        std::function<void(V&)> call;
        std::string message;
        bool refreshFirst;
    };
    const std::string notANumber = conversionRefusal(&Str2NumVal::convStr2Dist, "abc");
    const std::string negative = conversionRefusal(&Str2NumVal::convStr2PositiveDist, "-1");
    const std::string badAngle = conversionRefusal(&Str2NumVal::convStr2Ang, "ten");
    const Case cases[] = {
        {"addSimple in 2D", Start::twoD, [](V& v) { v.addSimple(); },
         "There can not be created any audience area in the 2D mode.", true},
        {"addComplex in 2D", Start::twoD, [](V& v) { v.addComplex(); },
         "There can not be created any audience area in the 2D mode.", true},
        {"deleteArea in 2D", Start::twoD, [](V& v) { v.deleteArea(); },
         "There can not be deleted any audience area in the 2D mode.", true},
        {"select -1", Start::threeD, [](V& v) { v.select(-1); }, "The selected audience area dose not exist.", true},
        {"select size", Start::threeD, [](V& v) { v.select(3); }, "The selected audience area dose not exist.", true},
        {"select 0 without areas", Start::threeDEmpty, [](V& v) { v.select(0); },
         "The selected audience area dose not exist.", true},
        {"setY in 2D, nothing selected", Start::twoD,
         [](V& v) {
             venue->audAreas->selected = nullptr;
             v.setY("1");
         },
         "Unable to change the Y coordinate of an audience area while the program is in 2D mode.", false},
        {"setWidth in 2D, nothing selected", Start::twoD,
         [](V& v) {
             venue->audAreas->selected = nullptr;
             v.setWidth("1");
         },
         "Unable to change the width of an audience area while the program is in 2D mode.", false},
        {"setRotationAng in 2D, nothing selected", Start::twoD,
         [](V& v) {
             venue->audAreas->selected = nullptr;
             v.setRotationAng("1");
         },
         "Unable to change the rotation of an audience area while the program is in 2D mode.", false},
        {"setX without selection", Start::threeDEmpty, [](V& v) { v.setX("1"); }, noSelection, false},
        {"setY without selection", Start::threeDEmpty, [](V& v) { v.setY("1"); }, noSelection, false},
        {"setZ without selection", Start::threeDEmpty, [](V& v) { v.setZ("1"); }, noSelection, false},
        {"setLength without selection", Start::threeDEmpty, [](V& v) { v.setLength("1"); }, noSelection, false},
        {"setHeight without selection", Start::threeDEmpty, [](V& v) { v.setHeight("1"); }, noSelection, false},
        {"setWidth without selection", Start::threeDEmpty, [](V& v) { v.setWidth("1"); }, noSelection, false},
        {"setRotationAng without selection", Start::threeDEmpty, [](V& v) { v.setRotationAng("1"); }, noSelection,
         false},
        {"setEarHightPlaneOffset without selection", Start::threeDEmpty,
         [](V& v) { v.setEarHightPlaneOffset(1, ""); }, noSelection, false},
        {"setName without selection", Start::threeDEmpty, [](V& v) { v.setName("a"); }, noSelection, false},
        {"setColor without selection", Start::threeDEmpty, [](V& v) { v.setColor(1u); }, noSelection, false},
        {"setEnabled without selection", Start::threeDEmpty, [](V& v) { v.setEnabled(false); }, noSelection, false},
        {"setX of no number", Start::threeD, [](V& v) { v.setX("abc"); }, notANumber, false},
        {"setX of no number in 2D", Start::twoD, [](V& v) { v.setX("abc"); }, notANumber, false},
        {"setLength negative", Start::threeD, [](V& v) { v.setLength("-1"); }, negative, false},
        {"setHeight negative in 2D", Start::twoD, [](V& v) { v.setHeight("-1"); }, negative, false},
        {"setRotationAng of no number", Start::threeD, [](V& v) { v.setRotationAng("ten"); }, badAngle, false},
        {"custom ear height of no number", Start::threeD, [](V& v) { v.setEarHightPlaneOffset(0, "abc"); },
         notANumber, false},
        // Each value within the range, the corners it makes with the others beyond it.
        {"setX whose corners pass the distance range", Start::threeD, [](V& v) { v.setX("99990"); },
         "The audience area \"New area\" would reach more than 100 km from the venue's origin.", false},
        {"setX of a polygon", Start::threeDPolygon, [](V& v) { v.setX("1"); }, wrongKind, false},
        {"setWidth of a polygon", Start::threeDPolygon, [](V& v) { v.setWidth("1"); }, wrongKind, false},
        {"setRotationAng of a polygon", Start::threeDPolygon, [](V& v) { v.setRotationAng("1"); }, wrongKind,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.start);
        const int count = areas().size();
        const int index = areas().getSelectedIndex();
        EXPECT_EQ(refusalOf([&] { c.call(areaView()); }), c.message);
        EXPECT_EQ(recorder.names, c.refreshFirst ? selectionRefresh : std::vector<std::string>{});
        EXPECT_FALSE(VenueMainView::needUpdate);
        EXPECT_EQ(areas().size(), count);
        if (areas().selected != nullptr) {
            EXPECT_EQ(areas().getSelectedIndex(), index);
        }
    }
}

// The host sends back the values it shows: a text that gives the stored value, and a name, colour
// or flag equal to the stored one, calls no model operation and repaints nothing.
TEST_F(AudAreaEntryViewTest, UnchangedValuesCallNothing)
{
    make3D();
    AudAreaEntryView& v = areaView();
    v.setX("12.5");
    v.setY("-3.25");
    v.setZ("1.5");
    v.setLength("40");
    v.setWidth("20.75");
    v.setHeight("2.5");
    v.setRotationAng("15");
    v.setName("Balcony");
    v.setColor(0x00336699u);
    v.setEarHightPlaneOffset(0, "1.25");
    struct Case {
        const char* name;
        std::function<void(AudAreaEntryView&)> call;
    };
    const Case cases[] = {
        {"setX", [](AudAreaEntryView& a) { a.setX("12.50"); }},
        {"setY", [](AudAreaEntryView& a) { a.setY("-3.25"); }},
        {"setZ", [](AudAreaEntryView& a) { a.setZ("1.5"); }},
        {"setLength", [](AudAreaEntryView& a) { a.setLength("40"); }},
        {"setWidth", [](AudAreaEntryView& a) { a.setWidth("20.75"); }},
        {"setHeight", [](AudAreaEntryView& a) { a.setHeight(" 2.5 "); }},
        {"setRotationAng", [](AudAreaEntryView& a) { a.setRotationAng("15"); }},
        {"setName", [](AudAreaEntryView& a) { a.setName("Balcony"); }},
        {"setColor", [](AudAreaEntryView& a) { a.setColor(0x00336699u); }},
        {"setEnabled", [](AudAreaEntryView& a) { a.setEnabled(true); }},
        {"custom ear height", [](AudAreaEntryView& a) { a.setEarHightPlaneOffset(0, "1.25"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settle();
        c.call(v);
        EXPECT_TRUE(recorder.names.empty());
        EXPECT_FALSE(VenueMainView::needUpdate);
    }
    EXPECT_EQ(selected().getX(), 12.5);
    EXPECT_EQ(selected().getWidth(), 20.75);
    EXPECT_EQ(selected().getName(), "Balcony");
}

// Each rectangle setter stores the value its conversion reads (the width signed, length and height
// not negative, the rotation in degrees) and the venue is repainted; a 2D project keeps X, Z,
// length and height editable.
TEST_F(AudAreaEntryViewTest, RectangleSettersStoreTheParsedValue)
{
    using Setter = void (AudAreaEntryView::*)(std::string);
    using Getter = double (AudienceArea::*)();
    struct Case {
        const char* name;
        Start start;
        Setter set;
        const char* text;
        Getter get;
        double value;
    };
    const Case cases[] = {
        {"x", Start::threeD, &AudAreaEntryView::setX, "-7.5", &AudienceArea::getX, -7.5},
        {"y", Start::threeD, &AudAreaEntryView::setY, "4", &AudienceArea::getY, 4.0},
        {"z", Start::threeD, &AudAreaEntryView::setZ, "2.25", &AudienceArea::getZ, 2.25},
        {"length", Start::threeD, &AudAreaEntryView::setLength, "33", &AudienceArea::getLength, 33.0},
        {"height", Start::threeD, &AudAreaEntryView::setHeight, "3", &AudienceArea::getHeight, 3.0},
        {"length 0", Start::threeD, &AudAreaEntryView::setLength, "0", &AudienceArea::getLength, 0.0},
        {"negative width", Start::threeD, &AudAreaEntryView::setWidth, "-12", &AudienceArea::getWidth, -12.0},
        {"rotation", Start::threeD, &AudAreaEntryView::setRotationAng, "-45", &AudienceArea::getRotAngle, -45.0},
        {"x in 2D", Start::twoD, &AudAreaEntryView::setX, "3", &AudienceArea::getX, 3.0},
        {"z in 2D", Start::twoD, &AudAreaEntryView::setZ, "0.5", &AudienceArea::getZ, 0.5},
        {"length in 2D", Start::twoD, &AudAreaEntryView::setLength, "55", &AudienceArea::getLength, 55.0},
        {"height in 2D", Start::twoD, &AudAreaEntryView::setHeight, "1", &AudienceArea::getHeight, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.start);
        (areaView().*c.set)(c.text);
        EXPECT_EQ((selected().*c.get)(), c.value);
        EXPECT_TRUE(VenueMainView::needUpdate);
    }
}

// The ear-height plane: a custom offset is read and compared on type and offset; the other types
// are set with -1 only when the type changes, the text unread and the custom offset kept.
TEST_F(AudAreaEntryViewTest, EarHeightPlaneByType)
{
    struct Case {
        const char* name;
        int fromType;
        double fromOffset;
        int type;
        const char* text;
        int toType;
        double toOffset;
        bool called;
    };
    const Case cases[] = {
        {"seated to custom", 1, 0.0, 0, "2.5", 0, 2.5, true},
        {"custom, same offset", 0, 2.5, 0, "2.5", 0, 2.5, false},
        {"custom, other offset", 0, 2.5, 0, "3", 0, 3.0, true},
        {"seated, offset stored, to custom", 1, 2.5, 0, "2.5", 0, 2.5, true},
        {"seated again, text no number", 1, 2.5, 1, "junk", 1, 2.5, false},
        {"seated to standing", 1, 2.5, 2, "junk", 2, 2.5, true},
        {"custom to seated keeps the offset", 0, 2.5, 1, "", 1, 2.5, true},
        {"a type the panel does not list", 1, 0.0, 7, "", 7, 0.0, true},
    };
    make3D();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored offset under another type is what a custom plane left behind.
        selected().setEarHightPlaneOffset(0, c.fromOffset);
        if (c.fromType != 0)
            selected().setEarHightPlaneOffset(c.fromType, -1.0);
        settle();
        areaView().setEarHightPlaneOffset(c.type, c.text);
        int type = -1;
        double offset = -1.0;
        selected().getEarHightPlaneOffset(type, offset);
        EXPECT_EQ(type, c.toType);
        EXPECT_EQ(offset, c.toOffset);
        // The model's change refreshes the panel (and the speaker groups follow the plane).
        EXPECT_EQ(recorder.count(areaSelSlot1) > 0, c.called);
        EXPECT_EQ(VenueMainView::needUpdate, c.called);
    }
}

// Names are compared byte for byte and every text is taken, the empty one too; colours are taken
// in 2D projects as well.
TEST_F(AudAreaEntryViewTest, NamesAndColours)
{
    make3D();
    areaView().setName("Stage");
    settle();
    areaView().setName("stage");
    EXPECT_EQ(selected().getName(), "stage");
    EXPECT_EQ(recorder.count(areaListSlot), 1);
    areaView().setName("");
    EXPECT_EQ(selected().getName(), "");

    begin(Start::twoD);
    areaView().setColor(0x000000ffu);
    EXPECT_EQ(selected().getColor(), 0x000000ffu);
    EXPECT_TRUE(VenueMainView::needUpdate);
}

// Adding works in 3D only: the new area is selected, a polygon with one corner.
TEST_F(AudAreaEntryViewTest, AddedAreasAreSelected)
{
    make3D();
    areaView().addSimple();
    ASSERT_EQ(areas().size(), 4);
    EXPECT_EQ(areas().getSelectedIndex(), 3);
    EXPECT_EQ(selected().whichType(), 0);
    areaView().addComplex();
    ASSERT_EQ(areas().size(), 5);
    EXPECT_EQ(areas().getSelectedIndex(), 4);
    EXPECT_EQ(selected().whichType(), 1);
    EXPECT_EQ(selected().pointsSize(), 1);
    EXPECT_GE(recorder.count(areaListSlot), 2);
}

// Deleting asks first, with the text the host shows; Cancel changes nothing, OK deletes the
// selected area and selects the one before it. With no area the question is still asked.
TEST_F(AudAreaEntryViewTest, DeleteAsksFirst)
{
    make3D();
    areaView().select(2);
    settle();
    recorder.answer = 0;
    areaView().deleteArea();
    EXPECT_EQ(recorder.names, std::vector<std::string>{"showOkCancelMessageSlot"});
    EXPECT_EQ(areas().size(), 3);
    EXPECT_EQ(areas().getSelectedIndex(), 2);

    recorder.answer = 1;
    const AudienceArea* before = areas().at(1);
    areaView().deleteArea();
    EXPECT_EQ(areas().size(), 2);
    EXPECT_EQ(areas().selected, before);

    make3DEmpty();
    areaView().deleteArea();
    EXPECT_EQ(recorder.names, std::vector<std::string>{"showOkCancelMessageSlot"});
    EXPECT_EQ(areas().size(), 0);
    EXPECT_EQ(areas().selected, nullptr);
}

// The question's text is the host's to show as it is.
TEST_F(AudAreaEntryViewTest, DeleteQuestionText)
{
    class Asked : public SlotRecorder {
    public:
        std::string text;
        int asked(int slot, const std::string& t) override
        {
            text = t;
            return SlotRecorder::asked(slot, t);
        }
    } asked;
    make3D();
    relay_slots::setListener(&asked);
    areaView().deleteArea();
    relay_slots::setListener(&recorder);
    EXPECT_EQ(asked.text, "You are about to delete an audience area. \n\nDo you want to continue?");
}

// Selecting an index inside the list selects it, the selected one again too (the model refreshes
// the panel each time); highlighting needs no selection.
TEST_F(AudAreaEntryViewTest, SelectAndHighlight)
{
    make3D();
    areaView().select(1);
    EXPECT_EQ(areas().getSelectedIndex(), 1);
    settle();
    areaView().select(1);
    EXPECT_EQ(recorder.names, selectionRefresh);

    areaView().setAreaHighligthing(true);
    EXPECT_TRUE(areas().getHighlighting());
    make3DEmpty();
    EXPECT_EQ(refusalOf([&] { areaView().setAreaHighligthing(false); }), "");
    EXPECT_FALSE(areas().getHighlighting());
    areaView().create2DDefaultPlanes();
    EXPECT_EQ(areas().size(), 0);
}

// The list is resized to the areas and named in order, in both modes and without a selection.
TEST_F(AudAreaEntryViewTest, AreaListFollowsTheAreas)
{
    for (Start s : {Start::twoD, Start::threeD, Start::threeDEmpty}) {
        begin(s);
        std::vector<std::string> names(7, "stale");
        areaView().getAudAreaList(names);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(areas().size()));
        for (int i = 0; i < areas().size(); ++i)
            EXPECT_EQ(names[static_cast<std::size_t>(i)], areas().at(i)->getName());
    }
}

// The 2D panel's values are those of the selected plane of a 2D project; elsewhere, and for a
// polygon that a file brought into a 2D project, nothing is written.
TEST_F(AudAreaEntryViewTest, PlanePanelValues)
{
    struct Out {
        int index = -99;
        bool enabled = false;
        std::string length = "?", height = "?", x = "?", z = "?";
        int earType = -99;
        std::string earOffset = "?";
    };
    auto read = [this] {
        Out o;
        areaView().getAudAreaSel2D(o.index, o.enabled, o.length, o.height, o.x, o.z, o.earType, o.earOffset);
        return o;
    };
    areaView().select(1);
    areaView().setEarHightPlaneOffset(0, "1.75");
    const Out o = read();
    EXPECT_EQ(o.index, 1);
    EXPECT_TRUE(o.enabled);
    EXPECT_EQ(o.length, NumVal2Str::convDist2Str(20.0));
    EXPECT_EQ(o.height, NumVal2Str::convDist2Str(4.0));
    EXPECT_EQ(o.x, NumVal2Str::convDist2Str(60.0));
    EXPECT_EQ(o.z, NumVal2Str::convDist2Str(0.0));
    EXPECT_EQ(o.earType, 0);
    EXPECT_EQ(o.earOffset, NumVal2Str::convDist2Str(1.75));

    auto untouched = [](const Out& u) {
        return u.index == -99 && u.length == "?" && u.x == "?" && u.earType == -99 && u.earOffset == "?" &&
            !u.enabled;
    };
    areas().addComplex();
    EXPECT_TRUE(untouched(read())) << "a polygon in 2D";
    areas().selected = nullptr;
    EXPECT_TRUE(untouched(read())) << "no selection";
    make3D();
    EXPECT_TRUE(untouched(read())) << "3D";
}

// The 3D panel: the shared values for both kinds, then the rectangle's strings with 0 as the
// selected corner, or the corners in three vectors of equal length with the selected one; in a 2D
// project nothing is written.
TEST_F(AudAreaEntryViewTest, AreaPanelValuesByKind)
{
    struct Out {
        int index = -99;
        std::string name = "?";
        int earType = -99;
        std::string earOffset = "?";
        int kind = -99;
        unsigned color = 12345u;
        std::string x = "?", y = "?", z = "?", length = "?", width = "?", height = "?", rotation = "?";
        std::vector<std::string> px{"?"}, py{"?"}, pz{"?"};
        int point = -99;
    };
    auto read = [this] {
        Out o;
        areaView().getAudAreaSel3D(o.index, o.name, o.earType, o.earOffset, o.kind, o.color, o.x, o.y, o.z, o.length,
                                   o.width, o.height, o.rotation, o.px, o.py, o.pz, o.point);
        return o;
    };
    const Out in2D = read();
    EXPECT_EQ(in2D.index, -99);
    EXPECT_EQ(in2D.point, -99);
    EXPECT_EQ(in2D.name, "?");

    make3D();
    areaView().select(1);
    areaView().setRotationAng("22.5");
    areaView().setName("Tribune");
    const Out r = read();
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(r.name, "Tribune");
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.color, selected().getColor());
    EXPECT_EQ(r.x, NumVal2Str::convDist2Str(selected().getX()));
    EXPECT_EQ(r.width, NumVal2Str::convDist2Str(selected().getWidth()));
    EXPECT_EQ(r.rotation, NumVal2Str::convAng2Str(22.5));
    EXPECT_EQ(r.point, 0);
    EXPECT_EQ(r.px, std::vector<std::string>{"?"});

    areaView().addComplex();
    pointView().add();
    pointView().add();
    pointView().select(1);
    pointView().setY("-4");
    const Out p = read();
    EXPECT_EQ(p.index, 3);
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.x, "?");
    EXPECT_EQ(p.rotation, "?");
    ASSERT_EQ(p.px.size(), 3u);
    ASSERT_EQ(p.py.size(), 3u);
    ASSERT_EQ(p.pz.size(), 3u);
    EXPECT_EQ(p.px[0], NumVal2Str::convDist2Str(10.0));
    EXPECT_EQ(p.py[1], NumVal2Str::convDist2Str(-4.0));
    EXPECT_EQ(p.point, 1);
}

// The selected corner of the selected polygon of a 3D project, and nothing in a 2D project, without
// a selection, for a rectangle, or for a polygon without corners (which only a file could bring).
TEST_F(AudAreaEntryViewTest, CornerPanelValues)
{
    struct Out {
        int index = -99;
        std::string x = "?", y = "?", z = "?";
        bool untouched() const { return index == -99 && x == "?" && y == "?" && z == "?"; }
    };
    auto read = [this] {
        Out o;
        areaView().getAudAreaPointSel(o.index, o.x, o.y, o.z);
        return o;
    };
    EXPECT_TRUE(read().untouched()) << "2D";
    areas().addComplex();
    EXPECT_TRUE(read().untouched()) << "a polygon in 2D";
    make3D();
    areas().select(0);
    EXPECT_TRUE(read().untouched()) << "a rectangle";
    make3DEmpty();
    EXPECT_TRUE(read().untouched()) << "no selection";

    areaView().addComplex();
    const Out o = read();
    EXPECT_EQ(o.index, 0);
    EXPECT_EQ(o.x, NumVal2Str::convDist2Str(10.0));
    EXPECT_EQ(o.z, NumVal2Str::convDist2Str(10.0));

    auto& polygon = dynamic_cast<ComplexAudArea&>(selected());
    CAAPoint* last = polygon.selectedPoint();
    polygon.selectedCorner = nullptr;
    polygon.face->detachVertex(last);
    polygon.body->deleteVertex(last);
    ASSERT_EQ(polygon.pointsSize(), 0);
    EXPECT_TRUE(read().untouched()) << "no corners";
    std::vector<std::string> px{"?"}, py, pz;
    int index = -1, earType = 0, kind = 0, point = -99;
    unsigned color = 0;
    std::string name, offset, x = "?", y, z, length, width, height, rotation;
    areaView().getAudAreaSel3D(index, name, earType, offset, kind, color, x, y, z, length, width, height, rotation, px,
                               py, pz, point);
    EXPECT_TRUE(px.empty());
    EXPECT_EQ(point, -1);
    EXPECT_EQ(x, "?");
}

// In a 3D project switching an area off or on changes its flag and nothing of the groups' starts.
TEST_F(AudAreaEntryViewTest, EnabledIn3DIsTheFlagOnly)
{
    make3D();
    SpeakerGroup* g = venue->speakers->at(0);
    ASSERT_NE(g, nullptr);
    g->setCovStart(30.0);
    areaView().setEnabled(false);
    EXPECT_FALSE(selected().getEnabled());
    EXPECT_EQ(g->getCovStart(), 30.0);
    EXPECT_TRUE(std::isnan(g->planeCovStart[0]));
    areaView().setEnabled(true);
    EXPECT_TRUE(selected().getEnabled());
    EXPECT_EQ(g->getCovStart(), 30.0);
}

// The coverage start of a 2D design follows the planes that are on: switching a plane off remembers
// the start for it and looks from that plane on, round to the first, for a plane that is on, at its
// remembered start when that lies on a plane, else just inside its near end; nothing found, the
// start stays. Switching on goes back to a smaller remembered start, then looks at the planes in
// order. A plane never switched off has no remembered start.
TEST_F(AudAreaEntryViewTest, TwoDCoverageStartFollowsThePlanes)
{
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double start;
        // Planes switched off by the model before (so without a remembered start).
        std::vector<int> off;
        double remembered[3];
        int plane;
        bool enable;
        double expectedStart;
        double expectedRemembered[3];
    };
    const Case cases[] = {
        {"plane 0 off: plane 1's near end", 30.0, {}, {nan, nan, nan}, 0, false, 60.0001, {30.0, nan, nan}},
        {"plane 0 off: plane 1's remembered start", 30.0, {}, {nan, 70.0, nan}, 0, false, 70.0, {30.0, 70.0, nan}},
        {"plane 0 off: plane 1's remembered start off the planes", 30.0, {}, {nan, 150.0, nan}, 0, false, 60.0001,
         {30.0, 150.0, nan}},
        {"plane 0 off, plane 1 off: plane 2", 30.0, {1}, {nan, nan, nan}, 0, false, 80.0001, {30.0, nan, nan}},
        {"plane 2 off: round to plane 0 before plane 1", 90.0, {}, {nan, nan, nan}, 2, false, 0.0001,
         {nan, nan, 90.0}},
        {"plane 1 off, the start on plane 0: it stays", 30.0, {}, {nan, nan, nan}, 1, false, 30.0, {nan, 30.0, nan}},
        {"the last plane off: the start stays", 30.0, {1, 2}, {nan, 70.0, 90.0}, 0, false, 30.0,
         {30.0, 70.0, 90.0}},
        {"plane 0 on: back to a smaller remembered start", 60.0001, {0}, {30.0, nan, nan}, 0, true, 30.0,
         {30.0, nan, nan}},
        {"plane 0 on: a larger remembered start is not taken", 70.0, {0}, {75.0, nan, nan}, 0, true, 70.0,
         {75.0, nan, nan}},
        {"plane 0 on without a remembered start", 70.0, {0}, {nan, nan, nan}, 0, true, 70.0, {nan, nan, nan}},
        {"plane 0 on, the start on no plane: plane 0's near end", 150.0, {0}, {nan, nan, nan}, 0, true, 0.0001,
         {nan, nan, nan}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msv().new2DProject();
        SpeakerGroup* g = venue->speakers->at(0);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->getX(), 0.0);
        for (int i : c.off)
            areas().at(i)->setEnabled(false);
        g->setCovStart(c.start);
        for (int i = 0; i < 3; ++i)
            g->planeCovStart[i] = c.remembered[i];
        areaView().select(c.plane);
        areaView().setEnabled(c.enable);
        EXPECT_EQ(areas().at(c.plane)->getEnabled(), c.enable);
        EXPECT_NEAR(g->getCovStart(), c.expectedStart, 1e-9);
        for (int i = 0; i < 3; ++i) {
            if (std::isnan(c.expectedRemembered[i]))
                EXPECT_TRUE(std::isnan(g->planeCovStart[i])) << "plane " << i;
            else
                EXPECT_EQ(g->planeCovStart[i], c.expectedRemembered[i]) << "plane " << i;
        }
    }
}

// A new group remembers no start for any plane, and what it remembered is not kept in the project
// file: the same group read back remembers nothing.
TEST_F(AudAreaEntryViewTest, RememberedStartsAreNoProjectData)
{
    SpeakerGroup* g = venue->speakers->at(0);
    for (double s : g->planeCovStart)
        EXPECT_TRUE(std::isnan(s));
    g->setCovStart(30.0);
    areaView().setEnabled(false);
    ASSERT_EQ(g->planeCovStart[0], 30.0);
    const std::string path = ::testing::TempDir() + "remembered-starts.prj";
    msv().saveProject(path);
    msv().loadProject(path);
    std::remove(path.c_str());
    ASSERT_EQ(venue->speakers->size(), 1);
    for (double s : venue->speakers->at(0)->planeCovStart)
        EXPECT_TRUE(std::isnan(s));
    EXPECT_FALSE(venue->audAreas->at(0)->getEnabled());
}

// A 2D project from a file may hold other than three planes: the search skips an index that holds
// no plane, and an area past the third is no plane with a remembered start.
TEST_F(AudAreaEntryViewTest, TwoDSearchSkipsMissingPlanes)
{
    SpeakerGroup* g = venue->speakers->at(0);
    // Only planes 0 and 1.
    areas().select(2);
    areas().remove();
    g->setCovStart(70.0);
    areaView().select(1);
    areaView().setEnabled(false);
    EXPECT_NEAR(g->getCovStart(), 0.0001, 1e-9);
    areaView().select(0);
    areaView().setEnabled(false);
    EXPECT_NEAR(g->getCovStart(), 0.0001, 1e-9) << "nothing left on: the start stays";
    areaView().setEnabled(true);
    EXPECT_NEAR(g->getCovStart(), 0.0001, 1e-9);

    // A fourth rectangle and a polygon: neither is one of the three planes.
    msv().new2DProject();
    g = venue->speakers->at(0);
    areas().addSimple(100.0, 0.0, 20.0, 0.0);
    areas().addComplex();
    g->setCovStart(110.0);
    ASSERT_TRUE(g->getCovStartPointInPlane());
    areaView().select(3);
    areaView().setEnabled(false);
    EXPECT_NEAR(g->getCovStart(), 0.0001, 1e-9);
    for (double s : g->planeCovStart)
        EXPECT_TRUE(std::isnan(s));
    areaView().select(4);
    EXPECT_EQ(refusalOf([&] { areaView().setEnabled(false); }), "");
    EXPECT_FALSE(selected().getEnabled());
}

// In a 2D project without speaker groups only the flag changes.
TEST_F(AudAreaEntryViewTest, TwoDWithoutGroups)
{
    venue->speakers->clearAll();
    areaView().setEnabled(false);
    EXPECT_FALSE(selected().getEnabled());
    areaView().setEnabled(true);
    EXPECT_TRUE(selected().getEnabled());
}

} // namespace
} // namespace entry_test
