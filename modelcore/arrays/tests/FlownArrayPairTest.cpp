// Two Q4NM or two Q4NMD arrays sharing one patch configuration: forming the pair, removing either
// array (nothing may keep pointing at it), the shared input level and channels, and the pair in the
// project file.

#include "support/FamilyArrayVenue.h"

#include <modelcore/Controller.h>
#include <modelcore/OneRackPatchConf.h>
#include <modelcore/PairedFlownSpeakerArray.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Q4NMDSpeakerArray.h>
#include <modelcore/Q4NMSpeakerArray.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using family_array_test::FamilyArrayVenue;
using family_array_test::Node;
using Role = PairedFlownSpeakerArray::PairRole;

using array_xml_test::X;

class ArrayPair : public FamilyArrayVenue, public ::testing::WithParamInterface<const char*> {
public:
    PairedFlownSpeakerArray* first = nullptr;
    PairedFlownSpeakerArray* second = nullptr;

    void SetUp() override
    {
        FamilyArrayVenue::SetUp();
        if (HasFatalFailure())
            return;
        first = add<PairedFlownSpeakerArray>(GetParam());
        ASSERT_NE(first, nullptr);
        first->setCabinetsNo(3);
        second = first->addPartner();
        ASSERT_NE(second, nullptr);
        second->setCabinetsNo(2);
    }

    OneRackPatchConf& conf() { return *first->oneRackPatchConf(); }

    bool listed(SpeakerGroup* g, ArrayPatchConf& c)
    {
        return std::find(c.speakerGroups.begin(), c.speakerGroups.end(), g) != c.speakerGroups.end();
    }
};

// The second array shares the first one's configuration and starts in manual design; a second
// configuration or a third array would leave two arrays claiming one amplifier rack.
TEST_P(ArrayPair, PartnerSharesTheConfigurationAsSecondGroup)
{
    EXPECT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(second->ownPatchConf, first->ownPatchConf);
    EXPECT_EQ(second->patchConf, first->ownPatchConf);
    EXPECT_EQ(conf().speakerGroup, first);
    EXPECT_EQ(conf().secondSpeakerGroup, second);
    EXPECT_EQ(conf().speakerGroups, (std::vector<SpeakerGroup*>{first, second}));
    EXPECT_EQ(first->pairRole(), Role::first);
    EXPECT_EQ(second->pairRole(), Role::second);
    EXPECT_EQ(first->partner(), second);
    EXPECT_EQ(second->partner(), first);
    EXPECT_FALSE(first->getManualDesign());
    EXPECT_TRUE(second->getManualDesign());
    EXPECT_EQ(first->addPartner(), nullptr);
    EXPECT_EQ(second->addPartner(), nullptr);
    // Both small arrays are fed from the one rack.
    EXPECT_EQ(conf().getAmpsModsGrpsNo(), 2);
}

// Removing the first array leaves the second as the only, first, group of a rebuilt configuration;
// removing it then removes the configuration. No list may keep the removed array (ASan checks the
// later deletion of the project).
TEST_P(ArrayPair, RemovingTheFirstPromotesTheSecond)
{
    OneRackPatchConf* c = &conf();
    removeGroup(first);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(c->speakerGroup, second);
    EXPECT_EQ(c->secondSpeakerGroup, nullptr);
    EXPECT_EQ(c->speakerGroups, (std::vector<SpeakerGroup*>{second}));
    EXPECT_EQ(second->pairRole(), Role::first);
    EXPECT_EQ(c->getAmpsModsGrpsNo(), 1) << "the amplifiers are rebuilt for the remaining array";
    second->setCabinetsNo(4);
    removeGroup(second);
    EXPECT_EQ(venue->patchConfs->size(), 0);
}

// Removing the second array leaves the first alone in its configuration.
TEST_P(ArrayPair, RemovingTheSecondLeavesTheFirstAlone)
{
    OneRackPatchConf* c = &conf();
    removeGroup(second);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    EXPECT_EQ(c->speakerGroup, first);
    EXPECT_EQ(c->secondSpeakerGroup, nullptr);
    EXPECT_EQ(c->speakerGroups, (std::vector<SpeakerGroup*>{first}));
    EXPECT_EQ(c->getAmpsModsGrpsNo(), 1);
    first->setCabinetsNo(5);
    EXPECT_EQ(first->addPartner() != nullptr, true) << "a new partner can join again";
}

