#include "support/SpeakerEntryFixture.h"

#include <modelcore/LinkGroup.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NCSpeakerArray.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace entry_test {
namespace {

// A Q4NC array that fails where the model may fail: in its init, or when it takes over settings.
class FailingArray : public Q4NCSpeakerArray {
public:
    static inline bool failInit = false;
    static SpeakerGroup* create() { return new FailingArray; }
    std::string getClassType() override { return "FailingArray"; }
    void init() override
    {
        Q4NCSpeakerArray::init();
        if (failInit)
            throw std::runtime_error("The array could not be set up.");
    }
    void copyFromXmlNode(xmlNode*) override { throw std::runtime_error("The settings could not be taken over."); }
};

// The presenter a host would find for the failing class, or for a class the model does not know.
class FailingArrayView : public SpeakerEntryViewBase {
public:
    explicit FailingArrayView(std::string served = "FailingArray") : modelClass(std::move(served)) {}
    void add() override
    {
        handled([&] { venue->speakers->add(modelClass); });
    }
    void deleteSelected(bool) override
    {
        handled([] { venue->speakers->remove(); });
    }
    std::string modelClass;
};

class TypeSwapTest : public SpeakerEntryTest {
protected:
    void SetUp() override
    {
        SpeakerEntryTest::SetUp();
        speakers().factory.creators["FailingArray"] = &FailingArray::create;
        views().spkViews["FailingArray"] = new FailingArrayView;
        views().spkViews["GhostArray"] = new FailingArrayView("GhostArray");
        FailingArray::failInit = false;
    }
    void TearDown() override
    {
        FailingArray::failInit = false;
        SpeakerEntryTest::TearDown();
    }
    Speakers::LinkGrps& links() { return speakers().linkGrps; }
};

std::vector<std::string> classesOf(const Speakers& s)
{
    std::vector<std::string> out;
    for (int i = 0; i < s.size(); ++i)
        out.push_back(s.at(i)->getClassType());
    return out;
}

// The replacement of a geometry master is master of a new link group with the replacement of the
// member after it; the rest of the old link group is left to the model's removal.
TEST_F(TypeSwapTest, ALeaderIsReplacedWithItsHeirAndTheLink)
{
    SpeakerGroup* other = addGroup("Q4NMSpeakerArray", "other");
    SpeakerGroup* heir = addGroup("Q4NCSpeakerArray", "heir");
    SpeakerGroup* third = addGroup("Q4NCSpeakerArray", "third");
    SpeakerGroup* old = addGroup("Q4NCSpeakerArray", "old");
    links().geometryLinks.link(heir, old);
    links().geometryLinks.link(third, old);
    links().inputLinks.link(heir, old);
    old->setX(4.5);
    old->setCovStop(27.0);
    heir->setX(-3.0);

    views().sawapType("Q4NSpeakerArray");

    ASSERT_EQ(speakers().size(), 4);
    EXPECT_EQ(classesOf(speakers()),
              (std::vector<std::string>{"Q4NMSpeakerArray", "Q4NCSpeakerArray", "Q4NSpeakerArray", "Q4NSpeakerArray"}));
    EXPECT_EQ(speakers().at(0), other);
    EXPECT_EQ(speakers().at(1), third);
    SpeakerGroup* replacement = speakers().at(2);
    SpeakerGroup* heirReplacement = speakers().at(3);
    EXPECT_EQ(speakers().selected, replacement);
    // The replacement has the old group's settings but the name it was created with.
    EXPECT_EQ(replacement->getX(), 4.5);
    EXPECT_EQ(replacement->getCovStop(), 27.0);
    EXPECT_NE(replacement->getName(), "old");
    EXPECT_EQ(heirReplacement->getName(), "heir");
    // The heir's replacement follows in every kind the old group led, geometry first.
    for (LinkGroupList<SpeakerGroup*>* list : {&links().geometryLinks, &links().inputLinks}) {
        LinkGroup<SpeakerGroup*>* group = list->findGroup(replacement);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getMaster(), replacement);
        EXPECT_EQ(std::vector<SpeakerGroup*>(group->begin(), group->end()),
                  (std::vector<SpeakerGroup*>{replacement, heirReplacement}));
    }
    EXPECT_EQ(heirReplacement->getX(), 4.5);
    EXPECT_EQ(links().patchConfLinks.findGroup(replacement), nullptr);
    EXPECT_EQ(links().geometryLinks.findGroup(third), nullptr);
}

// A follower is replaced on its own, unlinked.
TEST_F(TypeSwapTest, AFollowerIsReplacedUnlinked)
{
    SpeakerGroup* master = addGroup("Q4NCSpeakerArray", "master");
    SpeakerGroup* follower = addGroup("Q4NCSpeakerArray", "follower");
    links().geometryLinks.link(follower, master);
    views().sawapType("Q4NStack");
    ASSERT_EQ(speakers().size(), 2);
    EXPECT_EQ(speakers().at(0), master);
    EXPECT_EQ(speakers().selected->getClassType(), "Q4NStack");
    EXPECT_EQ(links().geometryLinks.findGroup(master), nullptr);
    EXPECT_EQ(links().geometryLinks.findGroup(speakers().selected), nullptr);
}

