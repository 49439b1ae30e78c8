#include "support/PatchConfTestSupport.h"

#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using patchconftest::Fired;
using patchconftest::ParsedXml;
using patchconftest::ProbeA;
using patchconftest::ProbeB;
using patchconftest::ProbePatchConf;

const char* const wrongNodeText = "The PatchConfs class can not load its data from a xml node with the specified name";

// The nineteen configuration classes of the array and stack types, by the names they register.
const char* const configurationClasses[] = {
    "Q4NArrayPatchConf",        "Q4NCArrayPatchConf",       "Q4NMArrayPatchConf",       "Q4NDArrayPatchConf",
    "Q4NMDArrayPatchConf",      "Q4NMDMixedArrayPatchConf", "Q4NDMixedArrayPatchConf",  "Q4NCDArrayPatchConf",
    "Q4NCDMixedArrayPatchConf", "Q4NStackPatchConf",        "Q4NMStackPatchConf",       "Q4NCStackPatchConf",
    "Q4NMDStackPatchConf",      "Q4NMDMixedStackPatchConf", "Q4NBArrayPatchConf",       "Q4NBDMixedArrayPatchConf",
    "Q4NCDStackPatchConf",      "Q4NCDMixedStackPatchConf", "Q4NBStackPatchConf"};

class PatchConfCollection : public ::testing::Test {
protected:
    std::unique_ptr<CallBacks> relay = std::make_unique<CallBacks>();
    PatchConfs confs;

    void SetUp() override
    {
        patchconftest::installCounters(*relay);
        callBacks = relay.get();
        patchconftest::registerProbes(confs);
        Fired::reset();
        ProbePatchConf::destroyed.clear();
    }
    void TearDown() override
    {
        confs.clearAll();
        callBacks = nullptr;
    }

    // The collection's element as document text.
    static std::string asText(xmlNode* element)
    {
        const XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
        xmlDocSetRootElement(doc.get(), element);
        xmlChar* bytes = nullptr;
        int size = 0;
        xmlDocDumpFormatMemory(doc.get(), &bytes, &size, 1);
        const XmlString owned(bytes);
        return std::string(owned.c_str(), static_cast<std::size_t>(size));
    }

    static ProbePatchConf* probe(PatchConf* conf) { return dynamic_cast<ProbePatchConf*>(conf); }
};

// A new collection is empty, selects nothing and carries its element name.
TEST_F(PatchConfCollection, NewCollectionIsEmpty)
{
    PatchConfs fresh;
    EXPECT_EQ(fresh.size(), 0);
    EXPECT_EQ(fresh.selected, nullptr);
    EXPECT_EQ(fresh.getSelectedIndex(), -1);
    EXPECT_EQ(fresh.xmlNodeName, "PatchConfs");
    EXPECT_EQ(fresh.at(0), nullptr);
}

// Every name the factory knows adds a configuration of that very class and selects it; a name it
// does not know adds nothing and keeps the selection (no configuration class has joined yet, so
// today the nineteen names are all unknown).
TEST_F(PatchConfCollection, AddCreatesOnlyRegisteredClasses)
{
    PatchConf* a = confs.add(ProbeA::getCreateType());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getClassType(), "ProbePatchConfA");
    EXPECT_EQ(confs.selected, a);
    PatchConf* b = confs.add("ProbePatchConfB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getClassType(), "ProbePatchConfB");
    EXPECT_EQ(confs.selected, b);
    EXPECT_EQ(confs.size(), 2);

    std::vector<std::string> names(std::begin(configurationClasses), std::end(configurationClasses));
    names.insert(names.end(), {"", "probepatchconfa", "ProbePatchConfA ", "PatchConf"});
    for (const std::string& name : names) {
        const int before = confs.size();
        PatchConf* selectedBefore = confs.selected;
        const bool registered = confs.factory.creators.count(name) > 0;
        PatchConf* made = confs.add(name);
        if (registered) {
            ASSERT_NE(made, nullptr) << name;
            EXPECT_EQ(made->getClassType(), name);
            EXPECT_EQ(confs.selected, made);
            EXPECT_EQ(confs.size(), before + 1);
        } else {
            EXPECT_EQ(made, nullptr) << name;
            EXPECT_EQ(confs.size(), before) << name;
            EXPECT_EQ(confs.selected, selectedBefore) << name;
        }
    }
}

// Selecting or reading outside the list changes nothing and gives null.
TEST_F(PatchConfCollection, OutOfRangeSelectAndAtChangeNothing)
{
    PatchConf* a = confs.add("ProbePatchConfA");
    PatchConf* b = confs.add("ProbePatchConfB");
    confs.select(0);
    EXPECT_EQ(confs.selected, a);
    for (int i : {-1, confs.size(), 99}) {
        confs.select(i);
        EXPECT_EQ(confs.selected, a) << i;
        EXPECT_EQ(confs.at(i), nullptr) << i;
    }
    EXPECT_EQ(confs.at(1), b);
    EXPECT_EQ(confs.getIndexOf(b), 1);
    EXPECT_EQ(confs.getIndexOf(nullptr), -1);
    EXPECT_EQ(confs.getSelectedIndex(), 0);
}

