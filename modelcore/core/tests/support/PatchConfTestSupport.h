#pragma once
// Patch configurations of no array type, made the way the configuration classes are (a static class
// name and creator for the factory, the project element "PatchConfiguration" with its controllers),
// and a relay that counts what the configurations fire.

#include <modelcore/Amplifier.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>

#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace patchconftest {

// What the configurations fired since the last reset.
struct Fired {
    static inline int warnings = 0;
    static inline std::string lastWarning;
    static inline int patchConfSel = 0;
    static inline int canvasRefresh = 0;
    static inline int controllerWin = 0;

    // Leaves ProbePatchConf::destroyed alone; that list has to be cleared separately.
    static void reset()
    {
        warnings = patchConfSel = canvasRefresh = controllerWin = 0;
        lastWarning.clear();
    }
    // Keeps only the newest text: after two warnings the count is 2 and lastWarning holds the
    // second. The caller gets 1 for every warning.
    static int warn(std::string text)
    {
        ++warnings;
        lastWarning = std::move(text);
        return 1;
    }
    static void sel() { ++patchConfSel; }
    static void canvas() { ++canvasRefresh; }
    static void ctrlWin() { ++controllerWin; }
};

// Fills the slots of relay with the counters of Fired.
inline void installCounters(CallBacks& relay)
{
    // The slots get static functions, so the relay depends on no object's lifetime, and two relays
    // set up this way add to the same counters.
    relay.showWarningMessageSlot = Fired::warn;
    relay.patchConfCallBacks.updatePatchConfSelSlot1 = Fired::sel;
    relay.patchDiagramCallBacks.cnavasRefreshSlot = Fired::canvas;
    relay.patchConfCallBacks.controllerCallBacks.updateControllerWinSlot = Fired::ctrlWin;
}

// A configuration that stores itself as a modified one: version, input level, its controllers and
// its amplifier connections; the predefined configurations it "loads" are the requested ones, or a
// PatchConfigE when told to fail.
class ProbePatchConf : public PatchConf {
public:
    // Counts calls, including those that end in the exception failDefaultLoad asks for.
    int defaultLoads = 0;
    bool lastForce = false;
    bool failDefaultLoad = false;
    int xmlLoads = 0;
    // Every probe destroyed, in order.
    static inline std::vector<const PatchConf*> destroyed;

    ProbePatchConf()
    {
        defaultConfiguration = true;
        inputLevelChoice = 2;
        userDefinedInputLevel = 10.0;
    }
    // The stored addresses serve for comparison only, because the objects behind them are gone; a
    // later probe may even be allocated at the same address.
    ~ProbePatchConf() override { destroyed.push_back(this); }

    int getGroupSize() override { return 2; }
    void crateAndConnectAmps() override
    {
        // Replaces the whole list, so channels assigned to earlier amplifiers are lost.
        amplifiers.assign(6, Amplifier());
        ampsModsGrpsNo = 2;
        // Integer division puts amplifiers 0 to 2 in parity 0 and 3 to 5 in parity 1.
        for (std::size_t i = 0; i < amplifiers.size(); ++i)
            amplifiers[i].groupParity = static_cast<int>(i / 3) % 2;
    }
    // Needs controllers[0] to exist and the amplifiers to be made already; with an empty amplifier
    // list only the flag changes. Channels repeat every three amplifiers, so amplifiers 1 and 4
    // both get channels[1].
    void makeDefaultCtrlConnection() override
    {
        for (std::size_t i = 0; i < amplifiers.size(); ++i)
            amplifiers[i].channel = controllers[0]->channels[i % 3];
        autoConnections = true;
    }
    void setChannel2AmpConnection(int, int, int, int) override {}
    void getChannel2AmpConnection(int& controller, int& channel, int, int) override { controller = channel = -1; }
    // An amplifier index out of range changes nothing, not even autoConnections. A controller
    // outside 0 to 2, an empty controller slot or a channel outside 0 to 5 disconnects the
    // amplifier instead, and that still counts as a manual change.
    void setChannel2AmpConnection(int controller, int channel, int amplifier) override
    {
        if (amplifier < 0 || amplifier >= static_cast<int>(amplifiers.size()))
            return;
        Controller* c = controller >= 0 && controller < 3 ? controllers[controller] : nullptr;
        amplifiers[static_cast<std::size_t>(amplifier)].channel =
            c != nullptr && channel >= 0 && channel < 6 ? c->channels[static_cast<std::size_t>(channel)] : nullptr;
        autoConnections = false;
    }
    void delChannel2AmpConnection(int, int) override {}
    void setDefChannelHLFParams(int, int) override {}
    char getChannelConnSectType(int, int) override { return 'u'; }
    char getChannelSectTypeParams(int, int) override { return 'u'; }
    std::string getPtchConfName() override { return defaultConfiguration ? "Probe predefined" : userConfName; }
    // The user's level counts only with choice 1. A new probe has choice 2 and level 10.0, so it
    // reports 0.0; switching the choice to 1 makes it report 10.0.
    double getCtrlInputLevel() override { return inputLevelChoice == 1 ? userDefinedInputLevel : 0.0; }
    double getCtrlInputLevelAsChGain() override { return getCtrlInputLevel(); }
    xmlNode* createFullXmlNode() override { return createXmlNode(); }

