#include "support/SpeakerEntryFixture.h"

#include "EntryRegistrations.h"

#include <entrylogic/Q4NCArrayEntryView.h>
#include <entrylogic/Q4NStackEntryView.h>

#include <basetools/XmlGuards.h>

#include <libxml/tree.h>

#include <set>
#include <string>
#include <vector>

namespace entry_test {
namespace {

const std::string noArray = "Atempting to set proprieties of a speaker array while no speaker array is selected. | "
                            "No speaker array is selected.";
const std::string wrongArray =
    "Atempting to set proprieties of a speaker array while the wrong type of speaker array is selected. | "
    "The wrong type of speaker array is selected.";
const std::string noStack = "Attempting to set proprieties of a speaker stack while no speaker stack is selected. | "
                            "No speaker stack is selected.";
const std::string wrongStack =
    "Attempting to set proprieties of a speaker stack while the wrong type of speaker stack is selected. | "
    "The wrong type of speaker stack is selected.";

// The venue's speaker groups and links as the project file would hold them.
std::string speakersText()
{
    XmlNodePtr node(venue->speakers->createXmlNode());
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlDocSetRootElement(doc.get(), node.release());
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc.get(), &text, &size);
    std::string out(reinterpret_cast<char*>(text), static_cast<std::size_t>(size));
    xmlFree(text);
    return out;
}

// A class of another type than the row's, to select when its guard must refuse.
std::string otherClass(const EntryClass& c)
{
    return c.viewTarget == "Q4NCSpeakerArray" ? "Q4NMSpeakerArray" : "Q4NCSpeakerArray";
}

// Each presenter is registered under the model class it serves and keeps the names the host knows.
TEST_F(SpeakerEntryTest, EveryClassIsFoundByTheModelClassItServes)
{
    ASSERT_EQ(entryClasses().size(), 19u);
    EXPECT_EQ(views().spkViews.size(), 19u);
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.getViewTarget(), c.viewTarget);
        EXPECT_EQ(c.getCreateType(), c.className);
        EXPECT_EQ(std::string(c.row->className), c.className);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(presenterOf(c.viewTarget), view);
        // The guard's class check: a group of the class is accepted only by its own presenter.
        EXPECT_EQ(c.cached(view), nullptr);
    }
    EXPECT_EQ(Q4NCArrayEntryView::getViewTarget(), "Q4NCSpeakerArray");
    EXPECT_EQ(Q4NCArrayEntryView::getCreateType(), "Q4NCArrayEntryView");
    EXPECT_EQ(Q4NStackEntryView::classType, "Q4NStackEntryView");
    EXPECT_EQ(presenterOf("Q4NCDStack"), presenterOf("Q4NCDStack"));
}

// The registration list names exactly the model's speaker-group classes.
TEST_F(SpeakerEntryTest, TheRegistrationsAreTheModelsSpeakerGroupClasses)
{
    std::set<std::string> registered, model;
    for (const auto& r : speakerEntryRegistrations())
        registered.insert(r.viewTarget);
    for (const auto& [name, creator] : speakers().factory.creators)
        model.insert(name);
    EXPECT_EQ(registered.size(), 19u);
    EXPECT_EQ(registered, model);
}

int madeStubs = 0;
int destroyedStubs = 0;

// A presenter that counts its life.
class CountingView : public SpeakerEntryViewBase {
public:
    CountingView() { ++madeStubs; }
    ~CountingView() override { ++destroyedStubs; }
    void add() override {}
    void deleteSelected(bool) override {}
};
SpeakerEntryViewBase* makeCounting() { return new CountingView; }

// The dispatcher's factory with counting objects in place of the presenters.
class CountingFactory : public SpeakerEntryViews::SpkViewsFactory {
public:
    CountingFactory()
    {
        for (auto& entry : creators)
            entry.second = &makeCounting;
    }
};

// An unknown name yields null and keeps a null entry; only the 19 objects are destroyed.
TEST(SpeakerDispatchList, HoldsOneObjectPerRegisteredClassAndSkipsNullsWhenDestroyed)
{
    madeStubs = destroyedStubs = 0;
    {
        CountingFactory factory;
        SpecializationListTemplate<SpeakerEntryViewBase*> list;
        list.fill(factory);
        EXPECT_EQ(madeStubs, 19);
        EXPECT_EQ(list.size(), 19u);
        SpeakerEntryViewBase* first = list["Q4NCDStack"];
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(list["Q4NCDStack"], first);
        EXPECT_EQ(list["NoSuchSpeakerArray"], nullptr);
        EXPECT_EQ(list["NoSuchSpeakerArray"], nullptr);
        EXPECT_EQ(list.size(), 20u);
        EXPECT_EQ(destroyedStubs, 0);
    }
    EXPECT_EQ(madeStubs, 19);
    EXPECT_EQ(destroyedStubs, 19);
}

