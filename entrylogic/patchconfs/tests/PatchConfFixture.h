#pragma once
// The system in a configuration folder of the test's own (so that user libraries never meet), with
// the patch-configuration presenters and the groups whose configurations they serve.

#include "../../core/tests/support/SystemFixture.h"

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <cstdlib>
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

class PatchConfTest : public SystemTest {
protected:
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
        venue->newProject(false);
        recorder.clear();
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
        venue->newProject(false);
        recorder.clear();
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
        recorder.clear();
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

    std::filesystem::path folder;
    std::string formerFolder;
};

} // namespace entry_test