// The second array plays at the first one's input level: copying another level into it changes
// nothing, while the first takes it.
TEST_P(ArrayPair, SecondKeepsTheSharedInputLevel)
{
    auto* other = add<PairedFlownSpeakerArray>(GetParam());
    ASSERT_NE(other, nullptr);
    other->ownPatchConf->setUserDefinedInputLevel(-7.0);
    other->ownPatchConf->setInputLevelChoice(1);
    conf().setInputLevelChoice(2);
    second->copyInputLevelFrom(other);
    EXPECT_EQ(conf().inputLevelChoice, 2);
    first->copyInputLevelFrom(other);
    EXPECT_EQ(conf().inputLevelChoice, 1);
    EXPECT_EQ(conf().getUserDefinedInputLevel(), -7.0);
}

// Between a pair on a user-defined configuration each array's half of the first controller's
// channel list refers to the partner's channels; a predefined configuration is left alone.
TEST_P(ArrayPair, SharedChannelsReferToThePartners)
{
    Controller* c = conf().controllers[0];
    ASSERT_NE(c, nullptr);
    const std::vector<Channel*> before = c->channels;
    conf().defaultConfiguration = true;
    second->copyPatchConfFrom(first);
    EXPECT_EQ(c->channels, before) << "a predefined configuration keeps its channels";

    conf().defaultConfiguration = false;
    second->copyPatchConfFrom(first);
    EXPECT_EQ(c->channels, (std::vector<Channel*>{before[0], before[1], before[2], before[0], before[1], before[2]}));
    c->channels = before;
    first->copyPatchConfFrom(second);
    EXPECT_EQ(c->channels, (std::vector<Channel*>{before[3], before[4], before[5], before[3], before[4], before[5]}));
    c->channels = before;
}

// Saving and reopening keeps the pair: one configuration with the first and the second group, each
// array's "PatchConfSpeakerIdx" 0 and 1, and the same bytes when saved again.
TEST_P(ArrayPair, PairReopensAsFirstAndSecondGroup)
{
    const std::string a = path("pair-a.prj"), b = path("pair-b.prj");
    venue->saveProjectToFile(a);
    venue_test::SchemaCheck schema;
    EXPECT_EQ(schema.problems(a), "");
    venue->loadProjectFormFile(a);
    ASSERT_EQ(venue->speakers->size(), 2);
    ASSERT_EQ(venue->patchConfs->size(), 1);
    auto* p = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->at(0));
    auto* q = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->at(1));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(p->pairRole(), Role::first);
    EXPECT_EQ(q->pairRole(), Role::second);
    EXPECT_EQ(p->ownPatchConf, q->ownPatchConf);
    EXPECT_EQ(q->patchConf, p->ownPatchConf);
    EXPECT_EQ(p->getCabinetsNo(), 3);
    EXPECT_EQ(q->getCabinetsNo(), 2);
    venue->saveProjectToFile(b);
    EXPECT_EQ(readText(a), readText(b));
    // Deleting the reopened pair in either order must leave nothing behind.
    removeGroup(p);
    removeGroup(q);
    EXPECT_EQ(venue->patchConfs->size(), 0);
}

// A new pair of the parameter's type on a user-defined configuration, the only arrays of the venue.
class SharedPair : public ArrayPair {
public:
    using Doc = XmlDocPtr;

    void formUserDefinedPair()
    {
        venue->speakers->clearAll();
        first = add<PairedFlownSpeakerArray>(GetParam());
        ASSERT_NE(first, nullptr);
        first->setCabinetsNo(3);
        second = first->addPartner();
        ASSERT_NE(second, nullptr);
        second->setCabinetsNo(2);
        conf().defaultConfiguration = false;
        conf().userConfName = "Shared";
        ASSERT_NE(conf().controllers[0], nullptr);
    }

