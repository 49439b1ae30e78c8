/*
 * Runs the speaker panel's read-outs of the presenter classes through the PanelCalls table and
 * compares what they write with display texts made from the model group's own getters. The
 * read-out structs start from sentinels such as "?" and -99999, so a test can tell a value that
 * was written from one left alone. A read-out depends on shared state: the venue's selected group,
 * its type, and the is2D flag, which decides whether the 2D or the 3D geometry read-out answers.
 * The tests therefore clear the recorder before they count slots, and loops over several classes
 * set is2D back to false before the next class.
 */
#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/SpeakerArray.h>

#include <basetools/NumVal2Str.h>
#include <basetools/UnrecoverableException.h>

#include <string>
#include <vector>

namespace entry_test {
namespace {

const std::string frame = "riggingInfoCallBacks.updateFrameSlot1";

// Starts from an empty list, so the result holds just the entries the presenter appends for its
// group; the selected index and the tilt it also writes are dropped.
std::vector<std::string> splayList(const PanelCalls& c, SpeakerEntryViewBase* view)
{
    std::vector<std::string> list;
    int selected = 0;
    std::string tilt;
    c.getSplayAngleList(view, list, selected, tilt);
    return list;
}

// Compares with a default-constructed read-out, so the check follows the sentinels of
// PanelReadOut. The flags are left out because a written false looks the same as their initial
// false.
void expectUntouched(const PanelReadOut& p)
{
    const PanelReadOut fresh;
    EXPECT_EQ(p.groupIndex, fresh.groupIndex);
    EXPECT_EQ(p.x, "?");
    EXPECT_EQ(p.z, "?");
    EXPECT_EQ(p.subHeight, "?");
    EXPECT_EQ(p.tilt, "?");
    EXPECT_EQ(p.covStop, "?");
    EXPECT_EQ(p.geometryMaster, "?");
    EXPECT_EQ(p.splayAngles, fresh.splayAngles);
    EXPECT_EQ(p.selectedCabinet, fresh.selectedCabinet);
}

// Every type's read-outs, each in its own kind of project: the group's values as display texts,
// the caller's list kept in front, the stacks' base level and sub height.
TEST_F(SpeakerEntryTest, EveryTypesPanelReadsTheSelectedGroup)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerGroup* g = addGroup(c.viewTarget, "Side");
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        // In automatic design the model aims the group again after every move.
        g->setManualDesign(true);
        // The panel shows the tilt with its sign reversed and the rotation as it is: -5.0 is
        // expected as the text of 5.0 further down, -30.0 as the text of -30.0.
        g->setTilt(-5.0);
        g->setRotation(-30.0);
        // Stays 0 for a flown array, so one expression covers both kinds of group: the Z shown is
        // getZ() - sub, which for a stack is the base level under its sub height of 0.5.
        double sub = 0.0;
        if (auto* stack = dynamic_cast<GroundStack*>(g)) {
            stack->setSubHeight(0.5);
            sub = 0.5;
        }
        // The first entry equals the one PanelReadOut starts with, so the later comparison holds
        // only if the read-out appends to the caller's list and does not replace it.
        std::vector<std::string> expectedList{"caller's"};
        for (const std::string& t : splayList(c, view))
            expectedList.push_back(t);
        ASSERT_EQ(expectedList.size(), static_cast<std::size_t>(g->cabinetsSize()) + 1);

        // The setters above may have fired slots. Only after this clear does the first recorded
        // name belong to the read-out.
        host.clear();
        PanelReadOut p3;
        c.readOut3D(view, p3);
        ASSERT_FALSE(host.names.empty());
        EXPECT_EQ(host.names.front(), frame);
        EXPECT_EQ(p3.groupIndex, speakers().getSelectedIndex());
        EXPECT_EQ(p3.groupName, "Side");
        EXPECT_TRUE(p3.topCoord);
        EXPECT_EQ(p3.x, NumVal2Str::convDist2Str(g->getX()));
        EXPECT_EQ(p3.y, NumVal2Str::convDist2Str(g->getY()));
        EXPECT_EQ(p3.z, NumVal2Str::convDist2Str(g->getZ() - sub));
        // A flown array has no sub height, so its read-out must leave the sentinel in place.
        EXPECT_EQ(p3.subHeight, c.stack ? NumVal2Str::convDist2Str(0.5) : "?");
        EXPECT_EQ(p3.bottomZ, NumVal2Str::convDist2Str(g->getBottomZ()));
        EXPECT_EQ(p3.tilt, NumVal2Str::convAng2Str(5.0));
        EXPECT_EQ(p3.rotation, NumVal2Str::convAng2Str(-30.0));
        EXPECT_EQ(p3.maxHeight, NumVal2Str::convDist2Str(20.0));
        EXPECT_EQ(p3.minHeight, NumVal2Str::convDist2Str(c.stack ? 2.0 : 3.0));
        EXPECT_EQ(p3.maxHeightOk, g->getTopZ() <= 20.0);
        EXPECT_EQ(p3.covStart, NumVal2Str::convDist2Str(g->getCovStart()));
        EXPECT_EQ(p3.covStop, NumVal2Str::convDist2Str(g->getCovStop()));
        EXPECT_EQ(p3.manualDesign, g->getManualDesign());
        EXPECT_EQ(p3.splayAngles, expectedList);
        EXPECT_FALSE(p3.geometryLinked);
        // The empty text is itself a written value: for a group that follows nobody the read-out
        // has to replace the "?" sentinel.
        EXPECT_EQ(p3.geometryMaster, "");
        EXPECT_EQ(p3.selectedCabinet, -99999) << "the 3D panel gives no selected cabinet";

