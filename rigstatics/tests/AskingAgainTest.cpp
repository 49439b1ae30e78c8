// The calculator keeps what it worked out on a chain until the chain is set, hung or turned again:
// every getter asked again, in any order, must answer as the first asking did, and a new chain must
// never be answered from the old one.

#include "ChainRun.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rigtest;

namespace {

// One chain of each shape the model sends: bar, grid and cabinets; grid and cabinets; unsafe.
struct Shape {
    const char* name;
    std::vector<Entry> entries;
    double tilt;
};

std::vector<Shape> shapes()
{
    std::vector<Shape> s;
    std::vector<Entry> bar{{eQ4NCLIFTBARF1P, 0}};
    for (const Entry& e : gridAndCabinets(eQ4NCGRIDR, eQ4NC, 24, 1.5))
        bar.push_back(e);
    s.push_back({"LiftingBarAndTwentyFourCabinets", bar, -3.25});
    s.push_back({"FrontGridAndTwelveCabinets", gridAndCabinets(eQ4NCGRIDF, eQ4NC, 12, 2.0), 4.0});
    s.push_back({"HeavyUnsafeChain", gridAndCabinets(eQ4NGRIDF, eQ4N, 20, 0.5), -10.0});
    return s;
}

// A kept answer that outlived its chain, or a getter whose asking changes a later answer, would
// report a rigging the user did not build.
TEST(AskingAgain, EveryGetterAnswersAsTheFirstAskingDid)
{
    for (const Shape& shape : shapes()) {
        const int count = static_cast<int>(shape.entries.size());
        calculate(shape.entries, shape.tilt);
        const Answers first = ask(count);
        // The weakest joints read first are those the calculation judged before the chain was
        // tilted; once the level has been asked for, those of the tilted chain.
        Answers again = ask(count);
        EXPECT_EQ(again.weak.front, first.weakAfter.front) << shape.name;
        EXPECT_EQ(again.weak.rear, first.weakAfter.rear) << shape.name;
        again.weak = first.weak;
        EXPECT_TRUE(again == first) << shape.name;
        // Once more from the start: the same chain set again gives the same answers.
        calculate(shape.entries, shape.tilt);
        EXPECT_TRUE(ask(count) == first) << shape.name;
    }
}

TEST(AskingAgain, ANewChainIsNeverAnsweredFromTheLastOne)
{
    const std::vector<Shape> all = shapes();
    std::vector<Answers> alone;
    for (const Shape& shape : all) {
        calculate(shape.entries, shape.tilt);
        alone.push_back(ask(static_cast<int>(shape.entries.size())));
    }
    // Each chain right after another one, without asking anything in between, and after asking.
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Shape& before = all[(k + 1) % all.size()];
        calculate(before.entries, before.tilt);
        ask(static_cast<int>(before.entries.size()));
        calculate(all[k].entries, all[k].tilt);
        EXPECT_TRUE(ask(static_cast<int>(all[k].entries.size())) == alone[k]) << all[k].name;
        calculate(before.entries, before.tilt);
        calculate(all[k].entries, all[k].tilt);
        EXPECT_TRUE(ask(static_cast<int>(all[k].entries.size())) == alone[k]) << all[k].name;
    }
}

} // namespace

namespace {

// A chain set again as it was is calculated to the same answers it had, but a second calculation
// without setting it again works on the chain as the first left it (hung and tilted once more),
// as it always did: what is kept must not stand in for that.
TEST(AskingAgain, CalculatingAgainWithoutSettingWorksOnTheHungChain)
{
    const std::vector<Entry> entries = gridAndCabinets(eQ4NCGRIDF, eQ4NC, 10, 2.5);
    const TArraySpec chain = describe(entries);
    const auto count = static_cast<std::int32_t>(entries.size());
    auto once = [&] {
        T2DPoint cog{};
        mechCOG(&cog);
        return cog;
    };
    mechInit();
    mechSetArrayElems(&chain, count, -6.5, asFLY);
    mechCalculate();
    const T2DPoint first = once();
    mechCalculate();
    const T2DPoint second = once();
    EXPECT_NE(first.x, second.x) << "the second calculation tilts the chain once more";
    for (int round = 0; round < 3; ++round) {
        mechSetArrayElems(&chain, count, -6.5, asFLY);
        mechCalculate();
        EXPECT_EQ(once().x, first.x);
        EXPECT_EQ(once().y, first.y);
        mechCalculate();
        EXPECT_EQ(once().x, second.x);
        EXPECT_EQ(once().y, second.y);
    }
}

} // namespace
