#include "PatchConfFixture.h"

#include <modelcore/PatchConf.h>

#include <basetools/NumVal2Str.h>

namespace entry_test {
namespace {

// The panel's outputs, starting from values no read-out writes, so that an untouched one shows.
struct Panel {
    int kind = -77;
    int curvature = -77;
    std::vector<std::string> names = {"stale 1", "stale 2", "stale 3", "stale 4", "stale 5"};
    int index = -77;
    int modules = -77;
    int controllers = -77;
    int choice = -77;
    std::string level = "stale";
    bool levelLinked = true;
    std::string levelMaster = "stale";
    bool confLinked = true;
    std::string confMaster = "stale";

    bool untouched() const
    {
        const Panel fresh;
        return kind == fresh.kind && curvature == fresh.curvature && names == fresh.names && index == fresh.index &&
            modules == fresh.modules && controllers == fresh.controllers && choice == fresh.choice &&
            level == fresh.level && levelLinked && levelMaster == fresh.levelMaster && confLinked &&
            confMaster == fresh.confMaster;
    }
};

class ReadOutTest : public PatchConfTest {
protected:
    Panel read2D(PatchConfFamilyEntryView& view)
    {
        Panel p;
        view.getPatchConfSel2D(p.kind, p.curvature, p.names, p.index, p.modules, p.controllers, p.choice, p.level);
        return p;
    }
    Panel read3D(PatchConfFamilyEntryView& view)
    {
        Panel p;
        view.getPatchConfSel3D(p.kind, p.curvature, p.names, p.index, p.modules, p.controllers, p.choice, p.level,
                               p.levelLinked, p.levelMaster, p.confLinked, p.confMaster);
        return p;
    }
    Panel read(PatchConfFamilyEntryView& view) { return venue->is2D ? read2D(view) : read3D(view); }
};

// The read-out of the other kind of project, without a current configuration or of another class's
// presenter writes nothing; only the last forgets the configuration it held.
TEST_F(ReadOutTest, NothingIsWrittenOutsideItsCase)
{
    const auto& kinds = patchConfKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const PatchConfKind& k = kinds[i];
        SCOPED_TRACE(k.conf);
        venue->newProject(false);
        talk.clearAll();
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        EXPECT_TRUE(read3D(view).untouched());
        addGroup(k.group);
        EXPECT_FALSE(read3D(view).untouched());
        EXPECT_EQ(view.selectedPatchConf, current());
        EXPECT_TRUE(read2D(view).untouched());
        venue->is2D = true;
        EXPECT_TRUE(read3D(view).untouched());
        EXPECT_FALSE(read2D(view).untouched());
        venue->is2D = false;
        addGroup(kinds[(i + 1) % kinds.size()].group);
        EXPECT_TRUE(read3D(view).untouched());
        EXPECT_EQ(view.selectedPatchConf, nullptr);
        EXPECT_EQ(talk.names, std::vector<std::string>{});
    }
}

// A predefined configuration reads as its kind, module and controller counts and levels, with the
// library as it is; no position is marked.
TEST_F(ReadOutTest, PredefinedConfigurationReadsAsItsChoices)
{
    for (const bool twoD : {false, true}) {
        venue->is2D = twoD;
        for (const PatchConfKind& k : patchConfKinds()) {
            SCOPED_TRACE(std::string(k.conf) + (twoD ? " 2D" : " 3D"));
            addGroup(k.group);
            PatchConfFamilyEntryView& view = *presenterFor(k.conf);
            if (refusalOf([&] { view.choosePatchConf(1); }) != "")
                continue;
            current()->saveUserDefinedConf("Club");
            view.choosePatchConf(1);
            view.setInputLevelChoice(2);
            view.setUserDefinedInputLevel("-12.5");
            const Conf c = confState();
            const Panel p = read(view);
            EXPECT_EQ(p.kind, 1);
            EXPECT_EQ(p.curvature, 0);
            EXPECT_EQ(p.names, std::vector<std::string>{"Club"});
            EXPECT_EQ(p.index, -1);
            EXPECT_EQ(p.modules, c.modules);
            EXPECT_EQ(p.controllers, current()->getCtrlNo());
            EXPECT_EQ(p.choice, 2);
            EXPECT_EQ(p.level, NumVal2Str::convDbValue2String(-12.5));
            if (!twoD) {
                EXPECT_FALSE(p.levelLinked);
                EXPECT_EQ(p.levelMaster, "");
                EXPECT_FALSE(p.confLinked);
                EXPECT_EQ(p.confMaster, "");
            }
        }
    }
}

// A fixed curvature reads as 2 only for the type's second letter.
TEST_F(ReadOutTest, FixedCurvatureReadsByTheTypesSecondLetter)
{
    const std::pair<const char*, const char*> arrays[] = {{"Q4NCSpeakerArray", "Q4NCArrayPatchConf"},
                                                          {"Q4NSpeakerArray", "Q4NArrayPatchConf"}};
    for (const auto& [group, conf] : arrays) {
        SCOPED_TRACE(conf);
        addGroup(group);
        PatchConfFamilyEntryView& view = *presenterFor(conf);
        for (const auto& [choice, reads] : {std::pair{2, 2}, std::pair{1, 1}, std::pair{0, 0}}) {
            view.chooseCurveConf(choice);
            ASSERT_EQ(current()->requestedDefConf.autoCurvature, choice == 0);
            EXPECT_EQ(read(view).curvature, reads) << choice;
        }
    }
}

// A user-defined configuration reads as kind 3 with its place in the library, or, when the library
// lacks it, its caption after the library's names; a modified one marks nothing.
TEST_F(ReadOutTest, UserDefinedConfigurationReadsWithItsLibraryPlace)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        addGroup(k.group);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        current()->setUserDefinedConf("Tour");
        Panel p = read(view);
        EXPECT_EQ(p.names, std::vector<std::string>{"  Tour"});
        EXPECT_EQ(p.index, 0);
        current()->saveUserDefinedConf("Club");
        current()->saveUserDefinedConf("Hall");
        p = read(view);
        EXPECT_EQ(p.kind, 3);
        EXPECT_EQ(p.curvature, 0);
        EXPECT_EQ(p.modules, 0);
        EXPECT_EQ(p.names, (std::vector<std::string>{"Club", "Hall"}));
        EXPECT_EQ(p.index, 1);
        current()->setUserDefinedConf("Tour");
        p = read(view);
        EXPECT_EQ(p.names, (std::vector<std::string>{"Club", "Hall", "  Tour"}));
        EXPECT_EQ(p.index, 2);
        current()->setIsModified();
        p = read(view);
        EXPECT_EQ(p.kind, 3);
        EXPECT_EQ(p.names, (std::vector<std::string>{"Club", "Hall"}));
        EXPECT_EQ(p.index, -1);
        EXPECT_EQ(p.controllers, current()->getCtrlNo());
    }
}

