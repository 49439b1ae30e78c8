#include "support/PanelCalls.h"
#include "support/SpeakerEntryFixture.h"

#include <modelcore/FlownSpeakerArray.h>
#include <modelcore/GroundStack.h>
#include <modelcore/LiftingBarFlownArray.h>
#include <modelcore/MixedGroupRuns.h>
#include <modelcore/OneRackPatchConf.h>

#include <functional>
#include <string>
#include <vector>

namespace entry_test {
namespace {

const std::string listSel = "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1";

const std::string A1 = "Atempting to set an invalid number of cabinets in a speaker array.";
const std::string A2 = "Attempting to set an invalid number of cabinets in a speaker array.";
const std::string A3 = "Atempting to set an invalid number of cabinets in a speaker Stack.";
const std::string A4 = "Atempting to set an invalid number of Q4NCDs in this speaker array.";
const std::string LOW =
    "Too many cabinets! | An array using the low cost Q4NM frame can only support up to 12 cabinets.";
const std::string noArray = "Atempting to set proprieties of a speaker array while no speaker array is selected. | "
                            "No speaker array is selected.";

constexpr int keep = -1;

std::string pair(const std::string& detail, const std::string& message) { return detail + " | " + message; }

// The main run, and the other run of a mixed group.
int mainRun(SpeakerGroup* g)
{
    if (auto* runs = dynamic_cast<MixedCabinetRuns*>(g))
        return runs->mainRunCabinets();
    return g->getCabinetsNo();
}
int downRun(SpeakerGroup* g)
{
    auto* runs = dynamic_cast<MixedCabinetRuns*>(g);
    return runs != nullptr ? runs->downRunCabinets() : 0;
}
void setMain(SpeakerGroup* g, int n)
{
    if (auto* s = dynamic_cast<GroundStack*>(g))
        s->setCabinetsNo(n);
    else
        dynamic_cast<FlownSpeakerArray*>(g)->setCabinetsNo(n);
}
void setDown(SpeakerGroup* g, int n) { dynamic_cast<MixedGroupRuns*>(g)->setDownCabinetsNo(n); }
void lowCostFrame(SpeakerGroup* g) { dynamic_cast<LiftingBarFlownArray*>(g)->setGridType('l'); }

enum class Entry { cabinets, down, ncd };

struct CountCase {
    std::string name;
    std::string modelClass;
    // The group's state before the entry; its configuration shared with a second group when paired.
    std::function<void(SpeakerGroup*)> before;
    bool paired;
    Entry entry;
    std::string text;
    // "" when accepted; else "detail | message".
    std::string refusal;
    bool callback;
    // The runs afterwards (a refused entry keeps them).
    int main;
    int down;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountCaseTest : public SpeakerEntryTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountCaseTest, EntryIsCheckedInTheTypesOrder)
{
    const CountCase& c = GetParam();
    const PanelCalls& calls = panelOf(c.modelClass);
    SpeakerGroup* group = addGroup(c.modelClass);
    ASSERT_NE(group, nullptr);
    if (c.before)
        c.before(group);
    if (c.paired) {
        calls.duplicate(presenterOf(c.modelClass), false, false, false, true);
        auto* one = dynamic_cast<OneRackPatchConf*>(group->patchConf);
        ASSERT_TRUE(one != nullptr && one->secondSpeakerGroup != nullptr);
        speakers().select(speakers().getIndexOf(group));
    }
    const int mainBefore = mainRun(group), downBefore = downRun(group);
    host.clear();
    const auto call = [&] {
        SpeakerEntryViewBase* view = presenterOf(c.modelClass);
        switch (c.entry) {
        case Entry::cabinets: calls.setNoCab(view, c.text); break;
        case Entry::down: calls.setNoDownCab(view, c.text); break;
        case Entry::ncd: calls.setNoNCD(view, c.text); break;
        }
    };
    if (c.refusal.empty()) {
        EXPECT_NO_THROW(call());
    } else {
        EXPECT_EQ(refusal<UserInputE>(call), c.refusal);
        EXPECT_EQ(host.count(listSel), c.callback ? 1 : 0);
    }
    EXPECT_EQ(mainRun(group), c.main == keep ? mainBefore : c.main);
    EXPECT_EQ(downRun(group), c.down == keep ? downBefore : c.down);
}

std::vector<CountCase> countCases()
{
    const auto down = [](int n) { return [n](SpeakerGroup* g) { setDown(g, n); }; };
    return {
        {"Q4ncZero", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "0",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4ncSeventeen", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "17",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4ncSixteen", "Q4NCSpeakerArray", nullptr, false, Entry::cabinets, "16", "", false, 16, 0},
        {"Q4nmLowCostFrame13", "Q4NMSpeakerArray", lowCostFrame, false, Entry::cabinets, "13", LOW, true, 12, 0},
        {"Q4nmLowCostFrame12", "Q4NMSpeakerArray", lowCostFrame, false, Entry::cabinets, "12", "", false, 12, 0},
        {"Q4nmOwnGrid13", "Q4NMSpeakerArray", nullptr, false, Entry::cabinets, "13", "", false, 13, 0},
        {"Q4nmOwnGrid17", "Q4NMSpeakerArray", nullptr, false, Entry::cabinets, "17",
         pair(A1, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 16"), true, keep, keep},
        {"Q4nmPaired5", "Q4NMSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::cabinets, "5",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 4"), true, keep, keep},
        {"Q4nmPaired4", "Q4NMSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::cabinets, "4", "",
         false, 4, 0},
        {"Q4nmdMixedTotal", "Q4NMDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         pair(A2, "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16."), true, keep, keep},
        {"Q4nmdMixedRangeUnpaired", "Q4NMDMixedSpeakerArray", nullptr, false, Entry::cabinets, "16",
         pair(A2, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15"), true, keep, keep},
        {"Q4nmdMixedRangePaired", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true,
         Entry::cabinets, "16",
         pair(A1, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 15"), true, keep, keep},
        {"Q4nmdMixedLowCost12", "Q4NMDMixedSpeakerArray", lowCostFrame, false, Entry::cabinets, "12", LOW, true, 12, 1},
        {"Q4nmdMixedLowCost11", "Q4NMDMixedSpeakerArray", lowCostFrame, false, Entry::cabinets, "11", "", false, 11, 1},
        // The frame carries the down cabinets too: 11 + 2 would be 13 on a frame rated for 12.
        {"Q4nmdMixedDownOnLowCost", "Q4NMDMixedSpeakerArray",
         [](SpeakerGroup* g) {
             lowCostFrame(g);
             setMain(g, 11);
         },
         false, Entry::down, "2", LOW, true, 11, 1},
        {"Q4nmdMixedDownOnLowCostWithin", "Q4NMDMixedSpeakerArray",
         [](SpeakerGroup* g) {
             lowCostFrame(g);
             setMain(g, 10);
         },
         false, Entry::down, "2", "", false, 10, 2},
        {"Q4nmdMixedDownUnpaired", "Q4NMDMixedSpeakerArray", nullptr, false, Entry::down, "3",
         pair(A2, "Invalid number of cabinets. The number of down fill cabinets must be either 1 or 2"), true, keep, keep},
        {"Q4nmdMixedDownPaired", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::down,
         "3", pair(A2, "Invalid number of cabinets. The number of cabinets must be either 1 or 2"), true, keep, keep},
        {"Q4nmdMixedDownTotal", "Q4NMDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::down,
         "2", pair(A2, "Invalid number of cabinets. The total number of cabinets in this array cannot exceed 16."), true,
         15, 1},
        {"Q4ndMixedTotalWithoutCallback", "Q4NDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         "The total size of an array cannot exceed 16 cabinets. | Total number of cabinets cannot exceed 16", false, keep, keep},
        {"Q4nbdMixedDownTotal", "Q4NBDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::down,
         "2", "The total size of this array cannot exceed 16 cabinets. | Total number of cabinets cannot exceed 16.",
         false, 15, 1},
        // The total comes before the range here: 0 passes it and the range refuses.
        {"Q4ndMixedDownRange", "Q4NDMixedSpeakerArray", nullptr, false, Entry::down, "0",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 2."), true, keep, keep},
        {"Q4ncdMixedTotal", "Q4NCDMixedSpeakerArray", down(2), false, Entry::cabinets, "15",
         "Too many cabinets. | This array can hold no more than 16 cabinets in total.", false, keep, keep},
        {"Q4ncdMixedNcd3", "Q4NCDMixedSpeakerArray", down(2), false, Entry::ncd, "3",
         pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be either 1 or 2."), true, keep, keep},
        {"Q4ncdMixedNcdTotal", "Q4NCDMixedSpeakerArray", [](SpeakerGroup* g) { setMain(g, 15); }, false, Entry::ncd,
         "2", "Too many cabinets. | This array can hold no more than 16 cabinets in total.", false, keep, keep},
        {"Q4ncdMixedStackNcd2", "Q4NCDMixedStack", nullptr, false, Entry::ncd, "2",
         pair(A4, "Invalid number of Q4NCDs. The number of Q4NCDs must be 1."), true, keep, keep},
        {"Q4ncdMixedStackTotal", "Q4NCDMixedStack", nullptr, false, Entry::cabinets, "6",
         pair(A1, "Invalid number of cabinets. The number of Q4NCs must be an integer between 1 and 5."), true, keep, keep},
        {"Q4nmdStackRange", "Q4NMDStack", nullptr, false, Entry::cabinets, "4",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3."), true, keep, keep},
        {"Q4nmdStackNoInteger", "Q4NMDStack", nullptr, false, Entry::cabinets, "abc",
         pair(A2, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 3."), false, keep, keep},
        {"Q4nmdMixedStackRange", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 4); }, false, Entry::cabinets, "6",
         pair(A2, "Invalid number of cabinets. The number of cabints must be an integer between 1 and 5"), true, keep, keep},
        {"Q4nmdMixedStackPairedDown2", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 3); }, true, Entry::down,
         "2", pair(A2, "Invalid number of cabinets. The number of cabinets must be 1."), true, keep, keep},
        // Kept as it is: the presenter lets 2 pass, which the stack ignores (it takes one down cabinet).
        {"Q4nmdMixedStackUnpairedDown2", "Q4NMDMixedStack", [](SpeakerGroup* g) { setMain(g, 4); }, false, Entry::down,
         "2", "", false, 4, 1},
        {"Q4nStackSeven", "Q4NStack", nullptr, false, Entry::cabinets, "7",
         pair(A3, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6."), true, keep, keep},
        {"Q4ncStackSeven", "Q4NCStack", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The nuber of cabints must be an integer between 1 and 6"), true, keep, keep},
        {"Q4nmStackSeven", "Q4NMStack", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6."), true, keep, keep},
        {"Q4ndFive", "Q4NDSpeakerArray", nullptr, false, Entry::cabinets, "5",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 4"), true, keep, keep},
        {"Q4nmdSeven", "Q4NMDSpeakerArray", nullptr, false, Entry::cabinets, "7",
         pair(A1, "Invalid number of cabinets. The number of cabinets must be an integer between 1 and 6"), true, keep, keep},
    };
}

INSTANTIATE_TEST_SUITE_P(Counts, CountCaseTest, ::testing::ValuesIn(countCases()),
                         [](const ::testing::TestParamInfo<CountCase>& i) { return i.param.name; });

} // namespace
} // namespace entry_test
