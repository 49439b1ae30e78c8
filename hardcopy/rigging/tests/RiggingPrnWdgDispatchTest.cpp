#include "RiggingPrnWdgs.h"

#include <GroupPrintVenue.h>
#include <DispatcherChecks.h>

#include <canvas/TBitmap.h>
#include <hardcopy/RiggingGridPrnWdgs.h>
#include <hardcopy/RiggingLoadsPrnWdgs.h>
#include <hardcopy/SpkBoundariesPrnWdgs.h>
#include <modelcore/SpeakerGroup.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

static_assert(!std::is_copy_constructible_v<RiggingGridPrnWdg>, "a block belongs to one dispatcher");
static_assert(!std::is_copy_constructible_v<RiggingLoadsPrnWdg>);
static_assert(!std::is_copy_constructible_v<SpkBoundariesPrnWdg>);
static_assert(!std::is_copy_assignable_v<RiggingGridPrnWdg>);
static_assert(!std::is_copy_assignable_v<RiggingLoadsPrnWdg>);
static_assert(!std::is_copy_assignable_v<SpkBoundariesPrnWdg>);

struct Registration {
    const char* groupClass;
    const std::type_info& grid;
    const std::type_info& loads;
    const std::type_info& bounds;
};

#define ROW(Target, Code, Kind)                                                                    \
    {Target, typeid(Code##Kind##RiggingGridPrnWdg), typeid(Code##Kind##RiggingLoadsPrnWdg),         \
     typeid(Code##Kind##SpkBoundariesPrnWdg)}

// The registration table, in its order.
const std::vector<Registration>& registrations()
{
    static const std::vector<Registration> rows = {
        ROW("Q4NSpeakerArray", Q4N, Array),
        ROW("Q4NCSpeakerArray", Q4NC, Array),
        ROW("Q4NMSpeakerArray", Q4NM, Array),
        ROW("Q4NDSpeakerArray", Q4ND, Array),
        ROW("Q4NMDSpeakerArray", Q4NMD, Array),
        ROW("Q4NMDMixedSpeakerArray", Q4NMDMixed, Array),
        ROW("Q4NDMixedSpeakerArray", Q4NDMixed, Array),
        ROW("Q4NCDSpeakerArray", Q4NCD, Array),
        ROW("Q4NCDMixedSpeakerArray", Q4NCDMixed, Array),
        ROW("Q4NStack", Q4N, Stack),
        ROW("Q4NMStack", Q4NM, Stack),
        ROW("Q4NCStack", Q4NC, Stack),
        ROW("Q4NMDStack", Q4NMD, Stack),
        ROW("Q4NMDMixedStack", Q4NMDMixed, Stack),
        ROW("Q4NBSpeakerArray", Q4NB, Array),
        ROW("Q4NBDMixedSpeakerArray", Q4NBDMixed, Array),
        ROW("Q4NCDStack", Q4NCD, Stack),
        ROW("Q4NCDMixedStack", Q4NCDMixed, Stack),
        ROW("Q4NBStack", Q4NB, Stack),
    };
    return rows;
}

#undef ROW

using RiggingDispatchers = GroupVenue;

// A group of each of the nineteen classes binds, in each of the three dispatchers, the block of
// its row and column: a row pointing at another class's block would print a stack's loads as an
// array's or read a grid the class does not have.
TEST_F(RiggingDispatchers, EveryGroupClassBindsTheBlocksOfItsRow)
{
    ASSERT_EQ(registrations().size(), groupClasses().size());
    RiggingGridPrnWdg grid;
    RiggingLoadsPrnWdg loads;
    SpkBoundariesPrnWdg bounds;
    EXPECT_EQ(grid.wdgFactory.creators.size(), registrations().size());
    EXPECT_EQ(loads.wdgFactory.creators.size(), registrations().size());
    EXPECT_EQ(bounds.wdgFactory.creators.size(), registrations().size());
    for (const Registration& r : registrations()) {
        SCOPED_TRACE(r.groupClass);
        SpeakerGroup* group = add(r.groupClass);
        ASSERT_NE(group, nullptr);
        grid.setBoSpeakerGroup(group);
        loads.setBoSpeakerGroup(group);
        bounds.setBoSpeakerGroup(group);
        ASSERT_NE(grid.boundWdg(), nullptr);
        ASSERT_NE(loads.boundWdg(), nullptr);
        ASSERT_NE(bounds.boundWdg(), nullptr);
        EXPECT_EQ(typeid(*grid.boundWdg()), r.grid);
        EXPECT_EQ(typeid(*loads.boundWdg()), r.loads);
        EXPECT_EQ(typeid(*bounds.boundWdg()), r.bounds);
    }
}

// Binding deletes the block bound before exactly once and binds the new one to the same group;
// measuring hands the bitmap, drawing the place; the sizes are the block's while the dispatcher's
// own stay 0; destruction deletes the last block; without a block (never bound, null, a class
// not registered: the block before deleted all the same) it measures 0 x 0 and draws nothing;
// unknown names add nothing to the registry.
template <class Dispatcher, class Spec>
void checkForwarding(SpeakerGroup* group)
{
    using Block = CountingBlock<Spec>;
    Block::deleted = 0;
    TBitmap first, second, white;
    makeWhitePage(first, 300, 300);
    makeWhitePage(second, 300, 300);
    makeWhitePage(white, 300, 300);
    const std::string key = group->getClassType();
    {
        Dispatcher d;
        expectDrawsNothing(d, first, white);

        d.wdgFactory.creators[key] = &Block::create;
        d.setBoSpeakerGroup(group);
        d.setBoSpeakerGroup(group);
        EXPECT_EQ(Block::deleted, 1);
        auto* block = dynamic_cast<Block*>(d.boundWdg());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->boundTo, group);

        expectForwardsToBoundBlock(d, *block, first, second);
        expectUnknownNamesAddNothing(d);

        d.setBoSpeakerGroup(nullptr);
        EXPECT_EQ(Block::deleted, 2);
        EXPECT_EQ(d.boundWdg(), nullptr);
        d.setBoSpeakerGroup(group);
        d.wdgFactory.creators.erase(key);
        d.setBoSpeakerGroup(group);
        EXPECT_EQ(Block::deleted, 3);
        EXPECT_EQ(d.boundWdg(), nullptr);
        expectDrawsNothing(d, first, white);
        d.wdgFactory.creators[key] = &Block::create;
        d.setBoSpeakerGroup(group);
    }
    EXPECT_EQ(Block::deleted, 4);
}

TEST_F(RiggingDispatchers, ForwardToTheBlockTheyOwn)
{
    SpeakerGroup* group = add("Q4NCDMixedStack");
    ASSERT_NE(group, nullptr);
    {
        SCOPED_TRACE("grid");
        checkForwarding<RiggingGridPrnWdg, RiggingGridSpecPrnWdgBase>(group);
    }
    {
        SCOPED_TRACE("loads");
        checkForwarding<RiggingLoadsPrnWdg, RiggingLoadsSpecPrnWdgBase>(group);
    }
    {
        SCOPED_TRACE("bounds");
        checkForwarding<SpkBoundariesPrnWdg, SpkBoundariesSpecPrnWdgBase>(group);
    }
}

} // namespace
