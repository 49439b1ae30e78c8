#include "RiggingFixture.h"

#include <modelcore/RethrowableE.h>

#include <climits>

namespace entry_test {
namespace {

using RiggingSettings = RiggingTest;

const std::string onlyNC = "Invalid value. Only 'n' or 'c' are accepted.";
const std::string onlyNCL = "Invalid value. Only 'n', 'c', or 'l' are accepted.";
const std::string onlyRF = "Invalid value. Only 'r' or 'f' are accepted.";
const std::string onlyOneTwo = "Invalid value. Only 1 or 2 are accepted.";
const std::string negativeForce = "Invalid value. The horizontal force can not be negative.";

// The refusal text of a call, empty when it went through.
std::string refusalOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RethrowableE& e) {
        return e.what();
    }
    return "";
}

// Every presenter with setGridType: the codes of its row are taken, any other (upper case
// included) is refused with the row's text before anything changes.
TEST_F(RiggingSettings, GridTypeTakesExactlyTheCodesOfItsType)
{
    forEachRiggingPresenter([&]<class P>() {
        if constexpr (requires(P p) { p.setGridType('n'); }) {
            P& p = presenter<P>();
            auto& group = add<P>();
            const std::string accepted = P::typeValues.gridTypes;
            const std::string text = accepted == "ncl" ? onlyNCL : onlyNC;
            for (const char code : {'n', 'c', 'l', 'N', 'C', 'x', '\0'}) {
                const char before = group.getGridType();
                const std::string refusal = refusalOf([&] { p.setGridType(code); });
                // The low-cost frame's own test is below.
                const bool overFrame = code == 'l' && P::typeValues.lowCostFrame != LowCostFrameTest::none &&
                    group.cabinetsSize() > 12;
                if (code != '\0' && accepted.find(code) != std::string::npos && !overFrame) {
                    EXPECT_EQ(refusal, "") << P::classType << " '" << code << "'";
                    EXPECT_EQ(group.getGridType(), code) << P::classType;
                } else if (!overFrame) {
                    EXPECT_EQ(refusal, text) << P::classType << " '" << code << "'";
                    EXPECT_EQ(group.getGridType(), before) << P::classType;
                }
            }
        }
    });
}

// Every presenter takes 'r' and 'f' only: the project file keeps no other grid position, also for
// the types without a grid-type choice.
TEST_F(RiggingSettings, GridPositionIsRearOrFrontOnly)
{
    forEachRiggingPresenter([&]<class P>() {
        P& p = presenter<P>();
        auto& group = add<P>();
        EXPECT_EQ(refusalOf([&] { p.setGridPosition('r'); }), "") << P::classType;
        EXPECT_EQ(group.getGridPosition(), 'r') << P::classType;
        for (const char code : {'x', 'R', 'F', ' '}) {
            EXPECT_EQ(refusalOf([&] { p.setGridPosition(code); }), onlyRF) << P::classType;
            EXPECT_EQ(group.getGridPosition(), 'r') << P::classType;
        }
        EXPECT_EQ(refusalOf([&] { p.setGridPosition('f'); }), "") << P::classType;
        EXPECT_EQ(group.getGridPosition(), 'f') << P::classType;
    });
}

TEST_F(RiggingSettings, LiftingBarSettingsCheckTheirValues)
{
    forEachRiggingPresenter([&]<class P>() {
        if constexpr (requires(P p) { p.setUsingLiftingBar(true); }) {
            P& p = presenter<P>();
            auto& group = add<P>();
            p.setUsingLiftingBar(true);
            EXPECT_TRUE(group.getUsingLiftingBar()) << P::classType;
            p.setLiftingBarPosition('f');
            EXPECT_EQ(group.getLiftingBarPosition(), 'f') << P::classType;
            EXPECT_EQ(refusalOf([&] { p.setLiftingBarPosition('l'); }), onlyRF) << P::classType;
            for (const int count : {0, 3, -1}) {
                EXPECT_EQ(refusalOf([&] { p.setLiftingBarPickPointsNo(count); }), onlyOneTwo) << P::classType;
                EXPECT_EQ(group.getLiftingBarPickPointsNo(), 1) << P::classType;
            }
            p.setLiftingBarPickPointsNo(2);
            EXPECT_EQ(group.getLiftingBarPickPointsNo(), 2) << P::classType;
            p.setUsingLiftingBar(false);
            EXPECT_FALSE(group.getUsingLiftingBar()) << P::classType;
        }
    });
}

