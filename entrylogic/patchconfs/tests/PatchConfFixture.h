#pragma once
// The system in a configuration folder of the test's own (so that user libraries never meet), with
// the patch-configuration presenters and the groups whose configurations they serve.

#include <SystemFixture.h>

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/RethrowableE.h>
#include <modelcore/Venue.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace entry_test {

// A speaker-group class, the patch-configuration class it makes and the presenter that serves it.
struct PatchConfKind {
    const char* group;
    const char* conf;
    const char* presenter;
};

inline const std::vector<PatchConfKind>& patchConfKinds()
{
    static const std::vector<PatchConfKind> kinds = {
        {"Q4NCSpeakerArray", "Q4NCArrayPatchConf", "Q4NCArrayPatchConfEntryView"},
        {"Q4NMSpeakerArray", "Q4NMArrayPatchConf", "Q4NMArrayPatchConfEntryView"},
        {"Q4NSpeakerArray", "Q4NArrayPatchConf", "Q4NArrayPatchConfEntryView"},
        {"Q4NMDSpeakerArray", "Q4NMDArrayPatchConf", "Q4NMDArrayPatchConfEntryView"},
        {"Q4NDSpeakerArray", "Q4NDArrayPatchConf", "Q4NDArrayPatchConfEntryView"},
        {"Q4NMDMixedSpeakerArray", "Q4NMDMixedArrayPatchConf", "Q4NMDMixedArrayPatchConfEntryView"},
        {"Q4NDMixedSpeakerArray", "Q4NDMixedArrayPatchConf", "Q4NDMixedArrayPatchConfEntryView"},
        {"Q4NCDSpeakerArray", "Q4NCDArrayPatchConf", "Q4NCDArrayPatchConfEntryView"},
        {"Q4NCDMixedSpeakerArray", "Q4NCDMixedArrayPatchConf", "Q4NCDMixedArrayPatchConfEntryView"},
        {"Q4NStack", "Q4NStackPatchConf", "Q4NStackPatchConfEntryView"},
        {"Q4NMStack", "Q4NMStackPatchConf", "Q4NMStackPatchConfEntryView"},
        {"Q4NCStack", "Q4NCStackPatchConf", "Q4NCStackPatchConfEntryView"},
        {"Q4NMDStack", "Q4NMDStackPatchConf", "Q4NMDStackPatchConfEntryView"},
        {"Q4NMDMixedStack", "Q4NMDMixedStackPatchConf", "Q4NMDMixedStackPatchConfEntryView"},
        {"Q4NBSpeakerArray", "Q4NBArrayPatchConf", "Q4NBArrayPatchConfEntryView"},
        {"Q4NBDMixedSpeakerArray", "Q4NBDMixedArrayPatchConf", "Q4NBDMixedArrayPatchConfEntryView"},
        {"Q4NCDMixedStack", "Q4NCDMixedStackPatchConf", "Q4NCDMixedStackPatchConfEntryView"},
        {"Q4NCDStack", "Q4NCDStackPatchConf", "Q4NCDStackPatchConfEntryView"},
        {"Q4NBStack", "Q4NBStackPatchConf", "Q4NBStackPatchConfEntryView"},
    };
    return kinds;
}

// The slots, with the texts of the questions and warnings, and a save window that writes the next queued
// name into the saving presenter's saveName (none queued: it leaves the member alone).
class PatchConfRecorder : public SlotRecorder {
public:
    std::vector<std::string> questions;
    std::vector<std::string> warnings;
    std::deque<std::string> typedNames;
    // Answers to the next questions, in turn; `answer` once they are used up.
    std::deque<int> answers;
    PatchConfEntryViewBase* saving = nullptr;

    void fired(int slot) override
    {
        SlotRecorder::fired(slot);
        if (names.back() == "patchConfCallBacks.showPatchSaveWinSlot" && saving != nullptr && !typedNames.empty()) {
            saving->saveName = typedNames.front();
            typedNames.pop_front();
        }
    }
    int asked(int slot, const std::string& text) override
    {
        names.emplace_back(relay_slots::table[slot].name);
        if (names.back() != "showOkCancelMessageSlot") {
            warnings.push_back(text);
            return 1;
        }
        questions.push_back(text);
        if (answers.empty())
            return answer;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    void clearAll()
    {
        clear();
        questions.clear();
        warnings.clear();
    }
};

class PatchConfTest : public SystemTest {
protected:
    static constexpr const char* refreshSlot = "patchConfCallBacks.updatePatchConfSelSlot1";

    void SetUp() override
    {
        const char* given = std::getenv("PLENARO_CONFIG_DIR");
        const std::filesystem::path base = given != nullptr ? given : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(base);
        std::string pattern = (base / "patchconfs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        if (given != nullptr)
            formerFolder = given;
        setenv("PLENARO_CONFIG_DIR", folder.c_str(), 1);
        SystemTest::SetUp();
        start();
        relay_slots::setListener(&talk);
        venue->newProject(false);
        talk.clearAll();
    }
    void TearDown() override
    {
        SystemTest::TearDown();
        if (formerFolder.empty())
            unsetenv("PLENARO_CONFIG_DIR");
        else
            setenv("PLENARO_CONFIG_DIR", formerFolder.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The system again in the same configuration folder, as the host's next session.
    void restart()
    {
        SystemTest::TearDown();
        SystemTest::SetUp();
        start();
        relay_slots::setListener(&talk);
        venue->newProject(false);
        talk.clearAll();
    }

    PatchConfFamilyEntryView* presenterFor(const std::string& confClass)
    {
        PatchConfEntryViewBase* view = nullptr;
        msv().patchConfEntryViews.getSpecializedView(confClass, view);
        return dynamic_cast<PatchConfFamilyEntryView*>(view);
    }
    // A new group of that class, selected, with its configuration current.
    SpeakerGroup* addGroup(const std::string& groupClass)
    {
        SpeakerGroup* group = venue->speakers->add(groupClass);
        talk.clearAll();
        return group;
    }
    static ArrayPatchConf* current() { return dynamic_cast<ArrayPatchConf*>(venue->patchConfs->selected); }
    // No group selected; the current configuration stays, as after the host unselects.
    static void unselectGroup()
    {
        if (SpeakerGroup* g = venue->speakers->selected)
            g->unselectThis();
        venue->speakers->selected = nullptr;
    }

    // The current configuration's state as getConfiguration reports it.
    struct Conf {
        bool predefined = false;
        std::string name;
        bool modified = false;
        char kind = 0;
        int modules = 0;
        bool autoCurvature = false;
        char curvature = 0;
    };
    static Conf confState(PatchConf* conf = nullptr)
    {
        Conf c;
        (conf != nullptr ? conf : current())
            ->getConfiguration(c.predefined, c.name, c.modified, c.kind, c.modules, c.autoCurvature, c.curvature);
        return c;
    }
    // Every patch-configuration refresh the system asked of the host.
    int refreshes() const { return talk.count(refreshSlot); }

    PatchConfRecorder talk;
    std::filesystem::path folder;
    std::string formerFolder;
};

} // namespace entry_test
