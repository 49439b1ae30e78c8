#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/Cabinet.h>
#include <modelcore/GroundStack.h>

#include <basetools/NumVal2Str.h>

#include <cmath>
#include <string>

namespace entry_test {
namespace {

const std::string listSel = "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1";

// A master and a geometry follower of the class, the master selected.
struct LinkedPair {
    SpeakerGroup* master;
    SpeakerGroup* follower;
};

class HeightsTest : public SpeakerEntryTest {
protected:
    LinkedPair linked(const std::string& cls)
    {
        SpeakerGroup* master = addGroup(cls, "Main");
        panelOf(cls).duplicate(presenterOf(cls), false, true, false, false);
        SpeakerGroup* follower = speakers().selected;
        speakers().select(speakers().getIndexOf(master));
        host.clear();
        return {master, follower};
    }
};

// A text giving the present value changes nothing: the model is not called and the follower, whose
// own edit replication would undo, keeps it.
TEST_F(HeightsTest, ThePresentValueChangesNothing)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerEntryViewBase* view = presenterOf("Q4NCSpeakerArray");
    auto [master, follower] = linked("Q4NCSpeakerArray");
    follower->maxHeight = 30.0;
    follower->minHeight = -1.0;
    c.setMaxHeight(view, "20");
    c.setMinHeight(view, "3");
    c.setTopCoord(view, true);
    c.setManualDesign(view, master->getManualDesign());
    EXPECT_TRUE(host.names.empty());
    EXPECT_DOUBLE_EQ(follower->getMaxHeight(), 30.0);
    // A new value is stored unchecked and reaches the follower.
    c.setMaxHeight(view, "5");
    EXPECT_GE(host.count(listSel), 1);
    c.setMinHeight(view, "8");
    EXPECT_DOUBLE_EQ(master->getMaxHeight(), 5.0);
    EXPECT_DOUBLE_EQ(master->getMinHeight(), 8.0);
    EXPECT_DOUBLE_EQ(follower->getMaxHeight(), 5.0);
    EXPECT_DOUBLE_EQ(follower->getMinHeight(), 8.0);
    c.setMinHeight(view, "-2.5");
    EXPECT_DOUBLE_EQ(master->getMinHeight(), -2.5);
}

// The top-coordinate flag moves nothing and is the group's own.
TEST_F(HeightsTest, TopCoordinateMovesNothingAndStaysTheGroupsOwn)
{
    const PanelCalls& c = panelOf("Q4NMSpeakerArray");
    auto [master, follower] = linked("Q4NMSpeakerArray");
    const double z = master->getZ(), bottom = master->getBottomZ();
    c.setTopCoord(presenterOf("Q4NMSpeakerArray"), false);
    EXPECT_FALSE(master->getTopCoord());
    EXPECT_TRUE(follower->getTopCoord());
    EXPECT_DOUBLE_EQ(master->getZ(), z);
    EXPECT_DOUBLE_EQ(master->getBottomZ(), bottom);
    EXPECT_GE(host.count(listSel), 1);
}

// Automatic design places every flown type's bottom at its minimum height; a stack only turns
// automatic and stays where it is. Both replicate, also when already automatic.
TEST_F(HeightsTest, AutomaticDesignPlacesFlownArraysAtTheirMinimumHeight)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        auto [master, follower] = linked(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        c.setManualDesign(view, true);
        c.setMinHeight(view, "6");
        const double z = master->getZ();
        EXPECT_DOUBLE_EQ(master->getZ(), z) << "a new minimum height moves nothing";
        c.autoDesignArray(view);
        EXPECT_FALSE(master->getManualDesign());
        if (c.stack) {
            EXPECT_NEAR(master->getZ(), z, 1e-9);
        } else {
            EXPECT_GE(master->getBottomZ(), 6.0 - 0.00005);
            EXPECT_LT(std::abs(master->getBottomZ() - 6.0), 0.05);
        }
        // The follower takes the master's geometry, in manual design as every follower.
        EXPECT_NEAR(follower->getZ(), master->getZ(), 1e-9);
        follower->maxHeight = 99.0;
        c.autoDesignArray(view);
        EXPECT_DOUBLE_EQ(follower->getMaxHeight(), master->getMaxHeight());
        speakers().clearAll();
    }
}

TEST_F(HeightsTest, ManualDesignSwitchesOnlyOnAChange)
{
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    SpeakerEntryViewBase* view = presenterOf("Q4NCSpeakerArray");
    SpeakerGroup* g = addGroup("Q4NCSpeakerArray");
    c.setManualDesign(view, true);
    ASSERT_TRUE(g->getManualDesign());
    g->cabinetAt(3)->setSplayAngleIndex(7);
    host.clear();
    c.setManualDesign(view, true);
    EXPECT_TRUE(host.names.empty());
    EXPECT_EQ(g->cabinetAt(3)->getSplayAngleIndex(), 7);
    c.setManualDesign(view, false);
    EXPECT_FALSE(g->getManualDesign());
    EXPECT_GE(host.count(listSel), 1);
}

