#include "PatchConfFixture.h"

#include <entrylogic/Q4NCDMixedArrayPatchConfEntryView.h>

#include <modelcore/PatchConf.h>

#include <basetools/RecoverableException.h>

#include <memory>
#include <set>
#include <typeinfo>

namespace entry_test {
namespace {

// Every configuration the model can make has its presenter, registered under the class name the
// configuration reports, and the presenter names itself by its own class.
TEST_F(PatchConfTest, EveryConfigurationClassHasItsPresenter)
{
    EXPECT_EQ(msv().patchConfEntryViews.patchConfViews.size(), patchConfKinds().size());
    std::set<PatchConfEntryViewBase*> distinct;
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.conf);
        std::unique_ptr<PatchConf> made(venue->patchConfs->factory.create(k.conf));
        ASSERT_NE(made, nullptr);
        PatchConfFamilyEntryView* view = presenterFor(made->getClassType());
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->type.className, k.presenter);
        EXPECT_EQ(view->type.viewTarget, made->getClassType());
        EXPECT_EQ(std::string(typeid(*view).name()).find(k.presenter) != std::string::npos, true);
        EXPECT_EQ(view->selectedPatchConf, nullptr);
        EXPECT_TRUE(view->saveName.empty());
        distinct.insert(view);
    }
    EXPECT_EQ(distinct.size(), patchConfKinds().size());
    EXPECT_EQ(Q4NCDMixedArrayPatchConfEntryView::getViewTarget(), "Q4NCDMixedArrayPatchConf");
    EXPECT_EQ(Q4NCDMixedArrayPatchConfEntryView::getCreateType(), "Q4NCDMixedArrayPatchConfEntryView");
    EXPECT_EQ(Q4NCDMixedArrayPatchConfEntryView::classType, "Q4NCDMixedArrayPatchConfEntryView");
    EXPECT_EQ(Q4NCDMixedArrayPatchConfEntryView::viewTarget, "Q4NCDMixedArrayPatchConf");
}

// The host finds the presenter of the selected group's configuration by its class name, the same
// object every time, and that presenter passes its guard.
TEST_F(PatchConfTest, SelectedTypeLeadsToThePresenterThatServesIt)
{
    for (const PatchConfKind& k : patchConfKinds()) {
        SCOPED_TRACE(k.group);
        ASSERT_NE(addGroup(k.group), nullptr);
        std::string type;
        msv().patchConfEntryViews.getSelectedType(type);
        EXPECT_EQ(type, k.conf);
        PatchConfEntryViewBase* first = nullptr;
        PatchConfEntryViewBase* second = nullptr;
        msv().patchConfEntryViews.getSpecializedView(type, first);
        msv().patchConfEntryViews.getSpecializedView(type, second);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, second);
        auto* view = dynamic_cast<PatchConfFamilyEntryView*>(first);
        ASSERT_NE(view, nullptr);
        // A guarded operation that changes nothing: the choice in use.
        EXPECT_NO_THROW(view->setInputLevelChoice(current()->getInputLevelChoice()));
        EXPECT_EQ(view->selectedPatchConf, current());
    }
}

// A name no presenter serves (a speaker-group class, an empty text) gives null, again on the second call.
TEST_F(PatchConfTest, UnknownNamesGiveNullEveryTime)
{
    for (const char* name : {"Q4NCDMixedSpeakerArray", "", "q4ncarraypatchconf"}) {
        for (int call = 0; call < 2; ++call) {
            PatchConfEntryViewBase* view = reinterpret_cast<PatchConfEntryViewBase*>(&recorder);
            msv().patchConfEntryViews.getSpecializedView(name, view);
            EXPECT_EQ(view, nullptr) << name;
        }
    }
}

// Without a current configuration the selected type is empty, naming no presenter.
TEST_F(PatchConfTest, NoCurrentConfigurationGivesAnEmptyType)
{
    std::string type = "stale";
    msv().patchConfEntryViews.getSelectedType(type);
    EXPECT_EQ(type, "");
}

} // namespace
} // namespace entry_test
