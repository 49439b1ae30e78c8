#include "PatchConfFixture.h"

#include <modelcore/PatchConf.h>

#include <prefstore/PatchConfigSettings.h>

namespace entry_test {
namespace {

const char* const userDefinedQuestion = "By choosing a user defined configuration, the changes made to the patch "
                                        "configuration will be lost. \n\nWould you like to continue?";
const std::string overwritten = "The patch configuration has been overwritten.\n\nAny other systems using this "
                                "configuration will need to be manually updated by reselecting\n the configuration "
                                "in the list.";

std::string replaceQuestion(const std::string& name)
{
    return "A patch configuration with the name \"" + name +
        "\" all ready exists in the library.\n\nDo you want to replace it?";
}

// The user library of one class, with the group whose configuration the tests save and load.
class LibraryTest : public PatchConfTest {
protected:
    void use(const PatchConfKind& k)
    {
        addGroup(k.group);
        view = presenterFor(k.conf);
        talk.saving = view;
    }
    void useQ4NC() { use(patchConfKinds().front()); }
    std::vector<std::string> library()
    {
        std::vector<std::string> names;
        view->getUserDefSettingsList(names);
        return names;
    }
    // Saved through the model, so that the library holds these names for the class.
    void fill(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            current()->saveUserDefinedConf(name);
        talk.clearAll();
    }
    void save(std::vector<std::string> typed)
    {
        talk.typedNames.assign(typed.begin(), typed.end());
        talk.clearAll();
        view->save();
    }
    int saveWindows() const { return talk.count("patchConfCallBacks.showPatchSaveWinSlot"); }

    PatchConfFamilyEntryView* view = nullptr;
};

// The list is the store's, replacing whatever the caller held; load never changes anything.
TEST_F(LibraryTest, ListReplacesTheCallersNamesAndLoadDoesNothing)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        use(k);
        std::vector<std::string> names = {"a", "b", "c", "d", "e"};
        view->getUserDefSettingsList(names);
        EXPECT_EQ(names, std::vector<std::string>{});
        fill({"Club", "Hall"});
        names = {"x"};
        view->getUserDefSettingsList(names);
        EXPECT_EQ(names, (std::vector<std::string>{"Club", "Hall"}));
        const Conf before = confState();
        for (const char* text : {"", "Club", "anything"})
            EXPECT_NO_THROW(view->load(text));
        EXPECT_EQ(confState().name, before.name);
        EXPECT_EQ(talk.names, std::vector<std::string>{});
    }
}

// A new name saves without a question; the configuration is then that clean user-defined one.
TEST_F(LibraryTest, NewNameSavesWithoutAQuestion)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        use(k);
        save({"Main"});
        EXPECT_EQ(saveWindows(), 1);
        EXPECT_TRUE(talk.questions.empty());
        EXPECT_TRUE(talk.warnings.empty());
        EXPECT_EQ(library(), std::vector<std::string>{"Main"});
        const Conf saved = confState();
        EXPECT_FALSE(saved.predefined);
        EXPECT_FALSE(saved.modified);
        EXPECT_EQ(saved.name, "Main");
        EXPECT_EQ(view->saveName, "Main");
    }
}

// Replacing asks, naming the name between quotes, and warns afterwards; Cancel shows the window again
// and the next question names only the next name; a name differing in case is another name.
TEST_F(LibraryTest, ReplacingAsksAndWarns)
{
    useQ4NC();
    fill({"Club", "Hall"});
    talk.answer = 1;
    save({"Hall"});
    EXPECT_EQ(talk.questions, std::vector<std::string>{replaceQuestion("Hall")});
    EXPECT_EQ(talk.warnings, std::vector<std::string>{overwritten});
    EXPECT_EQ(library(), (std::vector<std::string>{"Club", "Hall"}));

    // A Cancel brings the window back; the second name is asked about in the same words.
    current()->setIsModified();
    talk.answers = {0, 1};
    save({"Club", "Hall"});
    EXPECT_EQ(saveWindows(), 2);
    EXPECT_EQ(talk.questions, (std::vector<std::string>{replaceQuestion("Club"), replaceQuestion("Hall")}));
    EXPECT_EQ(talk.warnings, std::vector<std::string>{overwritten});
    EXPECT_EQ(confState().name, "Hall");
    EXPECT_FALSE(confState().modified);

    save({"hall"});
    EXPECT_TRUE(talk.questions.empty());
    EXPECT_TRUE(talk.warnings.empty());
    EXPECT_EQ(library(), (std::vector<std::string>{"Club", "Hall", "hall"}));
}

// An empty name saves nothing; a window that leaves a library name as it was after a Cancel (a host
// without a save window) ends the operation instead of asking the same question for ever.
TEST_F(LibraryTest, EmptyOrUnchangedNameEndsTheSave)
{
    useQ4NC();
    fill({"Club"});
    current()->setIsModified();
    save({""});
    EXPECT_EQ(saveWindows(), 1);
    EXPECT_TRUE(talk.questions.empty());
    EXPECT_TRUE(confState().modified);

    view->saveName = "Club";
    talk.answer = 0;
    save({});
    EXPECT_EQ(talk.questions, std::vector<std::string>{replaceQuestion("Club")});
    EXPECT_EQ(saveWindows(), 2);
    EXPECT_TRUE(confState().modified);
    EXPECT_TRUE(talk.warnings.empty());

    callBacks->patchConfCallBacks.showPatchSaveWinSlot = nullptr;
    save({});
    EXPECT_EQ(talk.questions.size(), 1u);
    EXPECT_TRUE(confState().modified);
    EXPECT_EQ(view->saveName, "Club");
}

