#include "ChainRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace rigtest;

namespace {

constexpr double tol = 1e-9;
constexpr double q4ncFront = 77800 / 9.8;
constexpr double q4ncRear = 75500 / 9.8;

// One joint of a chain worked out by hand: the element's pivot and the centre of
// gravity of everything from it down, both in the untilted frame.
struct HandJoint {
    Pt pivot;
    double lever;
    double massBelow;
    Pt cogBelow;
    double cumAngle;
    double frontStrength;
    double rearStrength;
};

// The forces of a joint, from the rules of the trade written out once more.
struct HandForce {
    double Fm;
    double h;
    double v;
    double front;
    double rear;
    double sfFront;
    double sfRear;
};

HandForce handForce(const HandJoint& j, double tilt)
{
    const Pt p = rotated(j.pivot, tilt);
    const Pt g = rotated(j.cogBelow, tilt);
    const double c = std::fabs(g.x - p.x);
    HandForce f{};
    f.Fm = j.massBelow * c / j.lever;
    const double phi = (j.cumAngle + 90) * std::numbers::pi / 180;
    f.h = f.Fm - std::sin(phi) * j.massBelow;
    f.v = std::cos(phi) * j.massBelow;
    f.front = 0.6 * std::hypot(f.h, f.v);
    f.rear = 0.6 * f.Fm;
    f.sfFront = j.frontStrength / std::fabs(f.front);
    f.sfRear = j.rearStrength / std::fabs(f.rear);
    return f;
}

Pt weighted(const std::vector<double>& masses, const std::vector<Pt>& points, std::size_t from)
{
    double m = 0, x = 0, y = 0;
    for (std::size_t i = from; i < masses.size(); ++i) {
        m += masses[i];
        x += masses[i] * points[i].x;
        y += masses[i] * points[i].y;
    }
    return Pt{x / m, y / m};
}

void expectForce(int element, const HandForce& f)
{
    double Fm = 0, h = 0, v = 0, front = 0, rear = 0, sfFront = 0, sfRear = 0;
    mechExamineInternalForce(element, &Fm, &h, &v, &front, &rear, &sfFront, &sfRear);
    EXPECT_NEAR(Fm, f.Fm, tol) << "element " << element;
    EXPECT_NEAR(h, f.h, tol) << "element " << element;
    EXPECT_NEAR(v, f.v, tol) << "element " << element;
    EXPECT_NEAR(front, f.front, tol) << "element " << element;
    EXPECT_NEAR(rear, f.rear, tol) << "element " << element;
    EXPECT_NEAR(sfFront, f.sfFront, 1e-6) << "element " << element;
    EXPECT_NEAR(sfRear, f.sfRear, 1e-6) << "element " << element;
}

} // namespace

// Guards against the top element being moved or turned by its own angle: a lone cabinet
// keeps its catalogue geometry, while its joint still sees the angle in its front force.
TEST(Chain, SingleElementIsNotHung)
{
    calculate({{eQ4NC, 10}}, 0);
    T2DPoint z{};
    mechZCOG(&z);
    EXPECT_EQ(z.x, -0.252);
    EXPECT_EQ(z.y, -0.2);
    EXPECT_EQ(mechMass(), 58.0);
    // Pivot (0; 0), own centre of gravity 0.252 behind it, lever 0.515, cumulative 10.
    const HandJoint j{{0, 0}, 0.515, 58, {-0.252, -0.2}, 10, q4ncFront, q4ncRear};
    expectForce(1, handForce(j, 0));
}

