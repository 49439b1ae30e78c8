#include "SpeakerPrnWdg.h"

#include "support/GroupPrintVenue.h"
#include <DispatcherChecks.h>

#include <canvas/TBitmap.h>
#include <hardcopy/SpeakerPrnWdgs.h>
#include <modelcore/SpeakerGroup.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using namespace hardcopy::test;
using namespace hardcopy::speakers_test;

static_assert(std::is_copy_constructible_v<SpeakerPrnWdg>);
static_assert(!std::is_copy_assignable_v<SpeakerPrnWdg>, "two dispatchers never share a block");

struct Registration {
    const char* groupClass;
    const std::type_info& block;
};

// The registration table, in its order.
const std::vector<Registration>& registrations()
{
    static const std::vector<Registration> rows = {
        {"Q4NSpeakerArray", typeid(Q4NArrayPrnWdg)},
        {"Q4NCSpeakerArray", typeid(Q4NCArrayPrnWdg)},
        {"Q4NMSpeakerArray", typeid(Q4NMArrayPrnWdg)},
        {"Q4NDSpeakerArray", typeid(Q4NDArrayPrnWdg)},
        {"Q4NMDSpeakerArray", typeid(Q4NMDArrayPrnWdg)},
        {"Q4NMDMixedSpeakerArray", typeid(Q4NMDMixedArrayPrnWdg)},
        {"Q4NDMixedSpeakerArray", typeid(Q4NDMixedArrayPrnWdg)},
        {"Q4NCDSpeakerArray", typeid(Q4NCDArrayPrnWdg)},
        {"Q4NCDMixedSpeakerArray", typeid(Q4NCDMixedArrayPrnWdg)},
        {"Q4NStack", typeid(Q4NStackPrnWdg)},
        {"Q4NMStack", typeid(Q4NMStackPrnWdg)},
        {"Q4NCStack", typeid(Q4NCStackPrnWdg)},
        {"Q4NMDStack", typeid(Q4NMDStackPrnWdg)},
        {"Q4NMDMixedStack", typeid(Q4NMDMixedStackPrnWdg)},
        {"Q4NBSpeakerArray", typeid(Q4NBArrayPrnWdg)},
        {"Q4NBDMixedSpeakerArray", typeid(Q4NBDMixedArrayPrnWdg)},
        {"Q4NCDStack", typeid(Q4NCDStackPrnWdg)},
        {"Q4NCDMixedStack", typeid(Q4NCDMixedStackPrnWdg)},
        {"Q4NBStack", typeid(Q4NBStackPrnWdg)},
    };
    return rows;
}

using Block = CountingBlock<SpeakerSpecPrnWdgBase>;

using SpeakerDispatcher = GroupVenue;

// A group of each of the nineteen classes binds the block of its row; a row pointing at another
// class's block would print a stack as an array or read a mixed array's counters off the wrong
// class.
TEST_F(SpeakerDispatcher, EveryGroupClassBindsTheBlockOfItsRow)
{
    ASSERT_EQ(registrations().size(), groupClasses().size());
    SpeakerPrnWdg d;
    EXPECT_EQ(d.wdgFactory.creators.size(), registrations().size());
    for (const Registration& r : registrations()) {
        SCOPED_TRACE(r.groupClass);
        SpeakerGroup* group = add(r.groupClass);
        ASSERT_NE(group, nullptr);
        d.setBoSpeakerGroup(group);
        ASSERT_NE(d.boundWdg(), nullptr);
        EXPECT_EQ(typeid(*d.boundWdg()), r.block);
    }
}

// Binding deletes the block bound before exactly once and hands the flag over then and only then;
// measuring hands the bitmap, drawing the place; the sizes are the block's while the dispatcher's
// own stay 0; destruction deletes the last block. A leak, a double delete, a flag read at drawing
// or a block drawn where the page has not yet put it shows here.
TEST_F(SpeakerDispatcher, ForwardsToTheBlockItOwns)
{
    SpeakerGroup* group = add("Q4NCSpeakerArray");
    ASSERT_NE(group, nullptr);
    Block::deleted = 0;
    TBitmap first, second;
    makeWhitePage(first, 300, 300);
    makeWhitePage(second, 300, 300);
    {
        SpeakerPrnWdg d;
        d.wdgFactory.creators["Q4NCSpeakerArray"] = &Block::create;
        d.showSplayAngles = true;
        d.setBoSpeakerGroup(group);
        auto* block = dynamic_cast<Block*>(d.boundWdg());
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->showSplayAngles);
        d.showSplayAngles = false;
        EXPECT_TRUE(block->showSplayAngles) << "the flag passes at binding only";

        d.setBoSpeakerGroup(group);
        EXPECT_EQ(Block::deleted, 1);
        block = dynamic_cast<Block*>(d.boundWdg());
        ASSERT_NE(block, nullptr);
        EXPECT_FALSE(block->showSplayAngles);

        expectForwardsToBoundBlock(d, *block, first, second);
        EXPECT_EQ(Block::deleted, 1);
    }
    EXPECT_EQ(Block::deleted, 2);
}

// A dispatcher without a block (never bound, or bound to a class the registry does not hold)
// measures 0 x 0 and draws nothing, and a failed look-up still deletes the block bound before; the
// registry answers unknown names with nothing and without adding them.
TEST_F(SpeakerDispatcher, WithoutABlockItIsEmpty)
{
    TBitmap page, white;
    makeWhitePage(page, 200, 200);
    makeWhitePage(white, 200, 200);
    SpeakerPrnWdg d;
    expectDrawsNothing(d, page, white);
    expectUnknownNamesAddNothing(d);

    SpeakerGroup* group = add("Q4NStack");
    ASSERT_NE(group, nullptr);
    Block::deleted = 0;
    d.wdgFactory.creators["Q4NStack"] = &Block::create;
    d.setBoSpeakerGroup(group);
    ASSERT_NE(d.boundWdg(), nullptr);
    d.wdgFactory.creators.erase("Q4NStack");
    d.setBoSpeakerGroup(group);
    EXPECT_EQ(Block::deleted, 1);
    EXPECT_EQ(d.boundWdg(), nullptr);
    expectDrawsNothing(d, page, white);
}

// A copy (the object-list page fills its list with copies) is unbound, keeps the flag and has a
// registry of its own: a copy sharing the block would delete it twice, one sharing the registry
// would see the other's entries.
TEST_F(SpeakerDispatcher, CopyIsUnboundWithItsOwnRegistry)
{
    SpeakerGroup* group = add("Q4NMStack");
    ASSERT_NE(group, nullptr);
    SpeakerPrnWdg d;
    d.showSplayAngles = true;
    d.setBoSpeakerGroup(group);
    ASSERT_NE(d.boundWdg(), nullptr);
    SpeakerPrnWdg copy(d);
    EXPECT_EQ(copy.boundWdg(), nullptr);
    EXPECT_TRUE(copy.showSplayAngles);
    EXPECT_EQ(copy.wdgFactory.creators.size(), d.wdgFactory.creators.size());
    copy.wdgFactory.creators.erase("Q4NMStack");
    EXPECT_EQ(d.wdgFactory.creators.count("Q4NMStack"), 1u);
    copy.wdgFactory.creators["Q4NMStack"] = d.wdgFactory.creators["Q4NMStack"];
    copy.setBoSpeakerGroup(group);
    EXPECT_NE(copy.boundWdg(), d.boundWdg());
    EXPECT_EQ(typeid(*copy.boundWdg()), typeid(Q4NMStackPrnWdg));
}

} // namespace