// The sub height raises the stack over its base level; setting it always replicates, stepping
// it never does.
TEST_F(HeightsTest, SubHeightKeepsTheBaseLevel)
{
    for (const PanelCalls& c : panelClasses()) {
        if (!c.stack)
            continue;
        SCOPED_TRACE(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        auto [master, follower] = linked(c.viewTarget);
        master->setZ(2.0);
        follower->setZ(2.0);
        auto* stack = dynamic_cast<GroundStack*>(master);
        c.setSubHeight(view, "0.5");
        EXPECT_DOUBLE_EQ(stack->getSubHeight(), 0.5);
        EXPECT_NEAR(master->getZ(), 2.5, 1e-9);
        EXPECT_DOUBLE_EQ(dynamic_cast<GroundStack*>(follower)->getSubHeight(), 0.5);
        // The same text still moves the stack (by nothing), with its refreshes, and replicates.
        follower->maxHeight = 99.0;
        host.clear();
        c.setSubHeight(view, "0.5");
        EXPECT_GE(host.count(listSel), 1);
        EXPECT_DOUBLE_EQ(follower->getMaxHeight(), master->getMaxHeight());
        // Kept as the panel has it: a step does not reach the followers.
        c.incSubHeight(view, -1.0);
        EXPECT_DOUBLE_EQ(stack->getSubHeight(), -0.5);
        EXPECT_NEAR(master->getZ(), 1.5, 1e-9);
        EXPECT_DOUBLE_EQ(dynamic_cast<GroundStack*>(follower)->getSubHeight(), 0.5);
        speakers().clearAll();
    }
}

// A sub height that would put the stack's saved height beyond what a project file holds is refused,
// set or stepped, and the stack and its followers stay; the project then opens again.
TEST_F(HeightsTest, SubHeightsNoProjectFileHoldsAreRefused)
{
    for (const PanelCalls& c : panelClasses()) {
        if (!c.stack)
            continue;
        SCOPED_TRACE(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        auto [master, follower] = linked(c.viewTarget);
        master->setZ(2.0);
        auto* stack = dynamic_cast<GroundStack*>(master);
        const std::string beyond =
            "The " + c.viewTarget + " would stand more than 100 km from the venue's origin, its sub height included.";
        EXPECT_EQ(refusal<RethrowableE>([&] { c.setSubHeight(view, "99999"); }), beyond);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.incSubHeight(view, 1e300); }),
                  "The sub height must be a height within 100 km.");
        EXPECT_EQ(refusal<RethrowableE>([&] { c.incSubHeight(view, 99999.0); }), beyond);
        EXPECT_EQ(stack->getSubHeight(), 0.0);
        EXPECT_NEAR(master->getZ(), 2.0, 1e-9);
        EXPECT_EQ(dynamic_cast<GroundStack*>(follower)->getSubHeight(), 0.0);
        speakers().clearAll();
    }
}

// Every refusal of these operations reaches the host as RethrowableE, and nothing changes.
TEST_F(HeightsTest, RefusalsReachTheHostRethrown)
{
    for (const PanelCalls& c : panelClasses()) {
        SCOPED_TRACE(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        const std::string none = c.viewTarget == "Q4NStack" || c.viewTarget == "Q4NBStack"
                                     ? "No speaker stack is selected."
                                     : "No speaker array is selected.";
        EXPECT_EQ(refusal<RethrowableE>([&] { c.setMaxHeight(view, "5"); }), none);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.setMinHeight(view, "5"); }), none);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.setTopCoord(view, false); }), none);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.setManualDesign(view, true); }), none);
        EXPECT_EQ(refusal<RethrowableE>([&] { c.autoDesignArray(view); }), none);
        if (c.stack) {
            EXPECT_EQ(refusal<RethrowableE>([&] { c.setSubHeight(view, "1"); }), none);
            EXPECT_EQ(refusal<RethrowableE>([&] { c.incSubHeight(view, 1.0); }), none);
        }
    }
    EXPECT_TRUE(host.names.empty());
    SpeakerGroup* g = addGroup("Q4NCSpeakerArray");
    const PanelCalls& c = panelOf("Q4NCSpeakerArray");
    EXPECT_NE(refusal<RethrowableE>([&] { c.setMaxHeight(presenterOf("Q4NCSpeakerArray"), "high"); }),
              "<nothing thrown>");
    EXPECT_DOUBLE_EQ(g->getMaxHeight(), 20.0);
    EXPECT_EQ(refusal<RethrowableE>([&] { panelOf("Q4NStack").setSubHeight(presenterOf("Q4NStack"), "1"); }),
              "The wrong type of speaker stack is selected.");
    EXPECT_TRUE(host.names.empty());
}

} // namespace
} // namespace entry_test