    // The pair of the reopened project.
    void takeReopenedPair()
    {
        ASSERT_EQ(venue->speakers->size(), 2);
        first = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->at(0));
        second = dynamic_cast<PairedFlownSpeakerArray*>(venue->speakers->at(1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(second->partner(), first);
        ASSERT_NE(conf().controllers[0], nullptr);
    }

    std::vector<Channel*>& list() { return conf().controllers[0]->channels; }

    // The saved list entries ("ControllerChannel") of the one configuration's first controller.
    static void firstControllerEntries(xmlNode* node, std::vector<xmlNode*>& entries)
    {
        for (xmlNode* n = node; n != nullptr && entries.empty(); n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (xmlStrcmp(n->name, X("Controller")) == 0 && xmlGetIntProp(n, "controllerIndex") == 0) {
                for (xmlNode* c = n->children; c != nullptr; c = c->next)
                    if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, X("ControllerChannel")) == 0)
                        entries.push_back(c);
                return;
            }
            firstControllerEntries(n->children, entries);
        }
    }

    static std::string text(xmlNode* n)
    {
        xmlBuffer* b = xmlBufferCreate();
        xmlNodeDump(b, n->doc, n, 0, 0);
        std::string out = reinterpret_cast<const char*>(xmlBufferContent(b));
        xmlBufferFree(b);
        return out;
    }
};

// Which array of the pair lets its half of the first controller's list refer to the partner's
// channels before the project is saved.
struct ShareCase {
    const char* name;
    Role sharer;
};

// A shared channel is saved once per list entry; reopened, the pair must share that half again (else
// a later change through one array reaches only its own half) and save the same bytes, while a pair
// that shared nothing keeps six channels.
TEST_P(SharedPair, SharedHalfStaysSharedWhenReopened)
{
    for (const ShareCase& k : {ShareCase{"SecondShares", Role::second}, ShareCase{"FirstShares", Role::first},
                               ShareCase{"NothingShared", Role::neither}}) {
        SCOPED_TRACE(k.name);
        formUserDefinedPair();
        if (HasFatalFailure())
            return;
        if (k.sharer == Role::second)
            second->copyPatchConfFrom(first);
        else if (k.sharer == Role::first)
            first->copyPatchConfFrom(second);
        const bool shared = k.sharer != Role::neither;
        list()[3]->incGain(-25);
        const double saved = list()[3]->gain;
        EXPECT_EQ(list()[0]->gain == saved, shared);

        const std::string a = path(std::string("shared-a-") + k.name + ".prj");
        const std::string b = path(std::string("shared-b-") + k.name + ".prj");
        venue->saveProjectToFile(a);
        {
            Doc doc(xmlReadFile(a.c_str(), nullptr, XML_PARSE_NONET));
            ASSERT_NE(doc, nullptr);
            std::vector<xmlNode*> entries;
            firstControllerEntries(xmlDocGetRootElement(doc.get()), entries);
            ASSERT_EQ(entries.size(), 6u);
            for (std::size_t e = 0; e < 3; ++e)
                EXPECT_EQ(text(entries[e]) == text(entries[e + 3]), shared) << "entry " << e;
        }

        venue->loadProjectFormFile(a);
        takeReopenedPair();
        if (HasFatalFailure())
            return;
        // The half that referred keeps referring to the same channels as before the save.
        const std::size_t owner = k.sharer == Role::first ? 3 : 0;
        for (std::size_t e = 0; e < 3; ++e) {
            EXPECT_EQ(list()[e] == list()[e + 3], shared) << "entry " << e;
            EXPECT_EQ(list()[e], &conf().controllers[0]->embeddedChannels[e + owner]) << "entry " << e;
        }
        EXPECT_EQ(list()[3]->gain, saved);
        venue->saveProjectToFile(b);
        EXPECT_EQ(readText(a), readText(b));

        // A change through one half after the reopening.
        const double other = list()[1]->gain, own = list()[4]->gain;
        list()[4]->incGain(10);
        EXPECT_NEAR(list()[4]->gain, own + 1.0, 1e-9);
        EXPECT_EQ(list()[1]->gain, shared ? list()[4]->gain : other);
    }
}

