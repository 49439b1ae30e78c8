#include "support/ControllerTestSupport.h"

#include <modelcore/PSFilter.h>

#include <basetools/FrequencyTables.h>

#include <gtest/gtest.h>

#include <string>

using namespace controllertest;

namespace {

class FilterStepTest : public RelayFixture {
protected:
    Rig rig;
    PSFilter& ps() { return rig.channel(2).psFilters[3]; }
};

struct GainStepCase {
    std::string name;
    double from;
    int steps;
    double to;
    int updates;
};

class PSFilterGainStepTest : public FilterStepTest, public ::testing::WithParamInterface<GainStepCase> {};

// The parametric gain must stay within -30..+15 dB however far the window steps, and the window
// must hear of a change exactly when there was one.
TEST_P(PSFilterGainStepTest, GainStepStaysWithinRange)
{
    const GainStepCase& c = GetParam();
    ps().gain = c.from;
    rig.conf.modifiedMarks = 0;
    ps().incGain(c.steps);
    EXPECT_DOUBLE_EQ(ps().gain, c.to);
    EXPECT_EQ(SlotCounts::psGain, c.updates);
    EXPECT_EQ(rig.conf.modifiedMarks, c.updates);
}

INSTANTIATE_TEST_SUITE_P(Steps, PSFilterGainStepTest,
                         ::testing::Values(GainStepCase{"UpToTop", 0.0, 200, 15.0, 1},
                                           GainStepCase{"PastTopFromTop", 15.0, 1, 15.0, 0},
                                           GainStepCase{"DownToBottom", 0.0, -400, -30.0, 1},
                                           GainStepCase{"PastBottomFromBottom", -30.0, -1, -30.0, 0},
                                           GainStepCase{"OneStep", 2.5, 1, 2.6, 1},
                                           GainStepCase{"ZeroSteps", 1.0, 0, 1.0, 0},
                                           GainStepCase{"BackFromOutsideRange", 20.0, -1, 15.0, 1}),
                         [](const ::testing::TestParamInfo<GainStepCase>& info) { return info.param.name; });

// The base gain step has no bound and rounds to 0.1 dB, so repeated steps never drift.
TEST_F(FilterStepTest, BaseGainStepRoundsToTenths)
{
    LPFilter& lp = rig.channel(0).lpFilter;
    for (int i = 0; i < 30; ++i)
        lp.incGain(1);
    EXPECT_EQ(lp.gain, 3.0);
    lp.incGain(500);
    EXPECT_EQ(lp.gain, 53.0);
    EXPECT_EQ(rig.conf.modifiedMarks, 31);
}

// A frequency step off either end of the controller table must change nothing (an index past the
// table would be read by every later calculation); the parametric filter still tells the window.
TEST_F(FilterStepTest, FrequencyStepOffTableChangesNothing)
{
    const int last = Ctrl36FreqsTableLength - 1;
    struct Case {
        int from;
        int steps;
        int to;
    };
    for (Case c : {Case{0, -1, 0}, Case{last, 1, last}, Case{5, -6, 5}, Case{5, 2147483647, 5}, Case{5, -5, 0},
                   Case{last - 3, 3, last}}) {
        LPFilter& lp = rig.channel(1).lpFilter;
        lp.cutOffFreqIndex = c.from;
        ps().cutOffFreqIndex = c.from;
        rig.conf.modifiedMarks = 0;
        SlotCounts::reset();
        lp.incCutOffFreq(c.steps);
        ps().incCutOffFreq(c.steps);
        const int changed = c.from != c.to ? 1 : 0;
        EXPECT_EQ(lp.cutOffFreqIndex, c.to) << c.from << " + " << c.steps;
        EXPECT_EQ(ps().cutOffFreqIndex, c.to) << c.from << " + " << c.steps;
        EXPECT_EQ(rig.conf.modifiedMarks, 2 * changed) << c.from << " + " << c.steps;
        EXPECT_EQ(SlotCounts::psFreq, 1) << c.from << " + " << c.steps;
    }
}

// A Q step must never stop on the row that holds no Q: it moves on in the step's direction, and a
// step that would leave the table changes nothing.
TEST_F(FilterStepTest, QStepPassesOverNoQRow)
{
    const int noQ = qRow(-1.0);
    const int shelf = qRow(-2.0);
    struct Case {
        const char* name;
        int from;
        int steps;
        int to;
    };
    for (Case c : {Case{"UpOntoNoQ", noQ - 1, 1, shelf}, Case{"DownOntoNoQ", shelf, -1, noQ - 1},
                   Case{"JumpOntoNoQ", 0, noQ, shelf}, Case{"UpPastEnd", shelf, 1, shelf}, Case{"DownPastStart", 0, -1, 0},
                   Case{"PlainStep", 3, 2, 5}, Case{"FromNoQWithoutStep", noQ, 0, shelf}}) {
        ps().qIndex = c.from;
        rig.conf.modifiedMarks = 0;
        SlotCounts::reset();
        ps().incQ(c.steps);
        const bool moved = c.from != c.to;
        EXPECT_EQ(ps().qIndex, c.to) << c.name;
        EXPECT_NE(CtrlQTable[ps().qIndex].value, -1.0) << c.name;
        EXPECT_EQ(SlotCounts::psQ, moved ? 1 : 0) << c.name;
        EXPECT_EQ(rig.conf.modifiedMarks, moved ? 1 : 0) << c.name;
    }
}

// Switching a stage is a settings change like any other: the configuration stops counting as a
// predefined one.
TEST_F(FilterStepTest, SwitchingMarksConfigurationModified)
{
    rig.conf.defaultConfiguration = true;
    rig.channel(4).timeDelay.setEnabled(true);
    EXPECT_TRUE(rig.channel(4).timeDelay.enabled);
    EXPECT_FALSE(rig.conf.defaultConfiguration);
    EXPECT_EQ(rig.conf.modifiedMarks, 1);
}

} // namespace
