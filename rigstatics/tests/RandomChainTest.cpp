// Random chains of the catalogue's elements, checked against the statics of the hung chain worked
// out here from the catalogue alone, and against themselves: whatever the calculator keeps between
// calculations must give exactly what calculating afresh gives.

#include "ChainRun.h"

#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace rigtest;

namespace {

constexpr double rel = 1e-9;
constexpr int chains = 300;

const rigstatics::TElemData& catalogue(TElemName kind)
{
    struct Filled {
        rigstatics::TElemData elems[rigstatics::catalogueSize];
    };
    static const Filled filled = [] {
        Filled f{};
        rigstatics::fillCatalogue(f.elems);
        return f;
    }();
    return filled.elems[kind];
}

Pt at(const rigstatics::TElemData& e, int number)
{
    return Pt{e.points[number - 1].x, e.points[number - 1].y};
}

struct Chain {
    std::vector<Entry> entries;
    double tilt = 0;

    int count() const { return static_cast<int>(entries.size()); }

    std::string describe() const
    {
        std::ostringstream s;
        s.precision(17);
        s << "tilt " << tilt << ":";
        for (const Entry& e : entries)
            s << " " << int(e.kind) << "@" << e.angle;
        return s.str();
    }
};

// Draws from the generator's own output, so the chains are the same with every standard library.
struct Draw {
    std::mt19937_64 g;
    double uniform(double lo, double hi) { return lo + (hi - lo) * double(g() >> 11) * 0x1.0p-53; }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(g() % n); }
};

// Anything may be on top; below it only what hangs by a top link at its own origin (the cabinets
// and connection grids), as a real array is built.
Chain randomChain(Draw& d)
{
    static const std::vector<TElemName> hanging = [] {
        std::vector<TElemName> kinds;
        for (int k = 0; k < rigstatics::catalogueSize; ++k) {
            const auto& e = catalogue(TElemName(k));
            const Pt top = at(e, e.upLink);
            if (top.x == 0 && top.y == 0)
                kinds.push_back(TElemName(k));
        }
        return kinds;
    }();
    Chain c;
    const std::size_t n = 1 + d.below(30);
    c.entries.push_back({TElemName(d.below(rigstatics::catalogueSize)), d.uniform(-10, 10)});
    while (c.entries.size() < n)
        c.entries.push_back({hanging[d.below(hanging.size())], d.uniform(-10, 10)});
    c.tilt = d.uniform(-20, 20);
    return c;
}

// The chain as it hangs: each element turned by the sum of the angles down to it, its top link on
// the bottom link of the one above; the whole chain moved back by the largest step a link makes in
// front of the top element's front line, then tilted by the arrangement's angle.
struct Hung {
    std::vector<std::array<Pt, 5>> points;
    std::vector<double> cumAngle;
    std::vector<double> mass;

    explicit Hung(const Chain& c)
    {
        double cum = 0;
        double step = 0;
        for (int i = 0; i < c.count(); ++i) {
            const auto& e = catalogue(c.entries[i].kind);
            cum += c.entries[i].angle;
            cumAngle.push_back(cum);
            mass.push_back(e.mass);
            std::array<Pt, 5> p{};
            for (int k = 0; k < 5; ++k)
                p[k] = at(e, k + 1);
            if (i > 0) {
                const auto& upper = catalogue(c.entries[i - 1].kind);
                const Pt link = points[i - 1][upper.downLink - 1];
                step = std::max(step, link.x);
                for (Pt& q : p)
                    q = plus(rotated(q, cum), link);
            }
            points.push_back(p);
        }
        for (auto& p : points)
            for (Pt& q : p)
                q.x -= step;
    }

    // The centre of gravity of elements from..n (0-based), each at its own centre (point 5).
    Pt cog(std::size_t from, double tilt) const
    {
        double m = 0, x = 0, y = 0;
        for (std::size_t i = from; i < points.size(); ++i) {
            const Pt g = rotated(points[i][4], tilt);
            m += mass[i];
            x += mass[i] * g.x;
            y += mass[i] * g.y;
        }
        return Pt{x / m, y / m};
    }

    double massFrom(std::size_t from) const
    {
        double m = 0;
        for (std::size_t i = from; i < mass.size(); ++i)
            m += mass[i];
        return m;
    }
};

Answers calculateAndAsk(const Chain& c)
{
    calculate(c.entries, c.tilt);
    return ask(c.count());
}

// What calculating the chain gives with nothing kept from before: an empty chain first.
Answers afresh(const Chain& c)
{
    mechInit();
    mechSetArrayElems(nullptr, 0, 0, asFLY);
    mechCalculate();
    return calculateAndAsk(c);
}

void expectClose(double actual, double expected, double scale, const char* what, int element = 0)
{
    EXPECT_LE(std::fabs(actual - expected), rel * scale)
        << what << " of element " << element << ": " << actual << " against " << expected;
}

