#pragma once

// Comparisons of scene points and vektor directions for the orbscene tests.

#include <orbscene/vektor.h>
#include <orbscene/vertex.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace orbscene_test {

using P3 = std::array<double, 3>;

inline testing::AssertionResult near(const char* what, P3 actual, P3 expected, double tol)
{
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tol))
            return testing::AssertionFailure() << what << " is (" << actual[0] << ", " << actual[1] << ", "
                                               << actual[2] << "), expected (" << expected[0] << ", "
                                               << expected[1] << ", " << expected[2] << ")";
    return testing::AssertionSuccess();
}

inline P3 pos(const vertex* v)
{
    return {v->x, v->y, v->z};
}

inline P3 dir(const vektor& v)
{
    return {v.end->x - v.start->x, v.end->y - v.start->y, v.end->z - v.start->z};
}

// Vertices for faces in tests: pool-like, numbered from 1, alive as long as the set.
struct VertexSet {
    std::vector<std::unique_ptr<vertex>> items;

    vertex* add(P3 p)
    {
        items.push_back(std::make_unique<vertex>(p[0], p[1], p[2]));
        items.back()->setID(static_cast<int>(items.size()));
        return items.back().get();
    }
};

} // namespace orbscene_test