// Guards against wrong forces, factors, mass or loads on the simplest real arrangement:
// a front grid with two straight cabinets, worked out from the catalogue by hand.
TEST(Chain, StraightTwoCabinetChainMatchesHandCalculation)
{
    calculate({{eQ4NCGRIDF, 0}, {eQ4NC, 0}, {eQ4NC, 0}}, 0);

    // The first cabinet hangs at the grid's origin, the second 0.37 lower.
    const double mass = 45 + 58 + 58;
    const Pt cog{(45 * -0.38 + 58 * -0.252 + 58 * -0.252) / mass, (45 * 0.024 + 58 * -0.2 + 58 * -0.57) / mass};
    EXPECT_EQ(mechMass(), mass);
    T2DPoint z{}, g{};
    mechZCOG(&z);
    mechCOG(&g);
    EXPECT_NEAR(z.x, cog.x, tol);
    EXPECT_NEAR(z.y, cog.y, tol);
    EXPECT_NEAR(g.x, cog.x, tol);
    EXPECT_NEAR(g.y, cog.y, tol);

    const HandJoint grid{{-0.11, 0.039}, 0.65, mass, cog, 0, 8625, 8625};
    const HandJoint cab2{{0, 0}, 0.515, 116, {-0.252, (-0.2 - 0.57) / 2}, 0, q4ncFront, q4ncRear};
    const HandJoint cab3{{0, -0.37}, 0.515, 58, {-0.252, -0.57}, 0, q4ncFront, q4ncRear};
    const HandForce f[] = {handForce(grid, 0), handForce(cab2, 0), handForce(cab3, 0)};
    // Hanging straight, the front force is 0.6 times the moment force less the weight.
    EXPECT_NEAR(f[1].front, 0.6 * std::fabs(116 * 0.252 / 0.515 - 116), tol);
    for (int i = 0; i < 3; ++i) {
        expectForce(i + 1, f[i]);
        TSafetyFactor sf{};
        mechSafetyFactor(&sf, i + 1);
        EXPECT_NEAR(sf.front, f[i].sfFront, 1e-6);
        EXPECT_NEAR(sf.rear, f[i].sfRear, 1e-6);
    }

    // Weakest joints: the smallest factors of the three.
    int weakFront = 1, weakRear = 1;
    for (int i = 1; i < 3; ++i) {
        if (f[i].sfFront < f[weakFront - 1].sfFront)
            weakFront = i + 1;
        if (f[i].sfRear < f[weakRear - 1].sfRear)
            weakRear = i + 1;
    }
    TWeakPoints w{};
    mechWeakElem(&w);
    EXPECT_EQ(w.front, weakFront);
    EXPECT_EQ(w.rear, weakRear);

    // Loads: the weight split by the lever rule between x = -0.11 and x = -0.76.
    const double a = -0.11 - cog.x;
    const double b = cog.x + 0.76;
    TVLoad load{};
    mechPickLoad(&load);
    EXPECT_NEAR(load.rear, mass * a / (a + b), tol);
    EXPECT_NEAR(load.front, mass - mass * a / (a + b), tol);

    TLoad maxF{};
    mechmaxForce(&maxF);
    EXPECT_NEAR(maxF.front, std::max({f[0].front, f[1].front, f[2].front}), tol);
    EXPECT_NEAR(maxF.rear, std::max({f[0].rear, f[1].rear, f[2].rear}), tol);
    EXPECT_EQ(mechSafetyLevel(), SAFE);
}

