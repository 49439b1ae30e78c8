#include <chartgen/PolarPatternGraph.h>
#include <chartgen/SpotFreqResponseGraph.h>

#include <gtest/gtest.h>

namespace {

// The result memories write these flags and the graphs read them: both must see one set per graph
// kind, starting hidden, and the two kinds must not share it.
TEST(MemoryFlags, EachGraphKindHasItsOwnFlagsStartingHidden)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(PolarPatternGraph::memoryVisible[i]);
        EXPECT_FALSE(SpotFreqResponseGraph::memoryVisible[i]);
    }
    PolarPatternGraph::memoryVisible[1] = true;
    EXPECT_FALSE(SpotFreqResponseGraph::memoryVisible[1]);
    PolarPatternGraph::memoryVisible[1] = false;
}

} // namespace
