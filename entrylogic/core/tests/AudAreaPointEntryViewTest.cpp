/*
 * Drives the view for the corners of a polygon audience area, first through a table of refusals,
 * then through edits that succeed. Each test calls begin() to build its starting state and settle
 * it, so that whatever is recorded later comes from the call under test. Results are read back
 * from the model (corner count, selected index, coordinates) and from two shared traces,
 * recorder.names and VenueMainView::needUpdate. Those traces pile up, so a test that expects
 * silence has to call settle() after its own preparing edits.
 */
#include "support/AudAreaFixture.h"

#include <modelcore/AudienceArea.h>
#include <modelcore/CAAPoint.h>
#include <modelcore/ComplexAudArea.h>

#include <basetools/Str2NumVal.h>

#include <functional>
#include <string>

namespace entry_test {
namespace {

// These texts are compared whole with what the view throws, so every letter counts, "sutch"
// included; a change of wording has to be made on both sides.
const char* const addIn2D = "Complex audience area points can not be added when the program is in the 2D mode.";
const char* const removeIn2D = "Complex audience area points can not be removed when the program is in the 2D mode.";
const char* const selectIn2D = "A complex audience area point can not be selected when the program is in the 2D mode.";
const char* const addNoPolygon = "A complex audience area must be selected in order to add a point.";
const char* const removeNoPolygon = "A complex audience area must be selected in order to remove a point.";
const char* const selectNoPolygon = "A complex audience area must be selected in order to select a point.";
// Expected from setX as well as deletePoint when the polygon has no selected corner.
const char* const noPoint = "A complex audience area point must be selected in order to remove a point.";
const char* const lastPoint = "A complex audience area can not have less than 3 points.";
const char* const noSuchPoint = "A complex audience area point with sutch an index does not exist.";

// twoDPolygon has an area that the edits could work on, so a refusal there can only come from the
// mode; noArea and rectangle do the same for the area test in 3D.
enum class Start { twoD, twoDPolygon, noArea, rectangle, polygon, polygonWithoutCorners };

class AudAreaPointEntryViewTest : public AudAreaTest {
protected:
    // Starts from a new project each time, because the table tests call it once per case within
    // one test.
    void begin(Start s)
    {
        msv().new2DProject();
        settle();
        switch (s) {
        case Start::twoD:
            break;
        case Start::twoDPolygon:
            // Only a file brings a polygon into a 2D project.
            areas().addComplex();
            break;
        case Start::noArea:
            make3DEmpty();
            break;
        case Start::rectangle:
            make3D();
            break;
        case Start::polygon:
            make3DPolygon();
            break;
        // deletePoint refuses to take the last corner, so this state is built on the model itself.
        // The corner is kept in a local and the selection cleared first, then the face lets go of
        // the vertex before the body deletes it; in another order the polygon or its face would
        // still point at a deleted vertex.
        case Start::polygonWithoutCorners: {
            make3DPolygon();
            ComplexAudArea& p = polygon();
            CAAPoint* corner = p.selectedCorner;
            p.selectedCorner = nullptr;
            p.face->detachVertex(corner);
            p.body->deleteVertex(corner);
            break;
        }
        }
        // Drops what building the state has recorded; otherwise the checks for an empty recorder
        // would see the setup.
        settle();
    }
    // The cast to a reference throws std::bad_cast on a rectangle, so use it only after a start
    // that selects a polygon.
    ComplexAudArea& polygon() { return dynamic_cast<ComplexAudArea&>(selected()); }
};

// Every refusal is checked in its order, reaches the host as RethrowableE with its text, fires
// nothing before it and changes no corner.
TEST_F(AudAreaPointEntryViewTest, RefusalsInTheirOrder)
{
    using V = AudAreaPointEntryView;
    // message is a std::string so that the computed number refusal can stand beside the constant
    // texts.
    struct Case {
        const char* name;
        Start start;
        std::function<void(V&)> call;
        std::string message;
    };
    // Taken from the converter itself, so the view has to pass on the converter's own refusal of
    // "x".
    const std::string notANumber = conversionRefusal(&Str2NumVal::convStr2Dist, "x");
    // Some rows have two things wrong to pin the order: setZ with "x" in 2D must give the mode
    // text, so the mode is tested before the number. With one corner only index 0 exists, hence
    // select(1) is the first index refused above the range, and with no corners even select(0) is.
    const Case cases[] = {
        {"add in 2D", Start::twoD, [](V& v) { v.add(); }, addIn2D},
        {"add in 2D on a polygon", Start::twoDPolygon, [](V& v) { v.add(); }, addIn2D},
        {"deletePoint in 2D", Start::twoDPolygon, [](V& v) { v.deletePoint(); }, removeIn2D},
        {"select in 2D", Start::twoDPolygon, [](V& v) { v.select(0); }, selectIn2D},
        {"setX in 2D", Start::twoDPolygon, [](V& v) { v.setX("1"); }, selectIn2D},
        {"setY in 2D", Start::twoD, [](V& v) { v.setY("1"); }, selectIn2D},
        {"setZ in 2D", Start::twoDPolygon, [](V& v) { v.setZ("x"); }, selectIn2D},
        {"add without an area", Start::noArea, [](V& v) { v.add(); }, addNoPolygon},
        {"add to a rectangle", Start::rectangle, [](V& v) { v.add(); }, addNoPolygon},
        {"deletePoint without an area", Start::noArea, [](V& v) { v.deletePoint(); }, removeNoPolygon},
        {"deletePoint of a rectangle", Start::rectangle, [](V& v) { v.deletePoint(); }, removeNoPolygon},
        {"select without an area", Start::noArea, [](V& v) { v.select(0); }, selectNoPolygon},
        {"select of a rectangle", Start::rectangle, [](V& v) { v.select(0); }, selectNoPolygon},
        {"setX of a rectangle", Start::rectangle, [](V& v) { v.setX("1"); }, selectNoPolygon},
        {"setZ without an area", Start::noArea, [](V& v) { v.setZ("1"); }, selectNoPolygon},
        {"deletePoint of the last corner", Start::polygon, [](V& v) { v.deletePoint(); }, lastPoint},
        {"select -1", Start::polygon, [](V& v) { v.select(-1); }, noSuchPoint},
        {"select the corner count", Start::polygon, [](V& v) { v.select(1); }, noSuchPoint},
        {"setY of no number", Start::polygon, [](V& v) { v.setY("x"); }, notANumber},
        {"deletePoint without corners", Start::polygonWithoutCorners, [](V& v) { v.deletePoint(); }, noPoint},
        {"setX without corners", Start::polygonWithoutCorners, [](V& v) { v.setX("1"); }, noPoint},
        {"select without corners", Start::polygonWithoutCorners, [](V& v) { v.select(0); }, noSuchPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.start);
        AudienceArea* area = areas().selected;
        // -1 means there is no polygon whose corners could be counted; the null test has to come
        // before kind(), and the count check below is then skipped.
        const int corners = area != nullptr && area->kind() == AudienceArea::Kind::complex ? area->pointsSize() : -1;
        EXPECT_EQ(refusalOf([&] { c.call(pointView()); }), c.message);
        EXPECT_TRUE(recorder.names.empty());
        EXPECT_FALSE(VenueMainView::needUpdate);
        if (corners >= 0) {
            EXPECT_EQ(areas().selected->pointsSize(), corners);
        }
    }
}

// A new polygon has one corner; two adds make three, the new one selected each time; two deletes
// bring it back to one, which stays.
TEST_F(AudAreaPointEntryViewTest, CornersComeAndGo)
{
    begin(Start::polygon);
    ASSERT_EQ(polygon().pointsSize(), 1);
    pointView().add();
    pointView().add();
    ASSERT_EQ(polygon().pointsSize(), 3);
    EXPECT_EQ(polygon().getSelectedPointIndex(), 2);
    // At least one list refresh per add; the exact number is left open.
    EXPECT_GE(recorder.count(areaListSlot), 2);
    pointView().deletePoint();
    pointView().deletePoint();
    EXPECT_EQ(polygon().pointsSize(), 1);
    // The selection must move on to a remaining corner after each delete, or it would point at a
    // deleted one.
    EXPECT_EQ(polygon().getSelectedPointIndex(), 0);
    EXPECT_EQ(refusalOf([&] { pointView().deletePoint(); }), lastPoint);
    EXPECT_EQ(polygon().pointsSize(), 1);
}

// Selecting the selected corner again changes and fires nothing; another corner is selected and the
// host's point panel refreshed.
TEST_F(AudAreaPointEntryViewTest, SelectMovesOnlyToAnotherCorner)
{
    begin(Start::polygon);
    pointView().add();
    pointView().add();
    // The two adds have recorded slots of their own, and the last add left corner 2 selected,
    // which makes the next select(2) a repeat.
    settle();
    pointView().select(2);
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_FALSE(VenueMainView::needUpdate);
    pointView().select(0);
    EXPECT_EQ(polygon().getSelectedPointIndex(), 0);
    // Comparing the whole list demands exactly one slot, fired once.
    EXPECT_EQ(recorder.names, std::vector<std::string>{pointSelSlot});
    EXPECT_TRUE(VenueMainView::needUpdate);
}

// A coordinate text that gives the corner's value calls nothing; another one moves the selected
// corner only, and the panel and the venue follow.
TEST_F(AudAreaPointEntryViewTest, CoordinatesMoveTheSelectedCorner)
{
    using Setter = void (AudAreaPointEntryView::*)(std::string);
    using Getter = double (CAAPoint::*)();
    // Member pointers let one loop run the three axes through the same steps.
    struct Case {
        const char* name;
        Setter set;
        Getter get;
        const char* same;
        const char* text;
        double value;
    };
    // The "same" texts spell 10 in three ways, with trailing zeros and with blanks around it, so
    // the view must compare converted numbers and not strings.
    const Case cases[] = {
        {"x", &AudAreaPointEntryView::setX, &CAAPoint::getX, "10", "-2.5", -2.5},
        {"y", &AudAreaPointEntryView::setY, &CAAPoint::getY, "10.00", "7", 7.0},
        {"z", &AudAreaPointEntryView::setZ, &CAAPoint::getZ, " 10 ", "0", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(Start::polygon);
        pointView().add();
        pointView().add();
        // The adds leave corner 2 selected; going back to corner 0 fires a slot, which the
        // settle() after it drops.
        pointView().select(0);
        settle();
        (pointView().*c.set)(c.same);
        EXPECT_TRUE(recorder.names.empty());
        EXPECT_FALSE(VenueMainView::needUpdate);
        (pointView().*c.set)(c.text);
        EXPECT_EQ((polygon().pointAt(0)->*c.get)(), c.value);
        // Corner 1 lies at 0.0 on the tested axis, so a move to -2.5 or 7 that hit the wrong
        // corner would show here.
        EXPECT_EQ((polygon().pointAt(1)->*c.get)(), 0.0);
        EXPECT_GE(recorder.count(areaSelSlot1), 1);
        EXPECT_TRUE(VenueMainView::needUpdate);
    }
}

} // namespace
} // namespace entry_test