    // The returned node belongs to no document, so the caller must link it into a tree or free it.
    xmlNode* createXmlNode() override
    {
        xmlNode* node = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("PatchConfiguration"));
        xmlSetProp(node, reinterpret_cast<const xmlChar*>("MjorVersion"), reinterpret_cast<const xmlChar*>("1"));
        xmlSetProp(node, reinterpret_cast<const xmlChar*>("MinorVersion"), reinterpret_cast<const xmlChar*>("0"));
        xmlSetBoolProp(node, "IsReference", false);
        xmlSetIntProp(node, "InputLevelChoice", inputLevelChoice);
        xmlSetFloatProp(node, "UserDefinedInputLevel", userDefinedInputLevel);
        xmlSetIntProp(node, "InputLevelLink", -1);
        storeCtrlAndConSetInXmlNode(node);
        return node;
    }

    int loadFromXml(xmlNode* node) override
    {
        // Raised before anything is read, so it counts attempts.
        ++xmlLoads;
        inputLevelChoice = xmlGetIntProp(node, "InputLevelChoice");
        userDefinedInputLevel = xmlGetFloatProp(node, "UserDefinedInputLevel");
        restoreCtrlAndConSetFromXmlNode(node);
        // What comes from XML is a user's configuration, so getPtchConfName answers with
        // userConfName from here on.
        defaultConfiguration = false;
        modified = true;
        return 0;
    }

    void storeCtrlAndConSetInXmlNode(xmlNode* node) override
    {
        // Controllers must come before the connections: the reader walks the children in document
        // order and needs the controllers to look up channels.
        xmlNode* set = xmlNewChild(node, nullptr, reinterpret_cast<const xmlChar*>("Controllers"), nullptr);
        xmlSetIntProp(set, "ControllerNo", getCtrlNo());
        for (Controller* c : controllers)
            if (c != nullptr)
                xmlAddChild(set, c->createXmlNode());
        xmlNode* connections =
            xmlNewChild(node, nullptr, reinterpret_cast<const xmlChar*>("AmplifierChannelConnections"), nullptr);
        xmlSetBoolProp(connections, "AutoConnections", autoConnections);
        xmlSetBoolProp(connections, "SinglePatchMode", singlePatchMode);
        // Automatic connections need no list, since the reader rebuilds them with
        // makeDefaultCtrlConnection.
        if (autoConnections)
            return;
        for (std::size_t i = 0; i < amplifiers.size(); ++i) {
            Channel* ch = amplifiers[i].channel;
            if (ch == nullptr)
                continue;
            xmlNode* k = xmlNewChild(connections, nullptr, reinterpret_cast<const xmlChar*>("Connection"), nullptr);
            xmlSetIntProp(k, "AmpIndex", static_cast<int>(i));
            // The indices come from the channel and its controller, so a connected channel must
            // have its controller pointer set.
            xmlSetIntProp(k, "ControllerIndex", ch->controller->index);
            xmlSetIntProp(k, "ChannelIndex", ch->channelIndex);
        }
    }

    bool restoreCtrlAndConSetFromXmlNode(xmlNode* node) override
    {
        // False means no child nodes at all; white space between the tags already counts as a
        // child.
        if (node->children == nullptr)
            return false;
        for (xmlNode* x = node->children; x != nullptr; x = x->next) {
            // Skips text nodes, such as the indentation of a formatted file.
            if (x->type != XML_ELEMENT_NODE)
                continue;
            if (std::strcmp(reinterpret_cast<const char*>(x->name), "Controllers") == 0)
                restoreControllersFromXml(x, 0, false, 3, false);
            // Has to happen before connections are applied: with an empty list
            // setChannel2AmpConnection would reject every index. Existing amplifiers are kept.
            if (amplifiers.empty())
                crateAndConnectAmps();
            if (std::strcmp(reinterpret_cast<const char*>(x->name), "AmplifierChannelConnections") == 0) {
                if (xmlGetBoolProp(x, "AutoConnections")) {
                    makeDefaultCtrlConnection();
                    continue;
                }
                for (xmlNode* k = x->children; k != nullptr; k = k->next)
                    if (k->type == XML_ELEMENT_NODE)
                        setChannel2AmpConnection(xmlGetIntProp(k, "ControllerIndex"), xmlGetIntProp(k, "ChannelIndex"),
                                                 xmlGetIntProp(k, "AmpIndex"));
            }
        }
        return true;
    }

    // A requested failure throws before the configuration's state is touched, so loadedDefConf,
    // defaultConfiguration and modified keep their values while defaultLoads and lastForce still
    // record the call.
    void loadDefaultConfIfNecesary(bool force) override
    {
        ++defaultLoads;
        lastForce = force;
        if (failDefaultLoad)
            throw PatchConfigE("The requested factory default patch configuraion could not be loaded. Please try a "
                               "different one.");
        loadedDefConf = requestedDefConf;
        defaultConfiguration = true;
        modified = false;
    }

    // The reader of a stored controller set, for the tests of its checks.
    using PatchConf::restoreControllersFromXml;
};

