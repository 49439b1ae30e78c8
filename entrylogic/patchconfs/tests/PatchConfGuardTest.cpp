/*
 * Runs each patch configuration presenter through accepted and refused calls and compares texts,
 * signals and model state with a table that holds one row per class. The tests walk
 * patchConfKinds(), add a group of that kind, fetch its presenter and look up its row by class
 * name. The signals gathered in talk are cleared shortly before the calls under test, so that
 * setting up does not count. The module and controller tests begin on a predefined configuration
 * and switch to a user-defined one with choosePatchConf(3), because the two states refuse for
 * different reasons.
 */
#include "PatchConfFixture.h"

#include <modelcore/PatchConf.h>

#include <basetools/RecoverableException.h>

#include <functional>

namespace entry_test {
namespace {

// What each presenter says and accepts, as the system's users have always seen it (typos included).
struct Expected {
    // Key of the row, compared with PatchConfKind::conf by expectedFor.
    const char* conf;
    const char* unknownKind;
    // Expected for any module count once the configuration is user-defined, listed or not.
    const char* userDefinedModules;
    const char* predefinedControllers;
    const char* controllerRange;
    // Picks "Stack" instead of "array" in the guard's texts. Only the Q4NStackPatchConf and
    // Q4NBStackPatchConf rows set it; the other stack classes answer with "array".
    bool stackWords;
    // Picks the spelling of the first word in the detailed text of chooseCurveConf's refusal.
    bool attempting;
    // Letters for curvature choices 1 and 2, in that order.
    char curvatures[2];
    // An exact list, not a range: 5 is refused although 4 and 6 may be listed. It must not be
    // empty, as a test takes its front() as a sample.
    std::vector<int> modules;
    // Both bounds are inclusive, so a row with 1 and 3 takes 2 as well.
    int minControllers;
    int maxControllers;
};

// These texts are compared character by character with what the presenters throw, so a changed
// letter here fails the tests of each class whose row uses it.
const char* const doseKind = "This patch configuration type dose not exist.";
const char* const doesKind = "This patch configuration type does not exist.";
const char* const nuberModules = "The nuber of modules can not be changed for a user defined patch configuration.";
const char* const numberModules = "The number of modules can not be changed for a user defined patch configuration.";
const char* const nuberControllers = "The nuber of controlles can not be changed on a predefined patch configuration. "
                                     "Please save the configuration as user defined configuration first.";
const char* const numberControllers = "The number of controllers can not be changed on a predefined patch "
                                      "configuration. Please save the configuration as user defined configuration first.";
const char* const oneOrTwo = "There can only be 1 or 2 controllers in a patch configuration.";
const char* const oneOrTwoThis = "There can only be 1 or 2 controllers in this patch configuration.";
const char* const twoOrThree = "There can only be 2 or 3 controllers in this patch configuration.";
const char* const oneOrThree = "There can only be 1 or 3 controllers in a patch configuration.";
// Shared by the rows below, which copy it while the table is initialised. Both lists therefore
// have to stand above the table.
const std::vector<int> fourUp = {4, 6, 8, 10, 12, 14, 16};
const std::vector<int> twoUp = {2, 4, 6, 8, 10, 12, 14, 16};

// The values follow the field order of Expected. A class in patchConfKinds() without a row here
// ends its test with the exception from expectedFor.
const std::vector<Expected> expected = {
    {"Q4NCArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, fourUp, 1, 2},
    {"Q4NMArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, twoUp, 1, 2},
    {"Q4NArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'S', 'C'}, fourUp, 1, 2},
    {"Q4NMDArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, {1, 2}, 1, 2},
    {"Q4NDArrayPatchConf", doesKind, numberModules, numberControllers, oneOrTwoThis, false, false, {'S', 'C'}, fourUp, 1,
     2},
    {"Q4NMDMixedArrayPatchConf", doesKind, numberModules, numberControllers, oneOrTwoThis, false, false, {'L', 'H'},
     twoUp, 1, 2},
    {"Q4NDMixedArrayPatchConf", doesKind, numberModules, numberControllers, twoOrThree, false, true, {'S', 'C'}, fourUp,
     2, 3},
    {"Q4NCDArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, fourUp, 1, 2},
    {"Q4NCDMixedArrayPatchConf", doseKind, nuberModules, numberControllers, oneOrThree, false, false, {'L', 'H'}, fourUp,
     1, 3},
    {"Q4NStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, true, false, {'S', 'C'}, fourUp, 1, 2},
    {"Q4NMStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, twoUp, 1, 2},
    {"Q4NCStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, fourUp, 1, 2},
    {"Q4NMDStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, twoUp, 1, 2},
    {"Q4NMDMixedStackPatchConf", doesKind, numberModules, numberControllers, oneOrTwoThis, false, false, {'L', 'H'},
     twoUp, 1, 2},
    {"Q4NBArrayPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'S', 'C'}, fourUp, 1, 2},
    {"Q4NBDMixedArrayPatchConf", doesKind, numberModules, numberControllers, twoOrThree, false, true, {'S', 'C'}, fourUp,
     2, 3},
    {"Q4NCDMixedStackPatchConf", doseKind, nuberModules, numberControllers, oneOrThree, false, false, {'L', 'H'}, fourUp,
     1, 3},
    {"Q4NCDStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, false, false, {'L', 'H'}, fourUp, 1, 2},
    {"Q4NBStackPatchConf", doseKind, nuberModules, nuberControllers, oneOrTwo, true, false, {'S', 'C'}, fourUp, 1, 2},
};

// Compares by content, as conf is a std::string. The returned reference points into the constant
// table and stays valid for the whole run.
const Expected& expectedFor(const std::string& conf)
{
    for (const Expected& e : expected)
        if (conf == e.conf)
            return e;
    // Throwing stops the test at once, where a default row would compare the class with another
    // one's texts.
    throw std::logic_error("no expectation for " + conf);
}

// The operations the host calls with a user's action, each guarded.
std::vector<std::pair<const char*, std::function<void(PatchConfFamilyEntryView&)>>> guardedOperations()
{
    // Most arguments would be refused for their own sake: 5 is in no module list, 7 is above each
    // controller range and "abc" is no number. If an operation looked at its argument before the
    // guard, a different text would come out and the comparison would fail.
    return {
        {"choosePatchConf", [](PatchConfFamilyEntryView& v) { v.choosePatchConf(-1); }},
        {"choosePatchConfModNo", [](PatchConfFamilyEntryView& v) { v.choosePatchConfModNo(5); }},
        {"setControllerNo", [](PatchConfFamilyEntryView& v) { v.setControllerNo(7); }},
        {"setInputLevelChoice", [](PatchConfFamilyEntryView& v) { v.setInputLevelChoice(9); }},
        {"setUserDefinedInputLevel", [](PatchConfFamilyEntryView& v) { v.setUserDefinedInputLevel("abc"); }},
        {"chooseUserdefPatchConf", [](PatchConfFamilyEntryView& v) { v.chooseUserdefPatchConf(0); }},
        {"save", [](PatchConfFamilyEntryView& v) { v.save(); }},
    };
}

// Without a selected group every guarded operation refuses with the guard's own text before it looks
// at its argument, fires nothing and changes nothing; chooseCurveConf passes the guard's refusal as it is.
TEST_F(PatchConfTest, GuardRefusesWithoutASelectedGroup)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        const Expected& e = expectedFor(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // Taken while the group is still selected, to be compared after all the refusals.
        const Conf before = confState();
        unselectGroup();
        // Must follow unselectGroup(), so that signals from adding and unselecting the group are
        // not counted against the guarded calls.
        talk.clearAll();
        const char* message = e.stackWords ? "No speaker Stack is selected." : "No speaker array is selected.";
        for (const auto& [name, call] : guardedOperations())
            EXPECT_EQ(refusalOf([&] { call(view); }), message) << name;
        // Caught here rather than through refusalOf because the detailed text is checked as well
        // as the short one. An exception of another type leaves the test body and fails the test.
        try {
            view.chooseCurveConf(1);
            ADD_FAILURE() << "chooseCurveConf accepted";
        } catch (const UserInputE& refusal) {
            EXPECT_STREQ(refusal.what(), message);
            // For a row with both flags false this gives "Atempting to set proprieties of a patch
            // configuration while no speaker array is selected."
            const std::string detail = std::string(e.attempting ? "Attempting" : "Atempting") +
                " to set proprieties of a patch configuration while no speaker " + (e.stackWords ? "Stack" : "array") +
                " is selected.";
            EXPECT_EQ(refusal.whatDetailed(), detail);
        }
        // Nothing was cleared since the first guarded call, so this one check covers all the calls
        // above.
        EXPECT_EQ(talk.names, std::vector<std::string>{});
        EXPECT_EQ(confState().curvature, before.curvature);
        EXPECT_EQ(confState().predefined, before.predefined);
    }
}

// A presenter asked about another class's configuration refuses with the wrong-type text and
// forgets the configuration it held.
TEST_F(PatchConfTest, WrongTypeLeavesNoConfigurationCached)
{
    const auto& kinds = patchConfKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const PatchConfKind& own = kinds[i];
        // The next kind in the list serves as the wrong type; the remainder pairs the last kind
        // with the first.
        const PatchConfKind& other = kinds[(i + 1) % kinds.size()];
        SCOPED_TRACE(own.conf);
        const Expected& e = expectedFor(own.conf);
        addGroup(own.group);
        PatchConfFamilyEntryView& view = *presenterFor(own.conf);
        // Makes the presenter hold a configuration of its own type. Without this step the later
        // check for nullptr could pass on a presenter that never held one.
        EXPECT_NO_THROW(view.chooseCurveConf(0));
        EXPECT_EQ(view.selectedPatchConf, current());
        // The new group becomes the selected one, so the presenter now meets a configuration that
        // is not its own.
        addGroup(other.group);
        talk.clearAll();
        const char* message =
            e.stackWords ? "The wrong type of speaker Stack is selected." : "The wrong type of speaker array is selected.";
        // Two controllers lie within the range of each row, so the refusal can only come from the
        // type.
        EXPECT_EQ(refusalOf([&] { view.setControllerNo(2); }), message);
        EXPECT_EQ(view.selectedPatchConf, nullptr);
        try {
            view.chooseCurveConf(2);
            ADD_FAILURE() << "chooseCurveConf accepted";
        } catch (const UserInputE& refusal) {
            EXPECT_STREQ(refusal.what(), message);
            // Unlike the short text, the detail ends the same way for stacks and arrays; only its
            // first word depends on the row.
            EXPECT_EQ(refusal.whatDetailed(), std::string(e.attempting ? "Attempting" : "Atempting") +
                                                  " to set proprieties of a patch configuration while the wrong type "
                                                  "of patch configuration is selected.");
        }
        EXPECT_EQ(talk.names, std::vector<std::string>{});
    }
}

// The kind must be one of the four; the panel shows the choice in use again before the refusal.
TEST_F(PatchConfTest, UnknownKindsAreRefusedAfterARefresh)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // The values just outside the accepted 0 to 3.
        for (int kind : {-1, 4}) {
            talk.clearAll();
            EXPECT_EQ(refusalOf([&] { view.choosePatchConf(kind); }), expectedFor(k.conf).unknownKind);
            // Comparing the whole list fixes the order as well as the number: the refresh, then
            // the selection update, and nothing else.
            EXPECT_EQ(talk.names, std::vector<std::string>({refreshSlot, "patchConfCallBacks.updatePatchConfSelSlot2"}));
        }
    }
}

// 1 and 2 pick the type's own letters, anything else automatic curvature.
TEST_F(PatchConfTest, CurvatureChoicesMapToTheTypesLetters)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        const Expected& e = expectedFor(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // The last pair repeats choice 2 after three automatic ones, which shows that a letter
        // switches automatic curvature off again. For Q4NCArrayPatchConf the requests run L, H, A,
        // A, A, H.
        const std::pair<int, char> cases[] = {{1, e.curvatures[0]}, {2, e.curvatures[1]}, {0, 'A'},
                                               {3, 'A'},            {-7, 'A'},            {2, e.curvatures[1]}};
        for (const auto& [choice, letter] : cases) {
            // Only PatchConfigE is tolerated; a refusal of another type would fail the test.
            try {
                view.chooseCurveConf(choice);
            } catch (const PatchConfigE&) {
                // A curvature the data has no configuration for: the choice is recorded all the same.
            }
            // An automatic curvature is worked out by the configuration itself.
            EXPECT_EQ(current()->requestedDefConf.autoCurvature, letter == 'A') << choice;
            if (letter != 'A') {
                EXPECT_EQ(current()->requestedDefConf.curvature, letter) << choice;
            }
        }
    }
}

// The module counts are a list (1 only for the Q4NMD array); a user-defined configuration is refused
// before the count is looked at; every refusal shows the panel again first.
TEST_F(PatchConfTest, ModuleCountsAreTheTypesList)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        const Expected& e = expectedFor(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        // Covers values below the lists, the gaps at 5 and 17, the ends and 18 above them. For
        // Q4NMDArrayPatchConf only 1 and 2 are listed, so 4 is refused there while the other
        // classes take it.
        for (int modules : {-2, 0, 1, 2, 4, 5, 14, 16, 17, 18}) {
            const bool listed = std::find(e.modules.begin(), e.modules.end(), modules) != e.modules.end();
            talk.clearAll();
            const std::string refusal = refusalOf([&] { view.choosePatchConfModNo(modules); });
            if (listed) {
                // A listed count may still be refused with another text. Only the text for an
                // unlisted count is ruled out, and the requested number must be recorded either
                // way.
                EXPECT_NE(refusal, "There is no patch configuration for the specified number of modules.") << modules;
                EXPECT_EQ(current()->requestedDefConf.modNo, modules);
            } else {
                EXPECT_EQ(refusal, "There is no patch configuration for the specified number of modules.") << modules;
                EXPECT_EQ(refreshes(), 1) << modules;
            }
        }
        // From here on the configuration is user-defined, which changes the reason for refusing.
        view.choosePatchConf(3);
        talk.clearAll();
        EXPECT_EQ(refusalOf([&] { view.choosePatchConfModNo(e.modules.front()); }), e.userDefinedModules);
        // 5 is in no list, yet the text for user-defined configurations is expected, which shows
        // that the state is checked before the count.
        EXPECT_EQ(refusalOf([&] { view.choosePatchConfModNo(5); }), e.userDefinedModules);
        // One refresh for each of the two refusals since the last clear.
        EXPECT_EQ(refreshes(), 2);
    }
}

// The count in use is never an error; a predefined configuration keeps its controllers; a user-defined
// one takes any count of the type's range (tested as a range, whatever its text says).
TEST_F(PatchConfTest, ControllerCountsAreTheTypesRange)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        const Expected& e = expectedFor(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        const int inUse = current()->getCtrlNo();
        talk.clearAll();
        EXPECT_EQ(refusalOf([&] { view.setControllerNo(inUse); }), "");
        EXPECT_EQ(talk.names, std::vector<std::string>{});
        // A count that differs from the one in use, so that the request is a real change: 1 in use
        // asks for 2, anything else asks for 1.
        const int other = inUse == 1 ? 2 : 1;
        EXPECT_EQ(refusalOf([&] { view.setControllerNo(other); }), e.predefinedControllers);
        // The accepted call before it sent nothing, so this refresh belongs to the refusal.
        EXPECT_EQ(refreshes(), 1);
        EXPECT_EQ(current()->getCtrlNo(), inUse);

        view.choosePatchConf(3);
        // Each accepted count becomes the starting point of the next step. With a range of 1 to 2
        // and 1 in use, 0 is refused, 1 changes nothing, 2 is taken, and 3 and 4 are refused with
        // 2 left in place.
        for (int n : {0, 1, 2, 3, 4}) {
            const int before = current()->getCtrlNo();
            talk.clearAll();
            const std::string refusal = refusalOf([&] { view.setControllerNo(n); });
            // The count in use passes even where it lies outside the range, so it is tested first.
            if (n == before || (n >= e.minControllers && n <= e.maxControllers)) {
                EXPECT_EQ(refusal, "") << n;
                EXPECT_EQ(current()->getCtrlNo(), n);
                // Only a reduction warns: going from 2 to 1 gives one warning, going from 1 to 2
                // gives none.
                EXPECT_EQ(talk.warnings.size(), n < before ? 1u : 0u) << n;
            } else {
                EXPECT_EQ(refusal, e.controllerRange) << n;
                EXPECT_EQ(refreshes(), 1) << n;
                EXPECT_EQ(current()->getCtrlNo(), before);
            }
        }
    }
}

} // namespace
} // namespace entry_test