// Guards against splay angles not accumulating down the chain, against the tilt being
// applied to the wrong geometry, and against factors stored after the tilt by mechCalculate.
TEST(Chain, SplayedAndTiltedChainMatchesHandCalculation)
{
    const double tilt = -3;
    calculate({{eQ4NCGRIDF, 0}, {eQ4NC, 0}, {eQ4NC, -4}, {eQ4NC, -6}}, tilt);

    // Cabinet 3 turns by -4 and hangs from cabinet 2's bottom link; cabinet 4 turns by
    // -10 and hangs from cabinet 3's bottom link, which lies behind the front line.
    const Pt cabCog{-0.252, -0.2};
    const Pt cabBottom{0, -0.37};
    const Pt at3{0, -0.37};
    const Pt at4 = plus(rotated(cabBottom, -4), at3);
    ASSERT_LT(at4.x, 0);
    const std::vector<double> masses{45, 58, 58, 58};
    const std::vector<Pt> cogs{{-0.38, 0.024}, cabCog, plus(rotated(cabCog, -4), at3), plus(rotated(cabCog, -10), at4)};
    const Pt zcog = weighted(masses, cogs, 0);

    EXPECT_EQ(mechMass(), 45.0 + 3 * 58);
    T2DPoint z{}, g{};
    mechZCOG(&z);
    mechCOG(&g);
    EXPECT_NEAR(z.x, zcog.x, tol);
    EXPECT_NEAR(z.y, zcog.y, tol);
    const Pt tilted = rotated(zcog, tilt);
    EXPECT_NEAR(g.x, tilted.x, tol);
    EXPECT_NEAR(g.y, tilted.y, tol);

    const HandJoint joints[] = {
        {{-0.11, 0.039}, 0.65, 219, weighted(masses, cogs, 0), 0, 8625, 8625},
        {{0, 0}, 0.515, 174, weighted(masses, cogs, 1), 0, q4ncFront, q4ncRear},
        {at3, 0.515, 116, weighted(masses, cogs, 2), -4, q4ncFront, q4ncRear},
        {at4, 0.515, 58, weighted(masses, cogs, 3), -10, q4ncFront, q4ncRear},
    };
    for (int i = 0; i < 4; ++i) {
        // mechCalculate stored the factors of the untilted chain...
        const HandForce before = handForce(joints[i], 0);
        TSafetyFactor sf{};
        mechSafetyFactor(&sf, i + 1);
        EXPECT_NEAR(sf.front, before.sfFront, 1e-6) << "element " << i + 1;
        EXPECT_NEAR(sf.rear, before.sfRear, 1e-6) << "element " << i + 1;
        // ...while the forces asked for afterwards are those of the tilted one.
        const HandForce after = handForce(joints[i], tilt);
        expectForce(i + 1, after);
        TLoad force{};
        mechForce(&force, i + 1);
        EXPECT_NEAR(force.front, after.front, tol);
        EXPECT_NEAR(force.rear, after.rear, tol);
        EXPECT_NE(force.rear, 0.6 * before.Fm);
    }

    // Pick loads about the tilted centre of gravity, between the tilted pick points.
    const Pt p = rotated({-0.11, 0.039}, tilt);
    const Pt r = rotated({-0.76, 0.039}, tilt);
    const double a = p.x - tilted.x;
    const double b = tilted.x - r.x;
    TVLoad load{};
    mechPickLoad(&load);
    EXPECT_NEAR(load.rear, 219 * a / (a + b), tol);
    EXPECT_NEAR(load.front, 219 - 219 * a / (a + b), tol);
}