// Probe configuration classes told apart by their class names "ProbePatchConfA", "ProbePatchConfB", ...
template <char Tag>
class TaggedProbe : public ProbePatchConf {
public:
    // Each Tag has its own string, built on the first call and alive until the program ends, so
    // the reference stays valid. Tag 'A' gives "ProbePatchConfA".
    static const std::string& getCreateType()
    {
        static const std::string classType = std::string("ProbePatchConf") + Tag;
        return classType;
    }
    // The caller owns the new object.
    static PatchConf* create() { return new TaggedProbe<Tag>(); }
    std::string getClassType() override { return getCreateType(); }
};

using ProbeA = TaggedProbe<'A'>;
using ProbeB = TaggedProbe<'B'>;

// Registers the probe classes in a collection's factory, as the configuration classes register.
inline void registerProbes(PatchConfs& confs)
{
    // The key is the same string the probe returns from getClassType, so the type name of an
    // existing probe leads back to its creator.
    confs.factory.creators[ProbeA::getCreateType()] = &ProbeA::create;
    confs.factory.creators[ProbeB::getCreateType()] = &ProbeB::create;
}

// A parsed document, freed with the object.
struct ParsedXml {
    // Null when the text could not be parsed; root() then returns null, and xmlFreeDoc accepts
    // null.
    xmlDoc* doc = nullptr;
    explicit ParsedXml(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "memory.xml", nullptr, XML_PARSE_NONET))
    {
    }
    ~ParsedXml() { xmlFreeDoc(doc); }
    // A copy would free the same document twice.
    ParsedXml(const ParsedXml&) = delete;
    ParsedXml& operator=(const ParsedXml&) = delete;
    // The node belongs to the document and must not be used after this object is destroyed.
    xmlNode* root() const { return doc != nullptr ? xmlDocGetRootElement(doc) : nullptr; }
};

} // namespace patchconftest