// A value the model already holds calls nothing: no refresh at all.
TEST_F(RiggingSettings, AnUnchangedValueDoesNothing)
{
    Q4NCArrayRiggingInfoEntryView& p = presenter<Q4NCArrayRiggingInfoEntryView>();
    auto& array = add<Q4NCArrayRiggingInfoEntryView>();
    const std::vector<std::pair<const char*, std::function<void()>>> unchanged{
        {"grid type", [&] { p.setGridType(array.getGridType()); }},
        {"grid position", [&] { p.setGridPosition(array.getGridPosition()); }},
        {"lifting bar", [&] { p.setUsingLiftingBar(array.getUsingLiftingBar()); }},
        {"bar position", [&] { p.setLiftingBarPosition(array.getLiftingBarPosition()); }},
        {"pick points", [&] { p.setLiftingBarPickPointsNo(array.getLiftingBarPickPointsNo()); }},
    };
    for (const auto& [what, call] : unchanged) {
        recorder.clear();
        call();
        EXPECT_TRUE(recorder.names.empty()) << what;
    }
    p.setGridType('c');
    EXPECT_GE(recorder.count("riggingInfoCallBacks.updateFrameSlot1"), 2);
    EXPECT_GE(recorder.count("riggingInfoCallBacks.riggingInfoDrawingSlot"), 2);
}

const std::string lowCostText =
    "An array using the low cost frame can support up to 12 cabinets. You must reduce the number of cabinets "
    "before you can use this frame.";