// Without a selection the list is read, then the guard refuses before any window shows.
TEST_F(LibraryTest, SaveWithoutSelectionShowsNoWindow)
{
    useQ4NC();
    unselectGroup();
    talk.typedNames = {"Main"};
    talk.clearAll();
    EXPECT_EQ(refusalOf([&] { view->save(); }), "No speaker array is selected.");
    EXPECT_EQ(saveWindows(), 0);
    EXPECT_EQ(library(), std::vector<std::string>{});
}

// Which entry an index loads, by the state of the configuration in use.
TEST_F(LibraryTest, IndexesChooseTheirEntry)
{
    useQ4NC();
    fill({"Club", "Hall", "Tour"});
    struct Case {
        const char* name;
        // 0 predefined, 1 clean user-defined named Club, 2 modified user-defined.
        int state;
        int index;
        int answer;
        // The name in use afterwards; empty: unchanged.
        const char* loaded;
        bool asked;
        int refreshesOfItsOwn;
    };
    const Case cases[] = {
        {"predefined, in the list", 0, 1, 0, "Hall", false, 0},
        {"predefined, -1", 0, -1, 0, "Club", false, 0},
        {"predefined, -2", 0, -2, 0, "Club", false, 0},
        {"predefined, the list's length", 0, 3, 0, "Club", false, 0},
        {"predefined, beyond", 0, 7, 0, "Club", false, 0},
        {"clean, its own name", 1, 0, 0, "", false, 0},
        {"clean, another entry", 1, 1, 0, "Hall", false, 0},
        {"clean, -2", 1, -2, 0, "Club", false, 0},
        {"modified, -2", 2, -2, 1, "", false, 0},
        {"modified, Cancel", 2, -1, 0, "", true, 1},
        {"modified, OK", 2, -1, 1, "Club", true, 0},
        {"modified, its own name", 2, 0, 1, "Club", true, 0},
        {"modified, beyond, OK", 2, 7, 1, "Club", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->choosePatchConf(0);
        if (c.state >= 1)
            current()->setUserDefinedConf("Club");
        if (c.state == 2)
            current()->setIsModified();
        const Conf before = confState();
        talk.answer = c.answer;
        talk.clearAll();
        EXPECT_EQ(refusalOf([&] { view->chooseUserdefPatchConf(c.index); }), "");
        EXPECT_EQ(talk.questions,
                  c.asked ? std::vector<std::string>{userDefinedQuestion} : std::vector<std::string>{});
        if (*c.loaded == '\0') {
            EXPECT_EQ(confState().predefined, before.predefined);
            EXPECT_EQ(confState().modified, before.modified);
            EXPECT_EQ(refreshes(), c.refreshesOfItsOwn);
            if (!c.asked) {
                EXPECT_EQ(talk.names, std::vector<std::string>{});
            }
        } else {
            EXPECT_FALSE(confState().predefined);
            EXPECT_FALSE(confState().modified);
            EXPECT_EQ(confState().name, c.loaded);
        }
    }
}

// An empty library loads nothing (there is no first entry to fall back on) and shows the panel again.
TEST_F(LibraryTest, EmptyLibraryLoadsNothing)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        use(k);
        for (int index : {0, -1, 3}) {
            talk.clearAll();
            EXPECT_EQ(refusalOf([&] { view->chooseUserdefPatchConf(index); }), "");
            EXPECT_TRUE(confState().predefined);
            EXPECT_EQ(refreshes(), 1);
        }
    }
}

// The read-out shows a clean configuration the library lacks after the library's names; handing
// that position back keeps the configuration in use rather than loading the first entry.
TEST_F(LibraryTest, TheShownConfigurationOfItsOwnStaysInUse)
{
    useQ4NC();
    fill({"Club", "Hall"});
    current()->setUserDefinedConf("Tour");
    venue->is2D = true;
    int kind = -1, curvature = -1, index = -9, modules = -1, controllers = -1, choice = -1;
    std::vector<std::string> names;
    std::string level;
    view->getPatchConfSel2D(kind, curvature, names, index, modules, controllers, choice, level);
    ASSERT_EQ(names, (std::vector<std::string>{"Club", "Hall", "  Tour"}));
    ASSERT_EQ(index, 2);
    talk.clearAll();
    view->chooseUserdefPatchConf(index);
    EXPECT_EQ(confState().name, "Tour");
    EXPECT_EQ(talk.names, std::vector<std::string>{});
}

// Names are kept exactly, quotes, slashes and ".." included, and the library outlives the session:
// the next one lists the names and loads the configuration saved under them.
TEST_F(LibraryTest, NamesSurviveExactlyIntoTheNextSession)
{
    const std::vector<std::string> names = {"Main \"left\"", "../../etc/passwd", "a/b\\c", "..", " trailing "};
    useQ4NC();
    current()->setIsModified();
    view->setControllerNo(2);
    for (const std::string& name : names)
        save({name});
    EXPECT_EQ(library(), names);
    EXPECT_FALSE(std::filesystem::exists(folder / "etc"));

    restart();
    useQ4NC();
    EXPECT_EQ(library(), names);
    ASSERT_EQ(current()->getCtrlNo(), 1);
    view->chooseUserdefPatchConf(1);
    EXPECT_EQ(confState().name, names[1]);
    EXPECT_FALSE(confState().modified);
    EXPECT_EQ(current()->getCtrlNo(), 2);
}

} // namespace
} // namespace entry_test