// A led link group without a second member names no heir: the group alone is replaced.
TEST_F(TypeSwapTest, ALoneLeaderHasNoHeir)
{
    SpeakerGroup* old = addGroup("Q4NCSpeakerArray", "old");
    auto* lone = new LinkGroup<SpeakerGroup*>(&links().mapping);
    lone->addMember(old);
    links().geometryLinks.groups.push_back(lone);
    views().sawapType("Q4NCDStack");
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected->getClassType(), "Q4NCDStack");
    EXPECT_TRUE(links().geometryLinks.groups.empty());
}

// A failure while the replacements are filled leaves the user's groups and links as they were.
TEST_F(TypeSwapTest, AFailingReplacementKeepsTheOldGroups)
{
    SpeakerGroup* heir = addGroup("Q4NCSpeakerArray", "heir");
    SpeakerGroup* old = addGroup("Q4NCSpeakerArray", "old");
    links().geometryLinks.link(heir, old);
    const int confs = venue->patchConfs->size();
    EXPECT_EQ(refusal<std::runtime_error>([&] { views().sawapType("FailingArray"); }),
              "The settings could not be taken over.");
    ASSERT_EQ(speakers().size(), 2);
    EXPECT_EQ(speakers().at(0), heir);
    EXPECT_EQ(speakers().at(1), old);
    EXPECT_EQ(speakers().selected, old);
    EXPECT_EQ(venue->patchConfs->size(), confs);
    ASSERT_NE(links().geometryLinks.findGroup(old), nullptr);
    EXPECT_EQ(links().geometryLinks.findGroup(old)->getMaster(), old);
}

// A presenter whose add makes no group (the model knows no such class): the swap stops before the
// old groups go.
TEST_F(TypeSwapTest, AnAddThatMakesNoGroupKeepsTheOldGroups)
{
    SpeakerGroup* heir = addGroup("Q4NCSpeakerArray", "heir");
    SpeakerGroup* old = addGroup("Q4NCSpeakerArray", "old");
    links().geometryLinks.link(heir, old);
    EXPECT_EQ(refusal<UserInputE>([&] { views().sawapType("GhostArray"); }),
              "Atempting to add a speaker array of a type the venue can not make: \"GhostArray\". | "
              "There is no speaker array of the type \"GhostArray\".");
    ASSERT_EQ(speakers().size(), 2);
    EXPECT_EQ(speakers().at(0), heir);
    EXPECT_EQ(speakers().at(1), old);
    EXPECT_EQ(speakers().selected, old);
    ASSERT_NE(links().geometryLinks.findGroup(old), nullptr);
    EXPECT_EQ(links().geometryLinks.findGroup(old)->getMaster(), old);
}

// A group whose init throws leaves the venue and the former selection comes back; the presenter
// passes the failure on as RethrowableE.
TEST_F(TypeSwapTest, AGroupWhoseInitFailsLeavesTheVenue)
{
    SpeakerGroup* kept = addGroup("Q4NCSpeakerArray", "kept");
    const int confs = venue->patchConfs->size();
    FailingArray::failInit = true;
    EXPECT_EQ(refusal<RethrowableE>([&] { views().add("FailingArray"); }), "The array could not be set up.");
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected, kept);
    EXPECT_EQ(venue->patchConfs->size(), confs);
    // The swap's add fails the same way, and the old group stays.
    EXPECT_EQ(refusal<RethrowableE>([&] { views().sawapType("FailingArray"); }), "The array could not be set up.");
    ASSERT_EQ(speakers().size(), 1);
    EXPECT_EQ(speakers().selected, kept);
}

// A configuration that took its input level from a deleted group falls back to its own default
// and reads no freed group (ASan would report it).
TEST_F(TypeSwapTest, RemovingAGroupClearsTheInputLevelLinksToIt)
{
    SpeakerGroup* follower = addGroup("Q4NCSpeakerArray", "follower");
    SpeakerGroup* stackFollower = addGroup("Q4NStack", "stack follower");
    SpeakerGroup* followed = addGroup("Q4NCSpeakerArray", "followed");
    follower->patchConf->setInputLevelChoice(3);
    follower->patchConf->setInputLevelLink(followed);
    stackFollower->patchConf->setInputLevelChoice(3);
    stackFollower->patchConf->setInputLevelLink(followed);
    followed->patchConf->setInputLevelChoice(1);
    followed->patchConf->setUserDefinedInputLevel(-7.5);
    EXPECT_EQ(follower->patchConf->getCtrlInputLevel(), -7.5);

    host.answer = 1;
    presenterOf("Q4NCSpeakerArray")->deleteSelected(true);
    ASSERT_EQ(speakers().size(), 2);
    EXPECT_EQ(follower->patchConf->getInputLevelLink(), nullptr);
    EXPECT_EQ(stackFollower->patchConf->getInputLevelLink(), nullptr);
    EXPECT_EQ(follower->patchConf->getInputLevelChoice(), 3);
    follower->patchConf->setInputLevelChoice(2);
    const double ownDefault = follower->patchConf->getCtrlInputLevel();
    follower->patchConf->setInputLevelChoice(3);
    EXPECT_EQ(follower->patchConf->getCtrlInputLevel(), ownDefault);
    stackFollower->patchConf->getCtrlInputLevel();
}

} // namespace
} // namespace entry_test