// Weight, pick loads, centres of gravity and every joint's forces against the hung chain's statics.
void expectStatics(const Chain& c, const Answers& a)
{
    const Hung hung(c);
    const double weight = hung.massFrom(0);
    expectClose(a.mass, weight, weight, "mass");
    const Pt zcog = hung.cog(0, 0);
    const Pt cog = hung.cog(0, c.tilt);
    expectClose(a.zcog.x, zcog.x, 1 + std::fabs(zcog.x), "untilted centre x");
    expectClose(a.zcog.y, zcog.y, 1 + std::fabs(zcog.y), "untilted centre y");
    expectClose(a.cog.x, cog.x, 1 + std::fabs(cog.x), "centre x");
    expectClose(a.cog.y, cog.y, 1 + std::fabs(cog.y), "centre y");

    // The two pick points carry the whole weight, and its moment about either one balances.
    const auto& top = catalogue(c.entries[0].kind);
    const Pt pivot = rotated(hung.points[0][top.pivot - 1], c.tilt);
    const Pt rear = rotated(hung.points[0][top.rear - 1], c.tilt);
    const double span = pivot.x - rear.x;
    const double moments = weight * (std::fabs(span) + std::fabs(pivot.x - cog.x));
    expectClose(a.picks.front + a.picks.rear, weight, weight, "pick loads");
    expectClose(a.picks.rear * span, weight * (pivot.x - cog.x), moments, "moment about the pivot");
    expectClose(a.picks.front * span, weight * (cog.x - rear.x), moments, "moment about the rear point");

    // Each joint holds everything below it: the moment force on its lever balances the weight's
    // moment about its pivot, and the front link takes what the moment force and the weight leave.
    for (int i = 0; i < c.count(); ++i) {
        const auto& e = catalogue(c.entries[i].kind);
        const Pt p = rotated(hung.points[i][e.pivot - 1], c.tilt);
        const Pt g = hung.cog(i, c.tilt);
        const double w = hung.massFrom(i);
        const double lever = at(e, e.pivot).x - at(e, e.rear).x;
        const double* t = a.internal[i];
        const double Fm = t[0];
        const double scale = w + std::fabs(Fm);
        expectClose(Fm * lever, w * std::fabs(g.x - p.x), w * (std::fabs(lever) + std::fabs(g.x - p.x)),
                    "joint moment", i + 1);
        const double phi = (hung.cumAngle[i] + 90) * std::numbers::pi / 180;
        expectClose(t[1], Fm - std::sin(phi) * w, scale, "horizontal force", i + 1);
        expectClose(t[2], std::cos(phi) * w, scale, "vertical force", i + 1);
        expectClose(a.forces[i].front, 0.6 * std::hypot(t[1], t[2]), scale, "front link force", i + 1);
        expectClose(a.forces[i].rear, 0.6 * Fm, scale, "rear link force", i + 1);
        expectClose(a.factors[i].front * std::fabs(a.forces[i].front), e.frontStrength, e.frontStrength,
                    "front factor", i + 1);
        expectClose(a.factors[i].rear * std::fabs(a.forces[i].rear), e.rearStrength, e.rearStrength,
                    "rear factor", i + 1);
    }
}

// Chains that differ from c in the least a caller can change: one step of the last bit of the tilt
// or of the last angle, one element fewer, another top element.
std::vector<Chain> nearly(const Chain& c)
{
    std::vector<Chain> near(4, c);
    near[0].tilt = std::nextafter(c.tilt, std::numeric_limits<double>::infinity());
    near[1].entries.back().angle = std::nextafter(c.entries.back().angle, -std::numeric_limits<double>::infinity());
    if (c.count() > 1)
        near[2].entries.pop_back();
    else
        near[2].entries.push_back({eQ4NC, 0});
    near[3].entries[0].kind = TElemName((c.entries[0].kind + 1) % rigstatics::catalogueSize);
    return near;
}

// Guards against the cached turns, the one walk for mass and centre of gravity, or any other
// shortcut drifting from the statics of the chain the caller described.
TEST(RandomChain, ResultsMatchTheStaticsOfTheHungChain)
{
    Draw d{std::mt19937_64{20240611}};
    for (int k = 0; k < chains; ++k) {
        const Chain c = randomChain(d);
        SCOPED_TRACE("chain " + std::to_string(k) + ", " + c.describe());
        expectStatics(c, afresh(c));
        if (HasFailure())
            return;
    }
}

// Guards against what is kept for a chain set again as it was leaking into another chain: the same
// chain twice, a near copy right after it, and it again after that copy or after another chain all
// give exactly what calculating them afresh gives.
TEST(RandomChain, KeptStateNeverLeaksBetweenChains)
{
    Draw d{std::mt19937_64{77031}};
    Chain previous = randomChain(d);
    for (int k = 0; k < chains; ++k) {
        const Chain c = randomChain(d);
        SCOPED_TRACE("chain " + std::to_string(k) + ", " + c.describe());
        const Answers alone = afresh(c);
        EXPECT_TRUE(calculateAndAsk(c) == alone) << "the same chain again";
        std::vector<Chain> others = nearly(c);
        others.push_back(previous);
        for (std::size_t n = 0; n < others.size(); ++n) {
            const Chain& other = others[n];
            const Answers otherAlone = afresh(other);
            calculate(c.entries, c.tilt);
            EXPECT_TRUE(calculateAndAsk(other) == otherAlone) << "other chain " << n << " right after";
            EXPECT_TRUE(calculateAndAsk(c) == alone) << "after other chain " << n << ", asked";
            calculate(other.entries, other.tilt);
            EXPECT_TRUE(calculateAndAsk(c) == alone) << "after other chain " << n << ", not asked";
        }
        if (HasFailure())
            return;
        previous = c;
    }
}

} // namespace