        // The venue is still 3D here, so the 2D read-out must leave p2 alone. Once is2D is set,
        // the same call fills the same object.
        PanelReadOut p2;
        c.readOut2D(view, p2);
        expectUntouched(p2);
        venue->is2D = true;
        host.clear();
        c.readOut2D(view, p2);
        EXPECT_TRUE(host.names.empty());
        EXPECT_EQ(p2.z, p3.z);
        EXPECT_EQ(p2.subHeight, p3.subHeight);
        EXPECT_EQ(p2.tilt, p3.tilt);
        EXPECT_EQ(p2.bottomZ, p3.bottomZ);
        EXPECT_EQ(p2.splayAngles, expectedList);
        EXPECT_EQ(p2.selectedCabinet, g->getSelectedCabinetIndex());
        // The 2D read-out gives the selected cabinet but no group index, the reverse of the 3D
        // one, so this sentinel survives.
        EXPECT_EQ(p2.groupIndex, -99999);
        PanelReadOut none3;
        c.readOut3D(view, none3);
        expectUntouched(none3);
        venue->is2D = false;
        speakers().clearAll();
    }
}

TEST_F(SpeakerEntryTest, ReadOutsWithoutTheirGroupWriteNothing)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        for (const bool twoD : {false, true}) {
            venue->is2D = twoD;
            PanelReadOut p2, p3;
            MechReadOut m;
            host.clear();
            c.readOut2D(view, p2);
            c.readOut3D(view, p3);
            c.mechanics(view, m);
            expectUntouched(p2);
            expectUntouched(p3);
            EXPECT_EQ(m.texts[0], "?");
            EXPECT_EQ(m.codes[3], -99999);
            // The whole list is compared, so the three calls together must fire these two slots
            // once each and in this order, whether the venue is 2D or 3D.
            EXPECT_EQ(host.names, (std::vector<std::string>{frame, "riggingInfoCallBacks.updateFrameSlot2"}))
                << "the frame refresh fires in every case";
        }
        venue->is2D = false;
    }
    // A group of another type is not read either.
    addGroup("Q4NMSpeakerArray");
    PanelReadOut p;
    MechReadOut m;
    panelOf("Q4NCSpeakerArray").readOut3D(presenterOf("Q4NCSpeakerArray"), p);
    panelOf("Q4NCSpeakerArray").mechanics(presenterOf("Q4NCSpeakerArray"), m);
    expectUntouched(p);
    EXPECT_EQ(m.texts[0], "?");
}

TEST_F(SpeakerEntryTest, HeightFlagsCountTheLimitsAsKept)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerGroup* g = addGroup("Q4NCSpeakerArray");
    // Limits set exactly on the group's top and bottom still count as kept. Moving each by 0.001
    // into the group, for example a maximum of 4.999 for a top at 5.0, must turn both flags.
    g->setMaxHeight(g->getTopZ());
    g->setMinHeight(g->getBottomZ());
    PanelReadOut p;
    c.readOut3D(presenterOf("Q4NCSpeakerArray"), p);
    EXPECT_TRUE(p.maxHeightOk);
    EXPECT_TRUE(p.minHeightOk);
    g->setMaxHeight(g->getTopZ() - 0.001);
    g->setMinHeight(g->getBottomZ() + 0.001);
    c.readOut3D(presenterOf("Q4NCSpeakerArray"), p);
    EXPECT_FALSE(p.maxHeightOk);
    EXPECT_FALSE(p.minHeightOk);

    // A stack is judged on its own Z, not on the base level shown.
    SpeakerGroup* stack = addGroup("Q4NStack");
    stack->setZ(2.0);
    dynamic_cast<GroundStack*>(stack)->setSubHeight(0.5);
    // The limit lies between the two heights in question: the base level shown is 2.0, below 2.2,
    // while the stack's own Z is that plus the sub height, 2.5, and above it.
    stack->setMaxHeight(2.2);
    c.readOut3D(presenterOf("Q4NCSpeakerArray"), p);
    panelOf("Q4NStack").readOut3D(presenterOf("Q4NStack"), p);
    EXPECT_EQ(p.z, NumVal2Str::convDist2Str(2.0));
    EXPECT_FALSE(p.maxHeightOk);
}