TEST_F(SpeakerEntryTest, GetSpecializedViewOfAnUnknownNameGivesNull)
{
    EXPECT_EQ(presenterOf("NoSuchSpeakerArray"), nullptr);
    EXPECT_EQ(views().spkViews.size(), 20u);
    EXPECT_EQ(presenterOf("NoSuchSpeakerArray"), nullptr);
    EXPECT_EQ(views().spkViews.size(), 20u);
}

// Without a selection every guard refuses with its class's texts and tells the host nothing.
TEST_F(SpeakerEntryTest, GuardWithoutSelectionRefusesWithTheClassTexts)
{
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        EXPECT_EQ(refusal<UserInputE>([&] { c.guard(view); }), c.stackWording ? noStack : noArray);
        EXPECT_EQ(c.cached(view), nullptr);
    }
    EXPECT_TRUE(host.names.empty());
}

// A group of another class: the wrong-type texts, a null cache, and the model as it was.
TEST_F(SpeakerEntryTest, GuardRefusesAGroupOfAnotherClass)
{
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        // A first run caches the presenter's own group, so the refusal must clear it.
        addGroup(c.viewTarget);
        ASSERT_NE(c.guard(view), nullptr);
        addGroup(otherClass(c));
        const std::string before = speakersText();
        host.clear();
        EXPECT_EQ(refusal<UserInputE>([&] { c.guard(view); }), c.stackWording ? wrongStack : wrongArray);
        EXPECT_EQ(c.cached(view), nullptr);
        EXPECT_EQ(speakersText(), before);
        EXPECT_TRUE(host.names.empty());
        speakers().clearAll();
    }
}

// A guard that passes returns the selected group itself and caches it.
TEST_F(SpeakerEntryTest, GuardCachesTheSelectedGroup)
{
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        SpeakerGroup* group = addGroup(c.viewTarget);
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        EXPECT_EQ(c.guard(view), group);
        EXPECT_EQ(c.cached(view), group);
        speakers().clearAll();
    }
}

// add() makes a group of the served class, selects it and tells the host in the model's order; it
// runs no guard.
TEST_F(SpeakerEntryTest, AddSelectsANewGroupOfTheServedClass)
{
    const std::vector<std::string> announced{
        "venueViewCallBacks.setNeedUpdateSlot",
        "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSlot",
        "venueEntryCallBacks.speakerCallBacks.updateSpkArrayListSelSlot1",
        "venueEntryCallBacks.speakerCallBacks.updateSplayAngleListSlot1",
        "patchConfCallBacks.updatePatchConfSelSlot1",
        "analysisCallBacks.polarPatternCallBacks.refreshFrameSlot1",
    };
    for (const EntryClass& c : entryClasses()) {
        SCOPED_TRACE(c.className);
        SpeakerGroup* former = addGroup(otherClass(c));
        SpeakerEntryViewBase* view = presenterOf(c.viewTarget);
        view->add();
        ASSERT_EQ(speakers().size(), 2);
        SpeakerGroup* added = speakers().at(1);
        EXPECT_EQ(speakers().selected, added);
        EXPECT_NE(added, former);
        EXPECT_EQ(added->getClassType(), c.viewTarget);
        EXPECT_EQ(c.cached(view), nullptr);
        // selectThis asks for the patch panel first; the announcement of the new list ends the call.
        EXPECT_TRUE(endsWithAnnouncement(host.names, announced));
        speakers().clearAll();
    }
}

TEST_F(SpeakerEntryTest, DispatcherAddReachesThePresenterOfTheType)
{
    views().add("Q4NStack");
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected->getClassType(), "Q4NStack");
}

// Wrapped operations pass the guard's refusal on as RethrowableE with the message.
TEST_F(SpeakerEntryTest, ChangeReplicatedPassesRefusalsOnAsRethrowable)
{
    EXPECT_EQ(refusal<RethrowableE>([&] {
                  SpeakerEntryViewBase::changeReplicated([&] {
                      dynamic_cast<Q4NStackEntryView&>(*presenterOf("Q4NStack")).checkFindSelectedQ4N();
                      return true;
                  });
              }),
              "No speaker stack is selected.");
}

} // namespace
} // namespace entry_test