// The two copies of a shared channel in a file should agree; where a file's copies differ, the
// first copy holds, and the pair still shares the channel.
TEST_P(SharedPair, DifferingCopiesKeepTheFirst)
{
    formUserDefinedPair();
    if (HasFatalFailure())
        return;
    second->copyPatchConfFrom(first);
    list()[0]->incGain(-20);
    const double firstCopy = list()[0]->gain;
    const std::string a = path("copies-a.prj"), b = path("copies-b.prj");
    venue->saveProjectToFile(a);
    {
        Doc doc(xmlReadFile(a.c_str(), nullptr, XML_PARSE_NONET));
        ASSERT_NE(doc, nullptr);
        std::vector<xmlNode*> entries;
        firstControllerEntries(xmlDocGetRootElement(doc.get()), entries);
        ASSERT_EQ(entries.size(), 6u);
        xmlSetProp(entries[3], X("gain"), X("-5.5"));
        ASSERT_GT(xmlSaveFile(b.c_str(), doc.get()), 0);
    }
    venue->loadProjectFormFile(b);
    takeReopenedPair();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(list()[3], list()[0]);
    EXPECT_EQ(list()[0]->gain, firstCopy);
}

// An array recorded as neither group of its configuration leaves its list too when it goes, and the
// configuration stays for the arrays still using it.
TEST_P(ArrayPair, NeitherGroupLeavesTheListWhenRemoved)
{
    Node node(second->createXmlNode());
    xmlSetStrProp(node.get(), "Type", second->getClassType());
    xmlSetIntProp(family_array_test::child(node.get(), "PatchConfLinks"), "PatchConfSpeakerIdx", 7);
    auto* stray = load<PairedFlownSpeakerArray>(GetParam(), node.get());
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->pairRole(), Role::neither);
    EXPECT_TRUE(listed(stray, conf()));
    OneRackPatchConf* c = &conf();
    removeGroup(first);
    removeGroup(second);
    ASSERT_EQ(venue->patchConfs->size(), 1) << "the stray array still uses it";
    EXPECT_EQ(c->speakerGroups, (std::vector<SpeakerGroup*>{stray}));
    removeGroup(stray);
    EXPECT_EQ(venue->patchConfs->size(), 0);
}

// One row per bad pair link: the role a file claims is already another array's, or is missing.
struct LinkCase {
    const char* name;
    const char* value; // null: the attribute is removed
};

class ArrayPairLinks : public ArrayPair {};

// A file claiming a taken role, or none, fails the load with ProjectLoadE naming the attribute;
// accepted, two arrays would claim one group of the rack.
TEST_P(ArrayPairLinks, TakenOrMissingRoleFailsTheLoad)
{
    for (const LinkCase& k : {LinkCase{"FirstTaken", "0"}, LinkCase{"SecondTaken", "1"}, LinkCase{"Missing", nullptr}}) {
        Node node(first->createXmlNode());
        xmlSetStrProp(node.get(), "Type", first->getClassType());
        xmlNode* link = family_array_test::child(node.get(), "PatchConfLinks");
        if (k.value != nullptr)
            xmlSetProp(link, X("PatchConfSpeakerIdx"), X(k.value));
        else
            xmlUnsetProp(link, X("PatchConfSpeakerIdx"));
        try {
            load(GetParam(), node.get());
            ADD_FAILURE() << k.name << " accepted";
        } catch (const ProjectLoadE& e) {
            EXPECT_NE(std::string(e.what()).find("PatchConfSpeakerIdx"), std::string::npos) << e.what();
        }
        EXPECT_EQ(conf().speakerGroups, (std::vector<SpeakerGroup*>{first, second})) << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ArrayPair, ::testing::Values("Q4NMSpeakerArray", "Q4NMDSpeakerArray"));
INSTANTIATE_TEST_SUITE_P(Types, SharedPair, ::testing::Values("Q4NMSpeakerArray", "Q4NMDSpeakerArray"));
INSTANTIATE_TEST_SUITE_P(Types, ArrayPairLinks, ::testing::Values("Q4NMSpeakerArray", "Q4NMDSpeakerArray"));

} // namespace
