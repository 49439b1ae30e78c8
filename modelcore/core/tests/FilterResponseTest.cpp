#include "support/ControllerTestSupport.h"

#include <modelcore/FilterBase.h>
#include <modelcore/HPFilter.h>
#include <modelcore/LPFilter.h>
#include <modelcore/PSFilter.h>
#include <modelcore/TimeDelay.h>

#include <basetools/FrequencyTables.h>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

using namespace controllertest;

namespace {

using cplx = std::complex<double>;

// The transfer-function value at grid row `row` of a filter computed on the rig's range.
cplx at(const FilterBase& f, const Rig& rig, int row) { return f.transFunc[static_cast<std::size_t>(row - rig.conf.firstFreqIndex)]; }

struct FlatCase {
    std::string name;
    std::function<FilterBase&(Channel&)> setUp;
};

class FlatFilterTest : public ::testing::TestWithParam<FlatCase> {};

// A switched-off stage (or a parametric filter that can not shape anything) must pass the signal
// unchanged, or a channel would colour its sound with filters the user turned off.
TEST_P(FlatFilterTest, FlatFilterPassesSignalUnchanged)
{
    Rig rig(gridRow(-100), gridRow(100));
    FilterBase& f = GetParam().setUp(rig.channel(0));
    f.calcHOfF();
    ASSERT_EQ(f.transFunc.size(), 201u);
    for (const cplx& h : f.transFunc)
        EXPECT_EQ(h, cplx(1.0, 0.0));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, FlatFilterTest,
    ::testing::Values(
        FlatCase{"DisabledLowPass", [](Channel& c) -> FilterBase& { c.lpFilter.cutOffFreqIndex = ctrlRow(0); return c.lpFilter; }},
        FlatCase{"DisabledHighPass", [](Channel& c) -> FilterBase& { c.hpFilter.cutOffFreqIndex = ctrlRow(0); return c.hpFilter; }},
        FlatCase{"DisabledDelay", [](Channel& c) -> FilterBase& { c.timeDelay.delay = 0.0123; return c.timeDelay; }},
        FlatCase{"DisabledParametric",
                 [](Channel& c) -> FilterBase& { c.psFilters[0].gain = 6.0; c.psFilters[0].qIndex = qRow(1.0); return c.psFilters[0]; }},
        FlatCase{"ParametricWithZeroGain",
                 [](Channel& c) -> FilterBase& { c.psFilters[1].enabled = true; c.psFilters[1].qIndex = qRow(1.0); return c.psFilters[1]; }},
        FlatCase{"ParametricOnNoQRow",
                 [](Channel& c) -> FilterBase& {
                     c.psFilters[2].enabled = true;
                     c.psFilters[2].gain = 6.0;
                     c.psFilters[2].qIndex = qRow(-1.0);
                     return c.psFilters[2];
                 }}),
    [](const ::testing::TestParamInfo<FlatCase>& info) { return info.param.name; });

// The crossover filters must meet at -6.02 dB with opposite-sign quarter turns squared: -0.5 at
// the corner, the defining property of a Linkwitz-Riley pair.
TEST(FilterResponseTest, CrossoverFiltersGiveMinusHalfAtCorner)
{
    Rig rig;
    Channel& c = rig.channel(0);
    for (FilterBase* f : {static_cast<FilterBase*>(&c.lpFilter), static_cast<FilterBase*>(&c.hpFilter)}) {
        f->enabled = true;
        f->cutOffFreqIndex = ctrlRow(0);
        f->calcHOfF();
        const cplx h = at(*f, rig, gridRow(0));
        EXPECT_NEAR(h.real(), -0.5, 1e-12) << f->xmlName;
        EXPECT_NEAR(h.imag(), 0.0, 1e-12) << f->xmlName;
    }
}

// The sum of the low- and the high-pass of one corner has unit magnitude everywhere; a wrong
// order or a wrong damping term breaks it at once.
TEST(FilterResponseTest, CrossoverPairSumsToAllPass)
{
    Rig rig(0, Plenaro36FreqsTableLength - 1);
    Channel& c = rig.channel(0);
    c.lpFilter.enabled = c.hpFilter.enabled = true;
    c.lpFilter.cutOffFreqIndex = c.hpFilter.cutOffFreqIndex = ctrlRow(-25);
    c.lpFilter.calcHOfF();
    c.hpFilter.calcHOfF();
    ASSERT_EQ(c.lpFilter.transFunc.size(), static_cast<std::size_t>(Plenaro36FreqsTableLength));
    for (std::size_t i = 0; i < c.lpFilter.transFunc.size(); ++i)
        EXPECT_NEAR(std::abs(c.lpFilter.transFunc[i] + c.hpFilter.transFunc[i]), 1.0, 1e-12) << "row " << i;
    EXPECT_NEAR(std::abs(c.lpFilter.transFunc.front()), 1.0, 1e-5);
    EXPECT_NEAR(std::abs(c.hpFilter.transFunc.back()), 1.0, 1e-5);
}

struct PeakCase {
    std::string name;
    double gainDb;
    double q;
    double magnitudeAtCentre;
};

class PeakingFilterTest : public ::testing::TestWithParam<PeakCase> {};

// A boost or cut must reach exactly its gain at the centre and fade to unity far away.
TEST_P(PeakingFilterTest, PeakReachesGainAtCentre)
{
    const PeakCase& p = GetParam();
    Rig rig(0, Plenaro36FreqsTableLength - 1);
    PSFilter& ps = rig.channel(3).psFilters[4];
    ps.enabled = true;
    ps.gain = p.gainDb;
    ps.qIndex = qRow(p.q);
    ps.cutOffFreqIndex = ctrlRow(0);
    ps.calcHOfF();
    EXPECT_NEAR(std::abs(at(ps, rig, gridRow(0))), p.magnitudeAtCentre, 1e-12);
    EXPECT_NEAR(std::abs(ps.transFunc.front()), 1.0, 0.02);
    EXPECT_NEAR(std::abs(ps.transFunc.back()), 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Gains, PeakingFilterTest,
                         ::testing::Values(PeakCase{"Boost6dB", 6.0, 1.0, std::pow(10.0, 6.0 / 20.0)},
                                           PeakCase{"Cut6dB", -6.0, 1.0, std::pow(10.0, -6.0 / 20.0)},
                                           PeakCase{"NarrowBoost15dB", 15.0, 8.0, std::pow(10.0, 15.0 / 20.0)},
                                           PeakCase{"NarrowCut30dB", -30.0, 8.0, std::pow(10.0, -30.0 / 20.0)}),
                         [](const ::testing::TestParamInfo<PeakCase>& info) { return info.param.name; });

// The shelf row must give a high shelf: unity far below the centre, the full gain far above, and
// half the gain in dB at the centre.
TEST(FilterResponseTest, ShelfRowGivesHighShelf)
{
    for (double gainDb : {6.0, -6.0}) {
        Rig rig(0, Plenaro36FreqsTableLength - 1);
        PSFilter& ps = rig.channel(0).psFilters[0];
        ps.enabled = true;
        ps.gain = gainDb;
        ps.qIndex = qRow(-2.0);
        ps.cutOffFreqIndex = ctrlRow(0);
        ps.calcHOfF();
        const double a = std::pow(10.0, gainDb / 20.0);
        EXPECT_NEAR(std::abs(ps.transFunc.front()), 1.0, 1e-3) << gainDb;
        EXPECT_NEAR(std::abs(ps.transFunc.back()), a, 1e-3) << gainDb;
        EXPECT_NEAR(std::abs(at(ps, rig, gridRow(0))), std::sqrt(a), 1e-12) << gainDb;
    }
}

// A delay only turns the phase, by -2 pi f t: one full turn at 1 kHz for 1 ms, a quarter at 250 Hz.
TEST(FilterResponseTest, DelayTurnsPhaseOnly)
{
    Rig rig(gridRow(-72), gridRow(0));
    TimeDelay& d = rig.channel(5).timeDelay;
    d.enabled = true;
    d.delay = 0.001;
    d.calcHOfF();
    const cplx at1k = at(d, rig, gridRow(0));
    const cplx at250 = at(d, rig, gridRow(-72));
    EXPECT_NEAR(at1k.real(), 1.0, 1e-12);
    EXPECT_NEAR(at1k.imag(), 0.0, 1e-12);
    EXPECT_NEAR(at250.real(), 0.0, 1e-12);
    EXPECT_NEAR(at250.imag(), -1.0, 1e-12);
    for (const cplx& h : d.transFunc)
        EXPECT_NEAR(std::abs(h), 1.0, 1e-12);
}

// A filter must always cover exactly the configuration's latest range, longer or shorter than
// before, and a range outside the analysis grid gives no points instead of reading past the table.
TEST(FilterResponseTest, CalculationFollowsLatestRange)
{
    Rig rig(10, 19);
    LPFilter& lp = rig.channel(0).lpFilter;
    lp.calcHOfF();
    EXPECT_EQ(lp.transFunc.size(), 10u);
    rig.conf.lastFreqIndex = 49;
    lp.calcHOfF();
    EXPECT_EQ(lp.transFunc.size(), 40u);
    rig.conf.firstFreqIndex = 45;
    lp.calcHOfF();
    EXPECT_EQ(lp.transFunc.size(), 5u);

    struct Range {
        int first;
        int last;
    };
    for (Range r : {Range{5, 4}, Range{-1, 3}, Range{0, Plenaro36FreqsTableLength}, Range{20, 2}}) {
        rig.conf.firstFreqIndex = r.first;
        rig.conf.lastFreqIndex = r.last;
        lp.calcHOfF();
        EXPECT_TRUE(lp.transFunc.empty()) << r.first << ".." << r.last;
    }
}

// Settings set behind the filter's back (the fields are public) must not index outside the
// tables during a calculation.
TEST(FilterResponseTest, OutOfTableRowsAreBroughtWithinTables)
{
    Rig rig(0, Plenaro36FreqsTableLength - 1);
    PSFilter& ps = rig.channel(0).psFilters[0];
    ps.enabled = true;
    ps.gain = 6.0;
    ps.cutOffFreqIndex = 100000;
    ps.qIndex = -7;
    ps.calcHOfF();
    PSFilter& ref = rig.channel(1).psFilters[0];
    ref.enabled = true;
    ref.gain = 6.0;
    ref.cutOffFreqIndex = Ctrl36FreqsTableLength - 1;
    ref.qIndex = 0;
    ref.calcHOfF();
    EXPECT_EQ(ps.transFunc, ref.transFunc);
}

// The product multiplies point by point into the one shared scratch, whose length is the right
// operand's; a chain must give the same values as multiplying by hand.
TEST(FilterResponseTest, ProductMultipliesPointByPointIntoScratch)
{
    Rig rig(gridRow(-40), gridRow(40));
    Channel& c = rig.channel(0);
    c.lpFilter.enabled = c.hpFilter.enabled = c.timeDelay.enabled = true;
    c.lpFilter.cutOffFreqIndex = ctrlRow(20);
    c.hpFilter.cutOffFreqIndex = ctrlRow(-20);
    c.timeDelay.delay = 0.0007;
    c.lpFilter.calcHOfF();
    c.hpFilter.calcHOfF();
    c.timeDelay.calcHOfF();

    FilterBase& product = c.lpFilter * c.hpFilter * c.timeDelay;
    EXPECT_EQ(&product, &FilterBase::productScratch());
    ASSERT_EQ(product.transFunc.size(), c.lpFilter.transFunc.size());
    for (std::size_t i = 0; i < product.transFunc.size(); ++i) {
        const cplx expected = c.lpFilter.transFunc[i] * c.hpFilter.transFunc[i] * c.timeDelay.transFunc[i];
        EXPECT_NEAR(std::abs(product.transFunc[i] - expected), 0.0, 1e-15) << i;
    }

    FilterBase longer(nullptr);
    longer.transFunc.assign(120, cplx(2.0, 0.0));
    FilterBase& widened = c.lpFilter * longer;
    ASSERT_EQ(widened.transFunc.size(), 120u);
    EXPECT_EQ(widened.transFunc[0], c.lpFilter.transFunc[0] * 2.0);
    EXPECT_EQ(widened.transFunc[119], cplx(0.0, 0.0));
}

// The base copy takes only the other's transfer function, at the other's length, both ways.
TEST(FilterResponseTest, BaseCopyTakesOtherLength)
{
    Rig rig(gridRow(0), gridRow(9));
    FilterBase& target = rig.channel(0).timeDelay;
    target.transFunc.assign(50, cplx(3.0, 1.0));
    target.enabled = true;
    FilterBase shorter(nullptr);
    shorter.transFunc.assign(10, cplx(0.5, -0.5));
    target.FilterBase::operator=(shorter);
    EXPECT_EQ(target.transFunc, shorter.transFunc);
    EXPECT_TRUE(target.enabled);

    FilterBase longer(nullptr);
    longer.transFunc.assign(70, cplx(-1.0, 0.0));
    target.FilterBase::operator=(longer);
    EXPECT_EQ(target.transFunc, longer.transFunc);
}

} // namespace