// In 3D the panel names the master a group follows, for its input level and its patch configuration;
// a master and an unlinked group follow nobody.
TEST_F(ReadOutTest, LinksNameTheMasterFollowed)
{
    SpeakerGroup* master = addGroup("Q4NCSpeakerArray");
    master->setName("Left");
    SpeakerGroup* follower = addGroup("Q4NCSpeakerArray");
    SpeakerGroup* alone = addGroup("Q4NCSpeakerArray");
    venue->speakers->linkGrps.inputLinks.link(follower, master);
    venue->speakers->linkGrps.patchConfLinks.link(master, alone);
    PatchConfFamilyEntryView& view = *presenterFor("Q4NCArrayPatchConf");

    follower->selectThis();
    venue->speakers->selected = follower;
    Panel p = read(view);
    EXPECT_TRUE(p.levelLinked);
    EXPECT_EQ(p.levelMaster, "Left");
    EXPECT_FALSE(p.confLinked);
    EXPECT_EQ(p.confMaster, "");

    master->selectThis();
    venue->speakers->selected = master;
    p = read(view);
    EXPECT_FALSE(p.levelLinked);
    EXPECT_EQ(p.levelMaster, "");
    EXPECT_TRUE(p.confLinked);
    EXPECT_EQ(p.confMaster, alone->getName());

    alone->selectThis();
    venue->speakers->selected = alone;
    p = read(view);
    EXPECT_FALSE(p.levelLinked);
    EXPECT_FALSE(p.confLinked);
    EXPECT_EQ(p.confMaster, "");
}

// The types whose configuration two groups may share read the selected group's links; the others
// their configuration's own group, whether a group is selected or not.
TEST_F(ReadOutTest, SharedTypesReadTheSelectedGroupsLinks)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        SpeakerGroup* master = addGroup(k.group);
        master->setName("Master");
        SpeakerGroup* follower = addGroup(k.group);
        venue->speakers->linkGrps.inputLinks.link(follower, master);
        PatchConfFamilyEntryView& view = *presenterFor(k.conf);
        ASSERT_EQ(current(), follower->patchConf);
        EXPECT_EQ(read(view).levelMaster, "Master");
        unselectGroup();
        const Panel p = read(view);
        if (view.type.linksOfSelectedGroup) {
            EXPECT_FALSE(p.levelLinked);
            EXPECT_EQ(p.levelMaster, "");
        } else {
            EXPECT_TRUE(p.levelLinked);
            EXPECT_EQ(p.levelMaster, "Master");
        }
        const std::string shared = k.conf;
        EXPECT_EQ(view.type.linksOfSelectedGroup, shared.find("Q4NM") == 0);
    }
}

// After a read-out the curvature choice works on the configuration the panel shows.
TEST_F(ReadOutTest, CurvatureFollowsTheConfigurationShown)
{
    addGroup("Q4NCSpeakerArray");
    PatchConfFamilyEntryView& view = *presenterFor("Q4NCArrayPatchConf");
    read(view);
    view.chooseCurveConf(1);
    EXPECT_EQ(view.selectedPatchConf, current());
    EXPECT_EQ(current()->requestedDefConf.curvature, 'L');
}

} // namespace
} // namespace entry_test