// The low-cost frame carries 12 cabinets: 13 get the warning box, the two rigging refreshes and a
// normal return, with the grid type unchanged.
TEST_F(RiggingSettings, LowCostFrameRefusesMoreThanTwelveCabinets)
{
    Q4NMArrayRiggingInfoEntryView& p = presenter<Q4NMArrayRiggingInfoEntryView>();
    auto& array = add<Q4NMArrayRiggingInfoEntryView>();
    array.setCabinetsNo(13);
    ASSERT_EQ(array.cabinetsSize(), 13);
    recorder.clear();
    p.setGridType('l');
    EXPECT_EQ(array.getGridType(), 'n');
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, lowCostText);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    EXPECT_EQ(recorder.names,
              (std::vector<std::string>{"riggingInfoCallBacks.updateFrameSlot1", "riggingInfoCallBacks.updateFrameSlot2", "riggingInfoCallBacks.riggingInfoDrawingSlot"}));

    array.setCabinetsNo(12);
    p.setGridType('l');
    EXPECT_EQ(array.getGridType(), 'l');
    EXPECT_EQ(boxes.size(), 1u);

    // Already on the frame with 13: the unchanged value comes first, so nothing is shown.
    array.gridType = 'l';
    array.setCabinetsNo(13);
    p.setGridType('l');
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(RiggingSettings, MixedArrayCountsBothRunsAndTestsBeforeTheUnchangedValue)
{
    Q4NMDMixedArrayRiggingInfoEntryView& p = presenter<Q4NMDMixedArrayRiggingInfoEntryView>();
    auto& array = add<Q4NMDMixedArrayRiggingInfoEntryView>();
    array.setCabinetsNo(11);
    array.setDownCabinetsNo(2);
    ASSERT_EQ(array.cabinetsSize(), 13);
    p.setGridType('l');
    EXPECT_EQ(array.getGridType(), 'n');
    EXPECT_EQ(boxes.size(), 1u);
    array.gridType = 'l';
    p.setGridType('l');
    EXPECT_EQ(boxes.size(), 2u);
    array.setDownCabinetsNo(1);
    array.gridType = 'n';
    p.setGridType('l');
    EXPECT_EQ(array.getGridType(), 'l');
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(RiggingSettings, Q4NMDArrayTakesTheFrameWithoutACabinetTest)
{
    auto& array = add<Q4NMDArrayRiggingInfoEntryView>();
    array.setCabinetsNo(16);
    presenter<Q4NMDArrayRiggingInfoEntryView>().setGridType('l');
    EXPECT_EQ(array.getGridType(), 'l');
    EXPECT_TRUE(boxes.empty());
}

// 100 + 50 × index newtons, recalculated on every call; a negative force (index below -2) or one
// that does not fit an int is refused before anything changes.
TEST_F(RiggingSettings, HorizontalForceFollowsTheIndex)
{
    forEachRiggingPresenter([&]<class P>() {
        if constexpr (requires(P p) { p.setHorizontalForceIndex(0); }) {
            P& p = presenter<P>();
            auto& stack = add<P>();
            EXPECT_EQ(stack.getHorizontalForce(), 100) << P::classType;
            const std::vector<std::pair<int, int>> forces{{0, 100}, {1, 150}, {4, 300}, {-2, 0}, {-1, 50}};
            for (const auto& [index, newtons] : forces) {
                EXPECT_EQ(refusalOf([&] { p.setHorizontalForceIndex(index); }), "") << P::classType;
                EXPECT_EQ(stack.getHorizontalForce(), newtons) << P::classType << " " << index;
            }
            for (const int index : {-3, -1000, INT_MIN, (INT_MAX - 100) / 50 + 1, INT_MAX}) {
                EXPECT_EQ(refusalOf([&] { p.setHorizontalForceIndex(index); }), negativeForce) << index;
                EXPECT_EQ(stack.getHorizontalForce(), 50) << P::classType;
            }
            const int largest = (INT_MAX - 100) / 50;
            p.setHorizontalForceIndex(largest);
            EXPECT_EQ(stack.getHorizontalForce(), 100 + 50 * largest);
            recorder.clear();
            p.setHorizontalForceIndex(2);
            p.setHorizontalForceIndex(2);
            EXPECT_EQ(recorder.count("riggingInfoCallBacks.riggingInfoDrawingSlot"), 2) << P::classType;
        }
    });
}

TEST_F(RiggingSettings, HorizontalForceNeedsAStackOfTheClass)
{
    Q4NCStackRiggingInfoEntryView& q4nc = presenter<Q4NCStackRiggingInfoEntryView>();
    EXPECT_EQ(refusalOf([&] { q4nc.setHorizontalForceIndex(1); }), "No speaker array is selected.");
    EXPECT_EQ(refusalOf([&] { presenter<Q4NStackRiggingInfoEntryView>().setHorizontalForceIndex(1); }),
              "No speaker Stack is selected.");

    // A read-out leaves the Q4NC stack in selectedArray; once another stack is selected the
    // setter's own lookup refuses it and neither stack changes.
    auto& first = add<Q4NCStackRiggingInfoEntryView>();
    int index = -1;
    char type = '?', position = '?';
    std::string s;
    std::vector<std::string> labels;
    int level = 0;
    q4nc.getRiggingInfo3D(index, type, position, s, s, s, s, s, s, s, s, s, s, labels, level, s, s, s);
    EXPECT_EQ(q4nc.selectedArray, &first);
    auto& other = add<Q4NMStackRiggingInfoEntryView>();
    EXPECT_EQ(refusalOf([&] { q4nc.setHorizontalForceIndex(3); }), "The wrong type of speaker array is selected.");
    EXPECT_EQ(q4nc.selectedArray, nullptr);
    EXPECT_EQ(first.getHorizontalForce(), 100);
    EXPECT_EQ(other.getHorizontalForce(), 100);
}

} // namespace
} // namespace entry_test
