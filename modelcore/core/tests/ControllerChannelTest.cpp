/*
 * Checks how a controller's channel turns its switch, levels and filter stages into one transfer
 * function, and which settings survive a trim step or a copy. The tests build a Rig, set fields on
 * its channels directly and, where a product is wanted, run calcHOfF over the configuration's
 * frequency rows. A channel is itself a FilterBase, so its product sits in the same kind of
 * transFunc as those of its stages. Trim steps and channel assignment also add to
 * conf.modifiedMarks, so the tests that count them clear it after set-up and just before the
 * measured call.
 */
#include "support/ControllerTestSupport.h"

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

using namespace controllertest;

namespace {

using cplx = std::complex<double>;

// Adds nothing to RelayFixture; it gives the plain tests and the two parameterised fixtures below
// one common base.
class ControllerChannelTest : public RelayFixture {};

// Every channel must know its place and its controller, and every filter must compute on its own
// configuration's range, or the analyses would read another configuration's frequencies.
TEST_F(ControllerChannelTest, ControllerBuildsSixNumberedChannels)
{
    Rig rig;
    Controller& c = *rig.controller;
    ASSERT_EQ(c.channels.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        Channel& ch = *c.channels[static_cast<std::size_t>(i)];
        EXPECT_EQ(ch.channelIndex, i);
        EXPECT_EQ(ch.controller, &c);
        EXPECT_EQ(ch.xmlName, "ControllerChannel");
        EXPECT_FALSE(ch.enabled);
        EXPECT_EQ(ch.gainTrim, 0.0);
        ASSERT_EQ(ch.psFilterList.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(ch.psFilterList[static_cast<std::size_t>(k)]->filterIndex, k);
            EXPECT_EQ(ch.psFilterList[static_cast<std::size_t>(k)]->channel, &ch);
        }
        // The casts give the braced list a single element type. The channel is checked along with
        // its stages because it is a FilterBase too.
        for (FilterBase* f : {static_cast<FilterBase*>(&ch), static_cast<FilterBase*>(&ch.lpFilter),
                              static_cast<FilterBase*>(&ch.hpFilter), static_cast<FilterBase*>(ch.psFilterList[4]),
                              static_cast<FilterBase*>(&ch.timeDelay)}) {
            // Addresses are compared, not values: each filter points at the configuration's own
            // range fields, so a range changed later reaches it without being handed over again.
            EXPECT_EQ(f->firstFreqIndex, &rig.conf.firstFreqIndex);
            EXPECT_EQ(f->lastFreqIndex, &rig.conf.lastFreqIndex);
        }
    }
    EXPECT_EQ(c.getLinkedController(), nullptr);
    EXPECT_FALSE(c.getLinkDelayTracking());

    // An amplifier built on its own starts unfed and unloaded, so code that follows these pointers
    // must expect null until the amplifier is connected.
    Amplifier amp;
    EXPECT_EQ(amp.channel, nullptr);
    EXPECT_EQ(amp.firstLoad, nullptr);
    EXPECT_EQ(amp.secondLoad, nullptr);
    EXPECT_EQ(amp.thirdLoad, nullptr);
    EXPECT_EQ(amp.fourthLoad, nullptr);
    EXPECT_EQ(amp.groupParity, 0);
}

// A switched-off channel feeds silence, whatever its filters hold and without computing them.
TEST_F(ControllerChannelTest, DisabledChannelIsSilent)
{
    // Both ends of the range count, so rows -10 to 10 give the 21 points expected below.
    Rig rig(gridRow(-10), gridRow(10));
    Channel& ch = rig.channel(2);
    ch.gain = 6.0;
    ch.lpFilter.enabled = ch.hpFilter.enabled = ch.timeDelay.enabled = true;
    ch.psFilters[0].enabled = true;
    ch.psFilters[0].gain = 3.0;
    // A stale product of the wrong length and with no zeros in it: calcHOfF has to resize it from
    // 50 to 21 points and overwrite what remains, not just return early.
    ch.transFunc.assign(50, cplx(1.0, 1.0));
    ch.calcHOfF();
    ASSERT_EQ(ch.transFunc.size(), 21u);
    for (const cplx& h : ch.transFunc)
        EXPECT_EQ(h, cplx(0.0, 0.0));
    // Both stages are enabled, so an empty transFunc here shows that the channel's switch was
    // tested before any stage was run.
    EXPECT_TRUE(ch.lpFilter.transFunc.empty());
    EXPECT_TRUE(ch.timeDelay.transFunc.empty());
}

// One gain sum in dB. AllThree, for example, is 20.75 - 3 + 1.5 = 19.25 dB, a factor of
// 10^(19.25/20), about 9.17.
struct FlatGainCase {
    std::string name;
    double inputLevel;
    double gain;
    double gainTrim;
};

class ChannelGainTest : public ControllerChannelTest, public ::testing::WithParamInterface<FlatGainCase> {};

// With every filter flat the channel is a pure gain of input level + gain + trim, applied to both
// parts of every point.
TEST_P(ChannelGainTest, FlatChannelIsPureGain)
{
    const FlatGainCase& c = GetParam();
    Rig rig(gridRow(-50), gridRow(50));
    rig.conf.inputLevelAsChGain = c.inputLevel;
    Channel& ch = rig.channel(1);
    ch.enabled = true;
    ch.gain = c.gain;
    ch.gainTrim = c.gainTrim;
    ch.psFilters[2].enabled = true; // gain 0: still flat
    ch.calcHOfF();
    // Divides by 20 because the levels are dB of amplitude. The three are summed before the power
    // is taken, so TrimCancelsGain gives exactly 0 dB and a factor of 1.
    const double expected = std::pow(10.0, (c.inputLevel + c.gain + c.gainTrim) / 20.0);
    ASSERT_EQ(ch.transFunc.size(), 101u);
    for (const cplx& h : ch.transFunc) {
        // The tolerance is relative, since the expected factor runs from 1 to over 34. The
        // imaginary part must be exactly 0: flat stages may not bring in even a rounding-sized
        // phase.
        EXPECT_NEAR(h.real(), expected, expected * 1e-14);
        EXPECT_EQ(h.imag(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Gains, ChannelGainTest,
                         ::testing::Values(FlatGainCase{"Unity", 0.0, 0.0, 0.0},
                                           FlatGainCase{"InputLevelOnly", 30.75, 0.0, 0.0},
                                           FlatGainCase{"AllThree", 20.75, -3.0, 1.5},
                                           FlatGainCase{"TrimCancelsGain", 0.0, 6.0, -6.0}),
                         [](const ::testing::TestParamInfo<FlatGainCase>& info) { return info.param.name; });

// The product is that of all eight stages in order, times the gain; a stage left out or computed
// on another range would show at once.
TEST_F(ControllerChannelTest, ChannelProductIsAllStagesTimesGain)
{
    Rig rig(gridRow(-100), gridRow(100));
    rig.conf.inputLevelAsChGain = 20.75;
    Channel& ch = rig.channel(4);
    ch.enabled = true;
    ch.gain = -4.0;
    ch.gainTrim = 0.7;
    ch.lpFilter.enabled = ch.hpFilter.enabled = ch.timeDelay.enabled = true;
    // The low-pass sits above the high-pass, and the parametric filters fall between them at -40,
    // -20, 0, 20 and 40, all inside the computed range of -100 to 100.
    ch.lpFilter.cutOffFreqIndex = ctrlRow(60);
    ch.hpFilter.cutOffFreqIndex = ctrlRow(-60);
    ch.timeDelay.delay = 0.0021;
    for (int k = 0; k < 5; ++k) {
        PSFilter& ps = ch.psFilters[k];
        ps.enabled = true;
        // Gives -5, -3, -1, 1 and 3 dB. None is 0, because a parametric filter without gain is
        // flat and its absence from the product would go unnoticed.
        ps.gain = 2.0 * k - 5.0;
        ps.cutOffFreqIndex = ctrlRow(-40 + 20 * k);
        ps.qIndex = k == 2 ? qRow(-2.0) : qRow(2.0);
    }
    ch.calcHOfF();
    // The factor 0.05 is the division by 20 again: 20.75 - 4 + 0.7 = 17.45 dB, about 7.46.
    const double g = std::pow(10.0, (20.75 - 4.0 + 0.7) * 0.05);
    ASSERT_EQ(ch.transFunc.size(), 201u);
    for (std::size_t i = 0; i < ch.transFunc.size(); ++i) {
        // Built from the responses the stages themselves stored, so this checks how they are
        // combined and not the filter formulas. The tolerance follows the magnitude because the
        // order of multiplication may change the last digits.
        cplx expected = ch.lpFilter.transFunc[i] * ch.hpFilter.transFunc[i];
        for (PSFilter* ps : ch.psFilterList)
            expected *= ps->transFunc[i];
        expected *= ch.timeDelay.transFunc[i];
        expected *= g;
        EXPECT_NEAR(std::abs(ch.transFunc[i] - expected), 0.0, std::abs(expected) * 1e-12) << i;
    }
    // The configuration's own pass over its channels gives the same on a new range.
    rig.conf.calcTransFunc(gridRow(0), gridRow(5));
    // Rows 0 to 5 make six points, so the 201 old ones must go. Channel 0 was never enabled and
    // gets zeros of the same length, not an empty product.
    EXPECT_EQ(ch.transFunc.size(), 6u);
    EXPECT_EQ(rig.channel(0).transFunc, std::vector<cplx>(6, cplx(0.0, 0.0)));
}

// The updates figure is the expected count for both the window's slot and the configuration's
// modified mark; the two must agree.
struct TrimCase {
    std::string name;
    double from;
    int steps;
    double to;
    int updates;
};

class GainTrimStepTest : public ControllerChannelTest, public ::testing::WithParamInterface<TrimCase> {};

// The trim stays within -6..+6 dB in 0.1 dB steps; the window hears of each real change once and
// of no non-change.
TEST_P(GainTrimStepTest, GainTrimStepStaysWithinRange)
{
    const TrimCase& c = GetParam();
    Rig rig;
    Channel& ch = rig.channel(3);
    ch.gainTrim = c.from;
    rig.conf.modifiedMarks = 0;
    ch.incGainTrim(c.steps);
    EXPECT_DOUBLE_EQ(ch.gainTrim, c.to);
    // Compared as an absolute count, so the slot counter has to be zero when each case begins.
    EXPECT_EQ(SlotCounts::gainTrim, c.updates);
    EXPECT_EQ(rig.conf.modifiedMarks, c.updates);
}

// UpToTop asks for 0 + 100 x 0.1 = 10 dB and is held at 6, which is still one change; one more
// step from 6 changes nothing and stays silent. DownToBottom would reach -6.1 and stops at -6.
// HugeStep shows that a count near the limit of int still ends at the bottom and does not wrap.
INSTANTIATE_TEST_SUITE_P(Steps, GainTrimStepTest,
                         ::testing::Values(TrimCase{"UpToTop", 0.0, 100, 6.0, 1}, TrimCase{"PastTopFromTop", 6.0, 1, 6.0, 0},
                                           TrimCase{"DownToBottom", -5.8, -3, -6.0, 1},
                                           TrimCase{"PastBottomFromBottom", -6.0, -1, -6.0, 0},
                                           TrimCase{"ThreeSteps", 0.0, 3, 0.3, 1}, TrimCase{"ZeroSteps", 1.0, 0, 1.0, 0},
                                           TrimCase{"HugeStep", 0.0, -2147483647, -6.0, 1}),
                         [](const ::testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

// Copying a channel's settings onto another channel must keep the target's identity (its index,
// its product, its filters' places and its delay link) and count as a user change.
TEST_F(ControllerChannelTest, ChannelCopyKeepsTargetIdentity)
{
    Rig rig(gridRow(0), gridRow(3));
    Channel& src = rig.channel(1);
    Channel& dst = rig.channel(4);
    src.enabled = true;
    src.gain = -2.0;
    src.gainTrim = 1.3;
    // The channel's own cutOffFreqIndex is left out of the copy; the target's is expected to stay
    // 0.
    src.cutOffFreqIndex = 77;
    src.lpFilter.enabled = true;
    src.lpFilter.cutOffFreqIndex = 250;
    src.hpFilter.gain = 1.0;
    src.hpFilter.cutOffFreqIndex = 90;
    for (int k = 0; k < 5; ++k) {
        src.psFilters[k].enabled = k % 2 == 0;
        src.psFilters[k].gain = k + 0.5;
        src.psFilters[k].cutOffFreqIndex = 100 + k;
        src.psFilters[k].qIndex = k + 1;
    }
    src.timeDelay.enabled = true;
    src.timeDelay.delay = 0.003;
    // Link and lock are set differently from the target's, so a copy that carried either across
    // would show up below.
    src.timeDelay.link = 0;
    src.timeDelay.locked = true;
    // Fills the source's products with four points, so that the target's nine-point product and
    // its empty low-pass response prove that no computed data is copied.
    src.calcHOfF();
    dst.transFunc.assign(9, cplx(0.25, 0.0));
    dst.timeDelay.link = 5;
    rig.conf.modifiedMarks = 0;

    // Assigns channel to channel. The filters have to be copied setting by setting, because each
    // parametric filter holds its index and a pointer to its owner, which must still be the target
    // afterwards.
    dst = src;

    EXPECT_TRUE(dst.enabled);
    EXPECT_EQ(dst.gain, -2.0);
    EXPECT_EQ(dst.gainTrim, 1.3);
    EXPECT_EQ(dst.cutOffFreqIndex, 0);
    EXPECT_EQ(dst.channelIndex, 4);
    EXPECT_EQ(dst.transFunc, std::vector<cplx>(9, cplx(0.25, 0.0)));
    EXPECT_TRUE(dst.lpFilter.enabled);
    EXPECT_EQ(dst.lpFilter.cutOffFreqIndex, 250);
    EXPECT_EQ(dst.hpFilter.gain, 1.0);
    EXPECT_EQ(dst.hpFilter.cutOffFreqIndex, 90);
    EXPECT_TRUE(dst.lpFilter.transFunc.empty());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dst.psFilters[k].enabled, k % 2 == 0);
        EXPECT_EQ(dst.psFilters[k].gain, k + 0.5);
        EXPECT_EQ(dst.psFilters[k].cutOffFreqIndex, 100 + k);
        EXPECT_EQ(dst.psFilters[k].qIndex, k + 1);
        EXPECT_EQ(dst.psFilters[k].filterIndex, k);
        EXPECT_EQ(dst.psFilters[k].channel, &dst);
    }
    EXPECT_TRUE(dst.timeDelay.enabled);
    EXPECT_EQ(dst.timeDelay.delay, 0.003);
    EXPECT_EQ(dst.timeDelay.link, 5);
    EXPECT_FALSE(dst.timeDelay.locked);
    // One mark for the whole assignment, however many settings it changed.
    EXPECT_EQ(rig.conf.modifiedMarks, 1);
}

// Copying through the base reference takes only the product, as the base does.
TEST_F(ControllerChannelTest, ChannelCopyThroughBaseTakesOnlyProduct)
{
    Rig rig;
    Channel& dst = rig.channel(0);
    FilterBase product(nullptr);
    product.transFunc.assign(3, cplx(0.0, 2.0));
    product.gain = 9.0;
    // Since product is no Channel, FilterBase's own assignment runs. It takes transFunc and leaves
    // the gain of 9 behind, and it adds no modified mark, unlike a channel copy.
    FilterBase& asBase = dst;
    asBase = product;
    EXPECT_EQ(dst.transFunc, product.transFunc);
    EXPECT_EQ(dst.gain, 0.0);
    EXPECT_EQ(rig.conf.modifiedMarks, 0);
}

} // namespace
