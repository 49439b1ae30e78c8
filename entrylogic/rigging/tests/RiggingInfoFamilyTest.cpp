#include "RiggingFixture.h"

#include <entrylogic/RiggingInfoEntryViews.h>

#include <modelcore/RethrowableE.h>

#include <basetools/RecoverableException.h>

#include <set>
#include <stdexcept>

namespace entry_test {
namespace {

const char* const noArray = "No speaker array is selected.";
const char* const wrongArray = "The wrong type of speaker array is selected.";
const char* const noStack = "No speaker Stack is selected.";
const char* const wrongStack = "The wrong type of speaker Stack is selected.";

using RiggingDispatch = RiggingTest;

// One presenter of every model class the speaker collection can make, filed under that class's name,
// the same object on every lookup; a name no class serves gives null.
TEST_F(RiggingDispatch, KeepsOnePresenterUnderEveryGroupClassName)
{
    std::set<std::string> groupClasses;
    for (const auto& [name, creator] : venue->speakers->factory.creators)
        groupClasses.insert(name);
    std::set<std::string> filed;
    for (const auto& [name, view] : msv().riggingInfoEntryViews.views) {
        filed.insert(name);
        EXPECT_NE(view, nullptr) << name;
    }
    EXPECT_EQ(filed, groupClasses);
    EXPECT_EQ(filed.size(), 19u);

    std::set<std::string> targets;
    forEachRiggingPresenter([&]<class P>() {
        targets.insert(P::viewTarget);
        EXPECT_EQ(P::getViewTarget(), P::typeValues.viewTarget);
        EXPECT_EQ(P::getCreateType(), P::classType);
        RiggingInfoEntryViewBase* first = nullptr;
        RiggingInfoEntryViewBase* second = nullptr;
        msv().riggingInfoEntryViews.getSpecializedView(P::viewTarget, first);
        msv().riggingInfoEntryViews.getSpecializedView(P::viewTarget, second);
        EXPECT_NE(dynamic_cast<P*>(first), nullptr) << P::classType;
        EXPECT_EQ(first, second);
        EXPECT_EQ(presenter<P>().selectedArray, nullptr);
    });
    EXPECT_EQ(targets.size(), 19u);

    for (const std::string name : {"", "Q4NCArrayRiggingInfoEntryView", "q4ncstack", "Venue"}) {
        RiggingInfoEntryViewBase* view = &presenter<Q4NCStackRiggingInfoEntryView>();
        msv().riggingInfoEntryViews.getSpecializedView(name, view);
        EXPECT_EQ(view, nullptr) << name;
    }
}

TEST_F(RiggingDispatch, FilesTheClassesInTheFactoryOrder)
{
    const std::vector<std::string> expected{
        "Q4NSpeakerArray", "Q4NCSpeakerArray", "Q4NMSpeakerArray", "Q4NDSpeakerArray", "Q4NMDSpeakerArray",
        "Q4NMDMixedSpeakerArray", "Q4NDMixedSpeakerArray", "Q4NCDSpeakerArray", "Q4NCDMixedSpeakerArray",
        "Q4NStack", "Q4NMStack", "Q4NCStack", "Q4NMDStack", "Q4NMDMixedStack", "Q4NBSpeakerArray",
        "Q4NBDMixedSpeakerArray", "Q4NCDStack", "Q4NCDMixedStack", "Q4NBStack"};
    std::vector<std::string> listed;
    for (const RiggingInfoRegistration& r : riggingInfoRegistrations()) {
        listed.push_back(r.className);
        RiggingInfoEntryViewBase* made = r.creator();
        ASSERT_NE(made, nullptr);
        delete made;
    }
    EXPECT_EQ(listed, expected);
}

using RiggingGuard = RiggingTest;

template <class P>
bool stackWording()
{
    return P::typeValues.wording == GuardWording::stack;
}

// Without a selected group every guard refuses with its texts; a setter passes the refusal on as
// RethrowableE with the user text, and selectedArray keeps its value.
TEST_F(RiggingGuard, RefusesWithoutASelectedGroup)
{
    forEachRiggingPresenter([&]<class P>() {
        P& p = presenter<P>();
        const std::string text = stackWording<P>() ? noStack : noArray;
        try {
            p.checkFindSelected();
            ADD_FAILURE() << P::classType;
        } catch (const UserInputE& e) {
            EXPECT_EQ(e.what(), text);
            EXPECT_EQ(std::string(e.whatDetailed()),
                      stackWording<P>()
                          ? "Atempting to set proprieties of a speaker Stack while no speaker Stack is selected."
                          : "Atempting to set proprieties of a speaker array while no speaker array is selected.");
        }
        try {
            p.setGridPosition('f');
            ADD_FAILURE() << P::classType;
        } catch (const RethrowableE& e) {
            EXPECT_EQ(e.what(), text) << P::classType;
        }
        EXPECT_THROW(p.writeSettingsAndShowDetailedWin(), UserInputE);
        EXPECT_THROW(p.viewDetailes(), RethrowableE);
    });
    EXPECT_TRUE(recorder.names.empty());
}

// With a group of another class selected the guard refuses with the wrong-type texts and leaves
// selectedArray null; the group is not touched.
TEST_F(RiggingGuard, RefusesAGroupOfAnotherClass)
{
    auto& q4nm = add<Q4NMArrayRiggingInfoEntryView>();
    const char type = q4nm.getGridType();
    forEachRiggingPresenter([&]<class P>() {
        if (std::string(P::viewTarget) == "Q4NMSpeakerArray")
            return;
        P& p = presenter<P>();
        const std::string text = stackWording<P>() ? wrongStack : wrongArray;
        try {
            p.checkFindSelected();
            ADD_FAILURE() << P::classType;
        } catch (const UserInputE& e) {
            EXPECT_EQ(e.what(), text);
        }
        EXPECT_EQ(p.selectedArray, nullptr);
        if constexpr (requires { p.setGridType('c'); }) {
            try {
                p.setGridType('c');
                ADD_FAILURE() << P::classType;
            } catch (const RethrowableE& e) {
                EXPECT_EQ(e.what(), text);
            }
        }
    });
    EXPECT_EQ(q4nm.getGridType(), type);
    EXPECT_TRUE(recorder.names.empty());
    // The guard of the class itself finds it.
    EXPECT_EQ(presenter<Q4NMArrayRiggingInfoEntryView>().checkFindSelectedQ4NM(), &q4nm);
    EXPECT_EQ(presenter<Q4NMArrayRiggingInfoEntryView>().selectedArray, &q4nm);
}

// The guards carry the type code in their names, each casting to its own class.
TEST_F(RiggingGuard, EachGuardFindsItsOwnClass)
{
    auto& stack = add<Q4NCStackRiggingInfoEntryView>();
    EXPECT_EQ(presenter<Q4NCStackRiggingInfoEntryView>().checkFindSelectedQ4NC(), &stack);
    EXPECT_THROW(presenter<Q4NCArrayRiggingInfoEntryView>().checkFindSelectedQ4NC(), UserInputE);
    auto& array = add<Q4NCArrayRiggingInfoEntryView>();
    EXPECT_EQ(presenter<Q4NCArrayRiggingInfoEntryView>().checkFindSelectedQ4NC(), &array);
    EXPECT_THROW(presenter<Q4NCStackRiggingInfoEntryView>().checkFindSelectedQ4NC(), UserInputE);
}

// The operations a type does not have do not exist on its class.
template <class P>
constexpr bool hasGridType = requires(P p) { p.setGridType('n'); };
template <class P>
constexpr bool hasLiftingBar = requires(P p) {
    p.setUsingLiftingBar(true);
    p.setLiftingBarPosition('r');
    p.setLiftingBarPickPointsNo(1);
};
template <class P>
constexpr bool hasForce = requires(P p) { p.setHorizontalForceIndex(0); };

static_assert(hasGridType<Q4NCArrayRiggingInfoEntryView> && hasLiftingBar<Q4NCArrayRiggingInfoEntryView>);
static_assert(!hasGridType<Q4NArrayRiggingInfoEntryView> && !hasLiftingBar<Q4NArrayRiggingInfoEntryView>);
static_assert(!hasGridType<Q4NBDMixedArrayRiggingInfoEntryView> && !hasForce<Q4NBDMixedArrayRiggingInfoEntryView>);
static_assert(hasGridType<Q4NCDMixedArrayRiggingInfoEntryView> && hasLiftingBar<Q4NCDMixedArrayRiggingInfoEntryView>);
static_assert(hasForce<Q4NStackRiggingInfoEntryView> && !hasGridType<Q4NStackRiggingInfoEntryView>);
static_assert(hasGridType<Q4NMStackRiggingInfoEntryView> && !hasLiftingBar<Q4NMStackRiggingInfoEntryView>);
static_assert(hasLiftingBar<Q4NCStackRiggingInfoEntryView> && hasForce<Q4NCStackRiggingInfoEntryView>);
static_assert(!hasLiftingBar<Q4NCDStackRiggingInfoEntryView> && !hasForce<Q4NCArrayRiggingInfoEntryView>);

struct ReplaceCase {
    std::string text;
    std::string placeholder;
    std::string value;
    std::string expected;
};

TEST(RiggingAdvString, ReplacesTheFirstOccurrenceCutToThePlaceholder)
{
    const std::vector<ReplaceCase> cases{
        {"a%%CabNo%%b%%CabNo%%", "%%CabNo%%", "12", "a12b%%CabNo%%"},
        {"[%%VenueName%%]", "%%VenueName%%", "A venue of twenty ch", "[A venue of tw]"},
        {"x%%MinTrim%%y", "%%MinTrim%%", "", "xy"},
        // A value that holds the placeholder is found first by the next search.
        {"%%CabNo%%", "%%CabNo%%", "%%CabNo%%", "%%CabNo%%"},
    };
    for (const ReplaceCase& c : cases) {
        RiggingAdvString s = c.text.c_str();
        s.replaceFirst(c.placeholder, c.value);
        EXPECT_EQ(s, c.expected) << c.text;
    }
    RiggingAdvString twice = "%%CabNo%%%%CabNo%%";
    twice.replaceFirst("%%CabNo%%", "1");
    twice.replaceFirst("%%CabNo%%", "2");
    EXPECT_EQ(twice, "12");
    RiggingAdvString kept = "no placeholder";
    EXPECT_THROW(kept.replaceFirst("%%CabNo%%", "1"), std::out_of_range);
    EXPECT_EQ(kept, "no placeholder");
    Q4NCArrayRiggingInfoEntryView::AdvString nested = "%%CabNo%%";
    nested.replaceFirst("%%CabNo%%", "7");
    EXPECT_EQ(nested, "7");
}

} // namespace
} // namespace entry_test