TEST_F(SpeakerEntryTest, ThePanelNamesTheMasterOfTheGeometryTheGroupFollows)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerEntryViewBase* view = presenterOf("Q4NCSpeakerArray");
    // Takes index 0, so the master is at 1 and the duplicate at 2. A read-out that mixed up the
    // follower's index with the master's would show.
    addGroup("Q4NCSpeakerArray", "First");
    SpeakerGroup* master = addGroup("Q4NCSpeakerArray", "Main");
    // Duplicates the selected group and leaves the copy selected. The second flag makes the copy
    // follow the geometry; the later call with only the first flag set gives no geometry master.
    c.duplicate(view, true, true, false, false);
    SpeakerGroup* follower = speakers().selected;
    PanelReadOut p;
    c.readOut3D(view, p);
    EXPECT_EQ(p.groupIndex, 2);
    EXPECT_TRUE(p.geometryLinked);
    EXPECT_EQ(p.geometryMaster, "Main");
    // The name must be looked up at each read-out: renaming the master shows at once, without
    // linking again.
    master->setName("Centre");
    c.readOut3D(view, p);
    EXPECT_EQ(p.geometryMaster, "Centre");
    // The master belongs to the same link group but follows nobody, so its own read-out must
    // report no link.
    speakers().select(speakers().getIndexOf(master));
    c.readOut3D(view, p);
    EXPECT_FALSE(p.geometryLinked);
    EXPECT_EQ(p.geometryMaster, "");
    // Linked in input level only: no geometry master.
    speakers().select(speakers().getIndexOf(master));
    c.duplicate(view, true, false, false, false);
    // Puts the sentinel back, because the read-out before already left an empty text here and a
    // value not written would pass unnoticed.
    p.geometryMaster = "?";
    c.readOut3D(view, p);
    EXPECT_FALSE(p.geometryLinked);
    EXPECT_EQ(p.geometryMaster, "");
    (void)follower;
}

TEST_F(SpeakerEntryTest, TheMechanicalPanelShowsTheLastCalculation)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerGroup* g = addGroup(c.viewTarget);
        // Stacks and flown arrays are both read as SpeakerArray, so the cast has to succeed for
        // each class in the table.
        const auto* a = dynamic_cast<const SpeakerArray*>(g);
        MechReadOut m3;
        c.mechanics(presenterOf(c.viewTarget), m3);
        EXPECT_EQ(m3.texts[0], NumVal2Str::convWeight2Str(a->getCabFrontLinksVal()));
        EXPECT_EQ(m3.texts[3], NumVal2Str::convSafetyFactor2Str(a->getCabRearLinksSF()));
        EXPECT_EQ(m3.texts[4], NumVal2Str::convWeight2Str(a->getGridFrontPickPointVal()));
        EXPECT_EQ(m3.texts[7], NumVal2Str::convSafetyFactor2Str(a->getGridRearPickPointSF()));
        // This flag starts as true and the codes as -99999, so false and 3 can only come from the
        // read-out.
        EXPECT_FALSE(m3.cogPositionOk);
        for (int code : m3.codes)
            EXPECT_EQ(code, 3);
        if (c.stack) {
            // A stack's calculation leaves its cabinet links as constructed.
            EXPECT_EQ(m3.texts[0], NumVal2Str::convWeight2Str(10000));
            EXPECT_EQ(m3.texts[1], NumVal2Str::convSafetyFactor2Str(0));
            EXPECT_EQ(m3.texts[2], NumVal2Str::convWeight2Str(10000));
            EXPECT_EQ(m3.texts[3], NumVal2Str::convSafetyFactor2Str(0));
        }
        // Unlike the geometry read-outs, the mechanical one does not depend on is2D: the same
        // group must give the same eight texts in a 2D venue.
        venue->is2D = true;
        MechReadOut m2;
        c.mechanics(presenterOf(c.viewTarget), m2);
        venue->is2D = false;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(m2.texts[i], m3.texts[i]);
        speakers().clearAll();
    }
}

// Kept as the model has it: a calculation that stops on a code leaves the former results shown.
TEST_F(SpeakerEntryTest, AStoppedCalculationLeavesTheFormerResultsShown)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerGroup* g = addGroup("Q4NCSpeakerArray");
    MechReadOut before;
    c.mechanics(presenterOf("Q4NCSpeakerArray"), before);
    // With this grid type the calculation that setTilt starts stops with MechCalcE, which reaches
    // the caller.
    dynamic_cast<SpeakerArray*>(g)->gridType = 'x';
    EXPECT_THROW(g->setTilt(-6.0), MechCalcE);
    // A fresh object, so equal texts prove that the former results were read from the model again
    // and not just left in the struct.
    MechReadOut after;
    c.mechanics(presenterOf("Q4NCSpeakerArray"), after);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(after.texts[i], before.texts[i]);
    dynamic_cast<SpeakerArray*>(g)->gridType = 'n';
}

} // namespace
} // namespace entry_test