// Guards against the pull-back of the chain: a connection grid whose bottom link lies in
// front of the next cabinet's top moves the whole chain back by that step.
TEST(Chain, ForwardStepMovesWholeChainBack)
{
    calculate({{eQ4NGRIDF, 0}, {eQ4N, 0}, {eQ4NQ4NCCONGRID, 0}, {eQ4NC, 0}}, 0);
    // The connection grid hangs 0.4927 under the grid; its link 1 stands 0.0019 in
    // front, so the Q4NC cabinet hangs there and then everything moves 0.0019 back.
    const double step = 0.0019;
    const double mass = 95 + 127 + 30 + 58;
    const double x = (95 * (-0.5024 - step) + 127 * (-0.352 - step) + 30 * (-0.423 - step) + 58 * -0.252) / mass;
    const double y = (95 * -0.0376 + 127 * -0.25 + 30 * -0.4927 + 58 * (-0.2 - 0.4927 - 0.0039)) / mass;
    T2DPoint z{};
    mechZCOG(&z);
    EXPECT_NEAR(z.x, x, tol);
    EXPECT_NEAR(z.y, y, tol);
    // The Q4NC pivot is back at x = 0, right above nothing but its own mass.
    double Fm = 0;
    mechExamineInternalForce(4, &Fm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(Fm, 58 * 0.252 / 0.515, tol);
}

// Guards against backward steps being taken for the pull-back: a rear grid hangs its
// cabinet 0.2498 behind its origin and nothing else moves.
TEST(Chain, BackwardStepsMoveNothing)
{
    calculate({{eQ4NCGRIDR, 0}, {eQ4NC, 0}}, 0);
    T2DPoint z{};
    mechZCOG(&z);
    EXPECT_NEAR(z.x, (45 * -0.38 + 58 * (-0.252 - 0.2498)) / 103, tol);
    EXPECT_NEAR(z.y, (45 * 0.024 + 58 * -0.2) / 103, tol);
    TVLoad load{};
    mechPickLoad(&load);
    const double a = -0.11 - z.x;
    EXPECT_NEAR(load.rear, 103 * a / 0.65, tol);
}

// Guards against a force calculation that reads the tilt from elsewhere than the
// geometry: the same joint gives other forces when the arrangement is tilted.
TEST(Chain, TiltChangesForceOfSameElement)
{
    const std::vector<Entry> chain = gridAndCabinets(eQ4NCGRIDF, eQ4NC, 4, 2);
    calculate(chain, 0);
    TLoad level{};
    mechForce(&level, 2);
    TSafetyFactor levelFactor{};
    mechSafetyFactor(&levelFactor, 2);

    calculate(chain, 5);
    TSafetyFactor stored{};
    mechSafetyFactor(&stored, 2);
    EXPECT_EQ(stored.front, levelFactor.front);
    EXPECT_EQ(stored.rear, levelFactor.rear);
    TLoad tilted{};
    mechForce(&tilted, 2);
    EXPECT_NE(tilted.front, level.front);
    EXPECT_NE(tilted.rear, level.rear);
}

// Guards against the examining call changing what the model reads later: it reports the
// same numbers mechForce would and leaves the stored factors alone.
TEST(Chain, ExamineInternalForceStoresNothing)
{
    calculate(gridAndCabinets(eQ4NCGRIDF, eQ4NC, 4, 3), 6);
    TSafetyFactor before{};
    mechSafetyFactor(&before, 3);
    double Fm = 0, h = 0, v = 0, front = 0, rear = 0, sfFront = 0, sfRear = 0;
    mechExamineInternalForce(3, &Fm, &h, &v, &front, &rear, &sfFront, &sfRear);
    TSafetyFactor after{};
    mechSafetyFactor(&after, 3);
    EXPECT_EQ(after.front, before.front);
    EXPECT_EQ(after.rear, before.rear);
    EXPECT_NE(sfFront, before.front);

    TLoad force{};
    mechForce(&force, 3);
    EXPECT_EQ(force.front, front);
    EXPECT_EQ(force.rear, rear);
    EXPECT_EQ(front, 0.6 * std::sqrt(h * h + v * v));
    EXPECT_EQ(rear, 0.6 * Fm);
    mechSafetyFactor(&after, 3);
    EXPECT_EQ(after.front, sfFront);
    EXPECT_EQ(after.rear, sfRear);
}

// Guards against the largest force losing its sign: Q4NM cabinets pivot on their rear
// point, so their rear forces are negative and the largest one is kept negative.
TEST(Chain, MaxForceKeepsLargestMagnitudeWithSign)
{
    calculate(gridAndCabinets(eQ4NMGRIDF, eQ4NM, 5, 4), 0);
    TLoad kept{};
    mechmaxForce(&kept);
    double front = 0, rear = 0;
    for (int i = 1; i <= 6; ++i) {
        TLoad f{};
        mechForce(&f, i);
        if (std::fabs(f.front) > std::fabs(front))
            front = f.front;
        if (std::fabs(f.rear) > std::fabs(rear))
            rear = f.rear;
    }
    EXPECT_EQ(kept.front, front);
    EXPECT_EQ(kept.rear, rear);
    EXPECT_LT(kept.rear, 0);
}

// Guards against a getter that recomputes: two reads of the same factors agree.
TEST(Chain, SafetyFactorReadTwiceIsTheSame)
{
    calculate(gridAndCabinets(eQ4NCGRIDF, eQ4NC, 8, 5), -4);
    for (int i = 1; i <= 9; ++i) {
        TSafetyFactor a{}, b{};
        mechSafetyFactor(&a, i);
        mechSafetyFactor(&b, i);
        EXPECT_EQ(a.front, b.front);
        EXPECT_EQ(a.rear, b.rear);
    }
}

// Guards against the support kind leaking into the calculation: a standing arrangement
// gives exactly the results of the same arrangement hanging.
TEST(Chain, StackGivesSameResultsAsFly)
{
    const std::vector<Entry> chain = gridAndCabinets(eQ4NGRIDF, eQ4N, 12, 3);
    calculate(chain, 2, asFLY);
    const Readout fly = readAll();
    calculate(chain, 2, asSTACK);
    EXPECT_TRUE(sameReadout(fly, readAll()));
}
