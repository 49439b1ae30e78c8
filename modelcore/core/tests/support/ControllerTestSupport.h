#pragma once
// A patch configuration that only holds controllers, and counters on the controller-window slots,
// for the controller, channel and filter tests.

#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include <basetools/FrequencyTables.h>
#include <basetools/XmlGuards.h>
#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace controllertest {

// A configuration with a chosen input level that counts its modified marks.
class TestPatchConf : public PatchConf {
public:
    double inputLevelAsChGain = 0.0;
    int modifiedMarks = 0;

    std::string getClassType() override { return "TestPatchConf"; }
    int getGroupSize() override { return 2; }
    void crateAndConnectAmps() override {}
    void makeDefaultCtrlConnection() override {}
    void setChannel2AmpConnection(int, int, int, int) override {}
    void getChannel2AmpConnection(int&, int&, int, int) override {}
    void setChannel2AmpConnection(int, int, int) override {}
    void delChannel2AmpConnection(int, int) override {}
    void setDefChannelHLFParams(int, int) override {}
    char getChannelConnSectType(int, int) override { return 'u'; }
    char getChannelSectTypeParams(int, int) override { return 'u'; }
    std::string getPtchConfName() override { return "TestPatchConf"; }
    double getCtrlInputLevel() override { return inputLevelAsChGain; }
    xmlNode* createFullXmlNode() override { return nullptr; }
    xmlNode* createXmlNode() override { return nullptr; }
    int loadFromXml(xmlNode*) override { return 0; }
    void storeCtrlAndConSetInXmlNode(xmlNode*) override {}
    bool restoreCtrlAndConSetFromXmlNode(xmlNode*) override { return false; }
    void loadDefaultConfIfNecesary(bool) override {}
    double getCtrlInputLevelAsChGain() override { return inputLevelAsChGain; }
    void setIsModified() override
    {
        ++modifiedMarks;
        PatchConf::setIsModified();
    }
};

// Row of Plenaro36CenterFreqTable at 1000 * 2^(k/36) Hz.
inline int gridRow(int k) { return 202 + k; }
// Row of Ctrl36CenterFreqTable at 1000 * 2^(k/36) Hz.
inline int ctrlRow(int k) { return 240 + k; }
// Row of CtrlQTable holding the value q.
inline int qRow(double q)
{
    for (int i = 0; i < CtrlQTableLength; ++i)
        if (CtrlQTable[i].value == q)
            return i;
    ADD_FAILURE() << "no Q row " << q;
    return 0;
}

// Counts of every controller-window slot and the configuration-selection slot.
struct SlotCounts {
    static inline int gainTrim = 0;
    static inline int psGain = 0;
    static inline int psFreq = 0;
    static inline int psQ = 0;
    static inline int patchConfSel = 0;
    static void reset() { gainTrim = psGain = psFreq = psQ = patchConfSel = 0; }
};

// Installs a relay whose controller slots count their calls; removes it afterwards.
class RelayFixture : public ::testing::Test {
protected:
    std::unique_ptr<CallBacks> relay = std::make_unique<CallBacks>();

    void SetUp() override
    {
        SlotCounts::reset();
        ControllerCallBacks& c = relay->patchConfCallBacks.controllerCallBacks;
        c.updateGainTrimSlot = [] { ++SlotCounts::gainTrim; };
        c.updatePSFilterGainSlot = [] { ++SlotCounts::psGain; };
        c.updatePSFilterFreqSlot = [] { ++SlotCounts::psFreq; };
        c.updatePSFilterQSlot = [] { ++SlotCounts::psQ; };
        relay->patchConfCallBacks.updatePatchConfSelSlot1 = [] { ++SlotCounts::patchConfSel; };
        callBacks = relay.get();
    }
    void TearDown() override { callBacks = nullptr; }
};

// A configuration whose controller 1 (made here when the configuration has none) is at hand,
// computing on the grid rows first..last.
struct Rig {
    TestPatchConf conf;
    std::unique_ptr<Controller> ownController;
    Controller* controller = nullptr;

    explicit Rig(int first = gridRow(-36), int last = gridRow(36))
    {
        conf.firstFreqIndex = first;
        conf.lastFreqIndex = last;
        if (conf.controllers[0] != nullptr) {
            controller = conf.controllers[0];
        } else {
            ownController = std::make_unique<Controller>(&conf);
            controller = ownController.get();
        }
    }
    Channel& channel(int i) { return *controller->channels[static_cast<std::size_t>(i)]; }
};

// A file in the test's own temporary folder, deleted with the object.
class TempFile {
public:
    explicit TempFile(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("plenaro-ctrl-" + std::to_string(::getpid()) + "-" + name))
    {
    }
    ~TempFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Writes element as the root of a document at path and returns the file's text.
inline std::string saveAsDocument(xmlNode* element, const std::filesystem::path& path)
{
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlDocSetRootElement(doc, element);
    const int written = xmlSaveFormatFileEnc(path.c_str(), doc, "UTF-8", 1);
    xmlFreeDoc(doc);
    EXPECT_GT(written, 0);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string text;
    if (f != nullptr) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// A parsed document, freed with the object.
struct Document {
    xmlDoc* doc = nullptr;
    explicit Document(const std::filesystem::path& path) : doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET)) {}
    explicit Document(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "memory.xml", nullptr, XML_PARSE_NONET))
    {
    }
    ~Document() { xmlFreeDoc(doc); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    xmlNode* root() const { return doc != nullptr ? xmlDocGetRootElement(doc) : nullptr; }
};

inline std::string attribute(xmlNode* node, const char* name)
{
    const XmlString raw(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
    return raw ? raw.str() : "<absent>";
}

inline std::string name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The element children of node.
inline std::vector<xmlNode*> elements(xmlNode* node)
{
    std::vector<xmlNode*> out;
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.push_back(c);
    return out;
}

} // namespace controllertest