// A removed configuration is never left selected; removing another one keeps the selection.
TEST_F(PatchConfCollection, RemovedConfigurationIsNeverLeftSelected)
{
    PatchConf* a = confs.add("ProbePatchConfA");
    PatchConf* b = confs.add("ProbePatchConfB");
    PatchConf* c = confs.add("ProbePatchConfA");
    confs.select(1);
    confs.remove(a);
    EXPECT_EQ(confs.selected, b);
    EXPECT_EQ(confs.size(), 2);
    confs.remove(b);
    EXPECT_EQ(confs.selected, nullptr);
    EXPECT_EQ(confs.getSelectedIndex(), -1);
    EXPECT_EQ(confs.at(0), c);
    EXPECT_EQ(ProbePatchConf::destroyed, (std::vector<const PatchConf*>{a, b}));

    // Without a selection remove() does nothing; with one it deletes exactly that one.
    confs.remove();
    EXPECT_EQ(confs.size(), 1);
    confs.select(0);
    confs.remove();
    EXPECT_EQ(confs.size(), 0);
    EXPECT_EQ(confs.selected, nullptr);
}

// A configuration of no list is not the collection's to delete.
TEST_F(PatchConfCollection, RemoveLeavesForeignConfigurationsAlone)
{
    confs.add("ProbePatchConfA");
    ProbeB foreign;
    confs.remove(&foreign);
    EXPECT_EQ(confs.size(), 1);
    EXPECT_TRUE(ProbePatchConf::destroyed.empty());
}

// Clearing deletes every configuration from the last to the first and leaves no selection; the
// destructor does the same.
TEST_F(PatchConfCollection, ClearAllDeletesFromTheLast)
{
    PatchConf* a = confs.add("ProbePatchConfA");
    PatchConf* b = confs.add("ProbePatchConfB");
    PatchConf* c = confs.add("ProbePatchConfA");
    confs.clearAll();
    EXPECT_EQ(confs.size(), 0);
    EXPECT_EQ(confs.selected, nullptr);
    EXPECT_EQ(ProbePatchConf::destroyed, (std::vector<const PatchConf*>{c, b, a}));

    ProbePatchConf::destroyed.clear();
    PatchConf* first = nullptr;
    PatchConf* second = nullptr;
    {
        PatchConfs scoped;
        patchconftest::registerProbes(scoped);
        first = scoped.add("ProbePatchConfB");
        second = scoped.add("ProbePatchConfB");
    }
    EXPECT_EQ(ProbePatchConf::destroyed, (std::vector<const PatchConf*>{second, first}));
}

// Saving and loading must bring back the same classes in the same order, each configuration
// loaded from its own element, with "Type" added last to each element.
TEST_F(PatchConfCollection, SavedCollectionLoadsBackInOrder)
{
    auto* one = probe(confs.add("ProbePatchConfA"));
    auto* two = probe(confs.add("ProbePatchConfB"));
    auto* three = probe(confs.add("ProbePatchConfA"));
    one->setCtrlNo(2);
    one->inputLevelChoice = 1;
    one->userDefinedInputLevel = -12.5;
    two->setCtrlNo(3);
    two->controllers[2]->channels[5]->gainTrim = 1.5;
    two->crateAndConnectAmps();
    two->setChannel2AmpConnection(2, 4, 5);
    three->controllers[0]->channels[1]->lpFilter.cutOffFreqIndex = 300;
    three->controllers[0]->channels[1]->lpFilter.enabled = true;

    xmlNode* element = confs.createXmlNode();
    ASSERT_NE(element, nullptr);
    std::vector<std::string> lastAttributes;
    for (xmlNode* child = element->children; child != nullptr; child = child->next) {
        xmlAttr* last = child->properties;
        while (last != nullptr && last->next != nullptr)
            last = last->next;
        lastAttributes.push_back(last != nullptr ? reinterpret_cast<const char*>(last->name) : "");
    }
    EXPECT_EQ(lastAttributes, (std::vector<std::string>{"Type", "Type", "Type"}));
    const std::string text = asText(element);

    PatchConfs loaded;
    patchconftest::registerProbes(loaded);
    ParsedXml doc(text);
    loaded.createObjectsFromXml(doc.root());
    EXPECT_EQ(loaded.selected, nullptr);
    ASSERT_EQ(loaded.size(), 3);
    loaded.loadFromXml(doc.root());
    const std::vector<std::string> classes = {"ProbePatchConfA", "ProbePatchConfB", "ProbePatchConfA"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.at(i)->getClassType(), classes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(probe(loaded.at(i))->xmlLoads, 1);
    }
    auto* back1 = probe(loaded.at(0));
    auto* back2 = probe(loaded.at(1));
    auto* back3 = probe(loaded.at(2));
    EXPECT_EQ(back1->getCtrlNo(), 2);
    EXPECT_EQ(back1->getInputLevelChoice(), 1);
    EXPECT_EQ(back1->getUserDefinedInputLevel(), -12.5);
    EXPECT_EQ(back2->getCtrlNo(), 3);
    EXPECT_EQ(back2->controllers[2]->channels[5]->gainTrim, 1.5);
    ASSERT_EQ(back2->amplifiers.size(), 6u);
    EXPECT_EQ(back2->amplifiers[5].channel, back2->controllers[2]->channels[4]);
    EXPECT_EQ(back3->getCtrlNo(), 1);
    EXPECT_TRUE(back3->controllers[0]->channels[1]->lpFilter.enabled);
    EXPECT_EQ(back3->controllers[0]->channels[1]->lpFilter.cutOffFreqIndex, 300);
}

