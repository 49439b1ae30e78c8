#include "MechState.h"
#include "SafetyRule.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace rigstatics {

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;
constexpr double linkShare = 0.6;

// A turn by theta degrees, its cosine and sine taken once for every point it moves.
struct Turn {
    double c;
    double s;
    explicit Turn(double theta) : c(std::cos(theta * degToRad)), s(std::sin(theta * degToRad)) {}
};

T2DPoint transformPoint(const T2DPoint& p, const Turn& t, double dx, double dy)
{
    return T2DPoint{t.c * p.x - t.s * p.y + p.w * dx, t.s * p.x + t.c * p.y + p.w * dy, 1};
}

void rotateElems(double theta, double dx, double dy)
{
    MechState& st = state();
    const Turn turn(theta);
    for (int i = 1; i <= st.count; ++i)
        for (T2DPoint& p : st.elem(i)->points)
            p = transformPoint(p, turn, dx, dy);
    st.chainChanged();
}

double projectedLength(const T2DPoint& p, const T2DPoint& q, const T2DPoint& r)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double dd = dx * dx + dy * dy;
    if (dd == 0)
        return 0;
    const double t = ((r.x - p.x) * dx + (r.y - p.y) * dy) / dd;
    return std::fabs(t) * std::sqrt(dd);
}

// Hangs every element on the one above it, then moves the whole chain back by the
// largest forward step that a hang made.
void chainElems()
{
    MechState& st = state();
    double m = 0;
    for (int c = 2; c <= st.count; ++c) {
        TElemData& upper = *st.elem(c - 1);
        TElemData& lower = *st.elem(c);
        const T2DPoint a = upper.point(upper.downLink);
        const T2DPoint b = lower.point(lower.upLink);
        const double dx = a.x - b.x;
        const double dy = a.y - b.y - lower.verticalGap;
        if (dx > m)
            m = dx;
        const Turn turn(lower.cumAngle);
        for (T2DPoint& p : lower.points)
            p = transformPoint(p, turn, dx, dy);
    }
    for (int i = 1; i <= st.count; ++i)
        for (T2DPoint& p : st.elem(i)->points)
            p.x -= m;
    st.chainChanged();
}

// The chain set last, and what setting and calculating it made: a chain set again as it was is
// calculated to the same state, which is then taken back rather than worked out again (the model
// calculates an unchanged chain after every move of its array).
struct ChainMemo {
    bool valid = false;
    int count = 0;
    double arrayAngle = 0;
    std::int32_t support = 0;
    bool catalogueFilled = false;
    TElemSpec entries[maxElems] = {};
    // The elements as the setting made them.
    TElemData set[maxElems] = {};
    // What the first calculation after the setting left.
    bool calculated = false;
    ChainHeader header;
    TElemData elems[maxElems] = {};
    double totalMass = 0;
    T2DPoint cog = {0, 0, 1};
    T2DPoint zcog = {0, 0, 1};

    // The same setting to the bit (angles compared as stored, so that -0 and NaN count as what
    // they are).
    bool same(const TElemSpec* e, int n, double angle, std::int32_t s, bool filled) const
    {
        if (!valid || n != count || s != support || filled != catalogueFilled ||
            std::memcmp(&angle, &arrayAngle, sizeof angle) != 0)
            return false;
        for (int i = 0; i < n; ++i)
            if (e[i].kind != entries[i].kind || std::memcmp(&e[i].angle, &entries[i].angle, sizeof(double)) != 0)
                return false;
        return true;
    }
};

ChainMemo& memo()
{
    static ChainMemo m;
    return m;
}

} // namespace

MechState& state()
{
    static MechState instance;
    return instance;
}

namespace {

// The mass from element i down and the sums of mass times the centres' coordinates, added up
// in chain order in one walk.
struct Below {
    double mass = 0;
    double sx = 0;
    double sy = 0;
};

Below below(int i)
{
    MechState& st = state();
    Below b;
    for (int k = i < 1 ? 1 : i; k <= st.count; ++k) {
        const TElemData& e = *st.elem(k);
        b.mass += e.mass;
        b.sx += e.mass * e.point(5).x;
        b.sy += e.mass * e.point(5).y;
    }
    return b;
}

T2DPoint centreOf(const Below& b)
{
    if (b.mass == 0)
        return T2DPoint{0, 0, 1};
    return T2DPoint{b.sx / b.mass, b.sy / b.mass, 1};
}

} // namespace

double massBelow(int i)
{
    return below(i).mass;
}

T2DPoint cogBelow(int i)
{
    return centreOf(below(i));
}

bool computeForce(int i, ForceTerms& terms)
{
    terms = ForceTerms{};
    MechState& st = state();
    const TElemData* e = st.elem(i);
    if (e == nullptr)
        return false;
    // The chain has not moved since this joint was worked out: the same terms again.
    if (st.forcesKnown[i - 1]) {
        terms = st.forces[i - 1];
        return true;
    }
    const T2DPoint p = e->point(e->pivot);
    const T2DPoint q{p.x - 1, p.y, p.w};
    const Below b = below(i);
    const T2DPoint g = centreOf(b);
    const double c = projectedLength(p, q, g);
    const double w = b.mass;
    // Only a record outside the catalogue has no lever; it carries no moment.
    terms.Fm = e->lever == 0 ? 0 : w * (c / e->lever);
    terms.h = terms.Fm - e->hangSin * w;
    terms.v = e->hangCos * w;
    terms.front = linkShare * std::sqrt(terms.h * terms.h + terms.v * terms.v);
    terms.rear = linkShare * terms.Fm;
    terms.sfFront = safetyFactor(e->frontStrength, terms.front);
    terms.sfRear = safetyFactor(e->rearStrength, terms.rear);
    st.forces[i - 1] = terms;
    st.forcesKnown[i - 1] = true;
    return true;
}

bool forceAndStore(int i, ForceTerms& terms)
{
    if (!computeForce(i, terms))
        return false;
    TElemData* e = state().elem(i);
    e->frontSF = terms.sfFront;
    e->rearSF = terms.sfRear;
    return true;
}

TLoad maxForce()
{
    TLoad kept{0, 0};
    for (int i = 1; i <= state().count; ++i) {
        ForceTerms terms;
        forceAndStore(i, terms);
        if (std::fabs(terms.front) > std::fabs(kept.front))
            kept.front = terms.front;
        if (std::fabs(terms.rear) > std::fabs(kept.rear))
            kept.rear = terms.rear;
    }
    return kept;
}

} // namespace rigstatics

using namespace rigstatics;

extern "C" {

std::int32_t mechInit()
{
    // The catalogue never changes: the first call fills it for every later one.
    MechState& st = state();
    if (!st.catalogueFilled) {
        fillCatalogue(st.catalogue);
        st.catalogueFilled = true;
    }
    return 1;
}

std::int32_t mechSetArrayElems(const TArraySpec* chain, std::int32_t count, double arrayAngle,
                               std::int32_t support)
{
    MechState& st = state();
    TArraySpec copy{};
    if (chain != nullptr)
        copy = *chain;
    int n = count < 0 ? 0 : (count > maxElems ? maxElems : count);
    if (chain == nullptr)
        n = 0;
    st.count = n;
    st.arrayAngle = arrayAngle;
    st.support = static_cast<TSupport>(support);
    st.calculated = false;
    ChainMemo& m = memo();
    if (m.same(copy.elems, n, arrayAngle, support, st.catalogueFilled)) {
        std::copy(m.set, m.set + n, st.elems);
        st.chainChanged();
        return 1;
    }
    double cumAngle = 0;
    for (int i = 1; i <= n; ++i) {
        const TElemSpec& entry = copy.elems[i - 1];
        TElemData& e = *st.elem(i);
        // A kind outside the catalogue gets a record with no mass and no rating: it
        // changes no load, and its joint rates 0, so the arrangement is never safe.
        e = entry.kind < catalogueSize ? st.catalogue[entry.kind] : TElemData{};
        e.angle = entry.angle;
        cumAngle += entry.angle;
        e.cumAngle = cumAngle;
        e.kind = entry.kind;
        const double phi = (e.cumAngle + 90) * degToRad;
        e.hangSin = std::sin(phi);
        e.hangCos = std::cos(phi);
    }
    st.chainChanged();
    m.valid = true;
    m.count = n;
    m.arrayAngle = arrayAngle;
    m.support = support;
    m.catalogueFilled = st.catalogueFilled;
    std::copy(copy.elems, copy.elems + n, m.entries);
    std::copy(st.elems, st.elems + n, m.set);
    m.calculated = false;
    return 1;
}

std::int32_t mechCalculate()
{
    MechState& st = state();
    ChainMemo& m = memo();
    // The chain as set before, calculated before: the same state again.
    if (!st.calculated && m.valid && m.calculated) {
        st.header = m.header;
        std::copy(m.elems, m.elems + st.count, st.elems);
        st.totalMass = m.totalMass;
        st.cog = m.cog;
        st.zcog = m.zcog;
        st.chainChanged();
        st.calculated = true;
        return 1;
    }
    const bool fresh = !st.calculated;
    chainElems();
    for (int i = 1; i <= st.count; ++i) {
        ForceTerms terms;
        forceAndStore(i, terms);
    }
    // Records the weakest joints of the untilted chain; the level itself is asked again.
    safetyLevel();
    st.totalMass = massBelow(1);
    st.zcog = cogBelow(1);
    for (double& angle : st.header.holeAngles)
        angle = 0;
    calcLiftBarAngles(st.header.holeAngles);
    rotateElems(st.arrayAngle, 0, 0);
    st.cog = cogBelow(1);
    st.chainChanged();
    st.calculated = true;
    if (fresh && m.valid) {
        m.header = st.header;
        std::copy(st.elems, st.elems + st.count, m.elems);
        m.totalMass = st.totalMass;
        m.cog = st.cog;
        m.zcog = st.zcog;
        m.calculated = true;
    }
    return 1;
}

void mechForce(TLoad* out, std::int32_t element)
{
    ForceTerms terms;
    forceAndStore(element, terms);
    if (out != nullptr)
        *out = TLoad{terms.front, terms.rear};
}

void mechmaxForce(TLoad* out)
{
    const TLoad kept = maxForce();
    if (out != nullptr)
        *out = kept;
}

void mechExamineInternalForce(std::int32_t element, double* Fm, double* h, double* v, double* front,
                              double* rear, double* sfFront, double* sfRear)
{
    ForceTerms terms;
    computeForce(element, terms);
    const double values[] = {terms.Fm, terms.h, terms.v, terms.front, terms.rear, terms.sfFront, terms.sfRear};
    double* targets[] = {Fm, h, v, front, rear, sfFront, sfRear};
    for (int k = 0; k < 7; ++k)
        if (targets[k] != nullptr)
            *targets[k] = values[k];
}

double mechMass()
{
    return state().totalMass;
}

void mechCOG(T2DPoint* out)
{
    if (out != nullptr)
        *out = state().cog;
}

void mechZCOG(T2DPoint* out)
{
    if (out != nullptr)
        *out = state().zcog;
}

void mechSafetyFactor(TSafetyFactor* out, std::int32_t element)
{
    if (out == nullptr)
        return;
    const TElemData* e = state().elem(element);
    *out = e == nullptr ? TSafetyFactor{0, 0} : TSafetyFactor{e->frontSF, e->rearSF};
}

} // extern "C"