// An element of another name must make both passes refuse it with the collection's own text.
TEST_F(PatchConfCollection, WrongElementNameFailsBothPasses)
{
    confs.add("ProbePatchConfA");
    ParsedXml doc("<PatchConf><PatchConfiguration Type=\"ProbePatchConfA\"/></PatchConf>");
    for (int pass = 0; pass < 2; ++pass) {
        try {
            if (pass == 0)
                confs.createObjectsFromXml(doc.root());
            else
                confs.loadFromXml(doc.root());
            ADD_FAILURE() << "pass " << pass << " accepted the element";
        } catch (const ProjectLoadE& e) {
            EXPECT_STREQ(e.what(), wrongNodeText);
        }
    }
    EXPECT_THROW(confs.createObjectsFromXml(nullptr), ProjectLoadE);
    EXPECT_EQ(confs.size(), 1);
}

// A "Type" that names no registered class fails the load naming the element and the attribute, and
// adds nothing at all: no null entry, and no half of the file's configurations.
TEST_F(PatchConfCollection, UnknownTypeFailsTheLoadAndAddsNothing)
{
    PatchConf* existing = confs.add("ProbePatchConfB");
    ParsedXml doc("<PatchConfs><PatchConfiguration Type=\"ProbePatchConfA\"/><!-- a note -->"
                  "<PatchConfiguration Type=\"NoSuchArrayPatchConf\"/>"
                  "<PatchConfiguration Type=\"ProbePatchConfB\"/></PatchConfs>");
    ProbePatchConf::destroyed.clear();
    try {
        confs.createObjectsFromXml(doc.root());
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("\"Type\" attribute"), std::string::npos) << text;
        EXPECT_NE(text.find("\"PatchConfiguration\" element 2"), std::string::npos) << text;
        EXPECT_NE(text.find("\"NoSuchArrayPatchConf\""), std::string::npos) << text;
    }
    EXPECT_EQ(confs.size(), 1);
    EXPECT_EQ(confs.at(0), existing);
    EXPECT_EQ(ProbePatchConf::destroyed.size(), 1u) << "the configuration made before the refusal is freed";
}

// A child without "Type" raises XmlPropE naming the attribute, again adding nothing.
TEST_F(PatchConfCollection, MissingTypeFailsTheLoadAndAddsNothing)
{
    ParsedXml doc("<PatchConfs><PatchConfiguration Type=\"ProbePatchConfA\"/><PatchConfiguration/></PatchConfs>");
    try {
        confs.createObjectsFromXml(doc.root());
        ADD_FAILURE() << "accepted";
    } catch (const XmlPropE& e) {
        const std::string text = std::string(e.what()) + " " + e.whatDetailed();
        EXPECT_NE(text.find("Type"), std::string::npos) << text;
    }
    EXPECT_EQ(confs.size(), 0);
}

// The second pass pairs the k-th child with the k-th configuration; a child of another class than
// its configuration's is refused rather than misread, and children beyond the list load nothing.
TEST_F(PatchConfCollection, SecondPassPairsEachChildWithItsConfiguration)
{
    auto* a = probe(confs.add("ProbePatchConfA"));
    ParsedXml mismatch("<PatchConfs><PatchConfiguration Type=\"ProbePatchConfB\" InputLevelChoice=\"1\" "
                       "UserDefinedInputLevel=\"3\"/></PatchConfs>");
    try {
        confs.loadFromXml(mismatch.root());
        ADD_FAILURE() << "accepted";
    } catch (const ProjectLoadE& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("\"Type\" attribute"), std::string::npos) << text;
        EXPECT_NE(text.find("\"PatchConfiguration\" element"), std::string::npos) << text;
    }
    EXPECT_EQ(a->xmlLoads, 0);

    ParsedXml extra("<PatchConfs><PatchConfiguration Type=\"ProbePatchConfA\" InputLevelChoice=\"3\" "
                    "UserDefinedInputLevel=\"-2\"/><PatchConfiguration Type=\"ProbePatchConfA\" "
                    "InputLevelChoice=\"1\" UserDefinedInputLevel=\"4\"/></PatchConfs>");
    confs.loadFromXml(extra.root());
    EXPECT_EQ(a->xmlLoads, 1);
    EXPECT_EQ(a->getInputLevelChoice(), 3);
    EXPECT_EQ(confs.size(), 1);
}

} // namespace
