/*
 * Keeps one speaker group's patching: which controller channel feeds which amplifier, the input
 * level, and whether the settings in use are predefined, user defined or edited by hand. A type's
 * row supplies file names, rules and limits, while subclasses build the amplifiers and the
 * automatic connection. Predefined and user settings come from the settings store as XML and pass
 * through the same restore as a project file: controllers first, then amplifiers, then
 * connections. Hand edits end in connect(), which raises the modified flag, so code that restores
 * a stored set has to settle that flag afterwards. The flags defaultConfiguration and modified
 * decide how much a save writes.
 */
#include <modelcore/Amplifier.h>
#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>
#include <hookrelay/CallBacks.h>
#include <prefstore/PatchConfigSettings.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// libxml2 takes its text as unsigned characters; this recasts the pointer and copies nothing, so
// the text has to outlive the call it is passed to.
const xmlChar* name(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Gives an empty name for a null or nameless node, so that an error message can be built for
// whatever node was refused.
std::string elementName(const xmlNode* node)
{
    return node != nullptr && node->name != nullptr ? reinterpret_cast<const char*>(node->name) : "";
}

// Being noreturn, it lets callers go on after a failed check without an else branch or a dummy
// return value.
[[noreturn]] void refuse(const xmlNode* node, const char* attribute, const std::string& why)
{
    throw ProjectLoadE("The \"" + elementName(node) + "\" element has a bad \"" + attribute + "\" attribute: " + why);
}

// A decimal integer after optional blanks and nothing after it; refused otherwise.
int requiredInt(xmlNode* node, const char* attribute)
{
    // xmlGetProp returns an allocated copy that the caller must free; the guard holds it through
    // the throwing paths below.
    const XmlString raw(xmlGetProp(node, name(attribute)));
    if (!raw)
        refuse(node, attribute, "it is missing.");
    const std::string text = raw.str();
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    while (end != nullptr && (*end == ' ' || *end == '\t'))
        ++end;
    // "12 " gives 12 and "12x" is refused at the x. Where long is wider than int, 3000000000
    // parses without ERANGE, and the comparison with INT_MAX is what refuses it.
    if (end == begin || end == nullptr || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        refuse(node, attribute, "\"" + text + "\" is not a whole number.");
    return static_cast<int>(value);
}

bool hasAttribute(xmlNode* node, const char* attribute) { return xmlHasProp(node, name(attribute)) != nullptr; }

// Stricter than a truth test: 2 or -1 is refused instead of being read as on.
bool requiredSwitch(xmlNode* node, const char* attribute)
{
    const int value = requiredInt(node, attribute);
    if (value != 0 && value != 1)
        refuse(node, attribute, std::to_string(value) + " is neither 1 nor 0.");
    return value == 1;
}

// The guard owns the element until release() hands it to a parent or to the caller, so a throw in
// between does not leak it.
XmlNodePtr newElement(const char* elementName) { return XmlNodePtr(xmlNewNode(nullptr, name(elementName))); }

// libxml2 copies the value into the attribute, so passing a temporary string is fine.
void setText(xmlNode* node, const char* attribute, const std::string& value)
{
    xmlSetProp(node, name(attribute), name(value.c_str()));
}

// One "Connection" of a stored set, read and checked before any is applied.
struct StoredConnection {
    // Position in the flat amplifiers list, the same number a save writes as "AmpIndex".
    int amplifier;
    int controller;
    int channel;
};

} // namespace

ArrayPatchConf::ArrayPatchConf(const PatchConfType& type)
    : preDefFileName(type.preDefFile), defaultInputLevel(type.inputLevel), type(type)
{
    defaultConfiguration = true;
    // Choice 2 is the type's own level. The user level starts at the same value, so switching to
    // choice 1 changes nothing until a level is entered.
    inputLevelChoice = 2;
    userDefinedInputLevel = type.inputLevel;
}

ArrayPatchConf::~ArrayPatchConf() = default;

// Without callbacks there are no views to update. Callers raise patchDiagramChanged first, so the
// flag is already set when the callbacks run.
void ArrayPatchConf::refreshViews()
{
    if (callBacks == nullptr)
        return;
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->patchDiagramCallBacks.cnavasRefresh();
}

// Null stands for "no such channel", and connect() takes a null channel as a disconnection.
// Callers can therefore pass -1 for both indexes to free an amplifier.
Channel* ArrayPatchConf::channelAt(int controller, int channel) const
{
    // The type may serve fewer controllers than the three slots of the array, so both limits are
    // tested; a slot within them can still be empty.
    if (controller < 0 || controller >= type.servedControllers || controller > 2 || channel < 0 || channel > 5)
        return nullptr;
    Controller* c = controllers[controller];
    return c != nullptr ? c->channels[static_cast<std::size_t>(channel)] : nullptr;
}

void ArrayPatchConf::connect(Amplifier* amplifier, Channel* channel)
{
    // An index naming no amplifier changes nothing: the presenter and the files are outside input.
    if (amplifier != nullptr)
        amplifier->channel = channel;
    // From here the connections count as made by hand: a save lists them one by one instead of
    // noting that they are automatic, and modified makes it write the settings in full.
    autoConnections = false;
    modified = true;
    patchDiagramChanged = true;
    refreshViews();
}

void ArrayPatchConf::setChannel2AmpConnection(int controller, int channel, int group, int way)
{
    connect(groupAmplifier(group, way), channelAt(controller, channel));
}

// Addresses the amplifier by its flat position, as stored connections do; the other overload uses
// group and way.
void ArrayPatchConf::setChannel2AmpConnection(int controller, int channel, int amplifier)
{
    Amplifier* a = amplifier >= 0 && amplifier < static_cast<int>(amplifiers.size())
                       ? &amplifiers[static_cast<std::size_t>(amplifier)]
                       : nullptr;
    connect(a, channelAt(controller, channel));
}

void ArrayPatchConf::delChannel2AmpConnection(int group, int way) { connect(groupAmplifier(group, way), nullptr); }

// Answers -1 and -1 for an unconnected or unknown amplifier. The channel is found by pointer
// identity, and the controller is reported by its own index field rather than by the slot it was
// found in.
void ArrayPatchConf::getChannel2AmpConnection(int& controller, int& channel, int group, int way)
{
    controller = -1;
    channel = -1;
    Amplifier* a = groupAmplifier(group, way);
    if (a == nullptr || a->channel == nullptr)
        return;
    for (int c = 0; c < 3; ++c)
        if (controllers[c] != nullptr)
            for (int ch = 0; ch < 6; ++ch)
                if (controllers[c]->channels[static_cast<std::size_t>(ch)] == a->channel) {
                    controller = controllers[c]->index;
                    channel = a->channel->channelIndex;
                    return;
                }
}

// Looks at the amplifiers the channel really feeds, not at its filters. A channel on way 0 of two
// groups collects {0, 0} and gives 'l'; one on ways 0 and 2 gives 'a' for mixed; one feeding
// nothing gives '0'.
char ArrayPatchConf::getChannelConnSectType(int controller, int channel)
{
    std::vector<int> ways;
    for (int g = 0; g < getAmpsModsGrpsNo(); ++g)
        for (int w = 0; w < 3; ++w) {
            int c = -1;
            int ch = -1;
            getChannel2AmpConnection(c, ch, g, w);
            // Unconnected amplifiers report -1 and -1; without the c >= 0 test they would all
            // match a question about controller -1, channel -1.
            if (c == controller && ch == channel && c >= 0)
                ways.push_back(w);
        }
    if (ways.empty())
        return '0';
    for (int w : ways)
        if (w != ways.front())
            return 'a';
    return "lmh"[ways.front()];
}

// Tells the section from the crossover the channel is set to, whatever it feeds. The low-pass is
// tested first, so a channel with both filters on, its low-pass at the mid row and its high-pass
// at the high row, reads as 'm'. Without rows or a match the answer is 'u'.
char ArrayPatchConf::sectionTypeByFilters(int controller, int channel, const SectionRows* rows) const
{
    const Channel* ch = channelAt(controller, channel);
    if (ch == nullptr || rows == nullptr)
        return 'u';
    if (ch->lpFilter.enabled && ch->lpFilter.cutOffFreqIndex == rows->low)
        return 'l';
    if (ch->lpFilter.enabled && ch->lpFilter.cutOffFreqIndex == rows->mid)
        return 'm';
    if (ch->hpFilter.enabled && ch->hpFilter.cutOffFreqIndex == rows->high)
        return 'h';
    return 'u';
}

PatchConf* ArrayPatchConf::levelSource()
{
    // A file may leave the link empty or close a circle of links; the level then stays the
    // configuration's own default rather than failing or recursing without end.
    PatchConf* linked = inputLevelLink != nullptr ? inputLevelLink->patchConf : nullptr;
    // inLevelLookup is set while this configuration waits for its link's answer. With A linked to
    // B and B back to A, A asks B, B asks A, and A now gets null here and answers its own default,
    // which both then report.
    return linked == this || inLevelLookup ? nullptr : linked;
}

// Choice 0 is a fixed level, 1 the user's, 2 the type's default, and 3 the level of the linked
// group's configuration, which may itself be linked further. A link that cannot be used falls back
// to the default.
double ArrayPatchConf::getCtrlInputLevel()
{
    switch (inputLevelChoice) {
    case 0:
        return -20.75;
    case 1:
        return userDefinedInputLevel;
    case 2:
        return defaultInputLevel;
    case 3:
        if (PatchConf* linked = levelSource()) {
            inLevelLookup = true;
            const double level = linked->getCtrlInputLevel();
            inLevelLookup = false;
            return level;
        }
        return defaultInputLevel;
    default:
        return 0.0;
    }
}

// The same level counted from the fixed level of choice 0, so that choice gives a gain of 0; a
// default of 8.0 gives 28.75 and one of 15.0 gives 35.75. A linked configuration is asked for its
// gain directly, so the offset is added once.
double ArrayPatchConf::getCtrlInputLevelAsChGain()
{
    if (inputLevelChoice == 3) {
        if (PatchConf* linked = levelSource()) {
            inLevelLookup = true;
            const double gain = linked->getCtrlInputLevelAsChGain();
            inLevelLookup = false;
            return gain;
        }
        return defaultInputLevel + 20.75;
    }
    // The level of an unknown choice is 0.0, and adding the offset to it would give 20.75; this
    // keeps the gain at 0.0 too.
    if (inputLevelChoice < 0 || inputLevelChoice > 2)
        return 0.0;
    return getCtrlInputLevel() + 20.75;
}

// The rule is a function in the type's row, so a type can change its module numbers without an
// override. The row must name one, since the pointer is called unchecked.
int ArrayPatchConf::findPatchConfModNo(int cabinets) { return type.modNo(cabinets); }

char ArrayPatchConf::findDefCurvature() { return type.curvature(speakerGroup); }

std::string ArrayPatchConf::predefinedName(const DefaultConfSelection& loaded)
{
    return type.name(loaded, type.nameWord);
}

// isDefault picks the branch; the other values are fetched because getConfiguration returns them
// together. The predefined name is built from the selection that was loaded, which can differ from
// the one requested after a fallback.
std::string ArrayPatchConf::getPtchConfName()
{
    bool isDefault = false;
    std::string userName;
    bool isModified = false;
    char confType = 'N';
    int modNo = 0;
    bool autoCurvature = true;
    char curvature = 'C';
    getConfiguration(isDefault, userName, isModified, confType, modNo, autoCurvature, curvature);
    if (isDefault)
        return "  " + predefinedName(loadedDefConf);
    return "  " + (modified ? std::string("Unnamed") : userConfName);
}

// A missing store looks like a store without the entry: the caller runs through its fallbacks and
// then reports the type's load failure.
xmlNode* ArrayPatchConf::askStore(const std::string& file, const DefaultConfSelection& wanted)
{
    if (patchConfigSettings == nullptr)
        return nullptr;
    return patchConfigSettings->getPreDefSetting(file, wanted.modNo, wanted.type, wanted.curvature);
}

// The count the module number is worked out from. Mixed types override it to count their main run
// alone.
int ArrayPatchConf::predefinedCabinetCount() const
{
    return speakerGroup != nullptr ? speakerGroup->cabinetsSize() : 0;
}

// Without force, user defined settings are left alone. Without a speaker group nothing is loaded,
// though force has by then marked the configuration as predefined, so a later call with a group
// loads it.
void ArrayPatchConf::loadDefaultConfIfNecesary(bool force)
{
    const bool wasDefault = defaultConfiguration;
    if (force)
        defaultConfiguration = true;
    if (!defaultConfiguration || speakerGroup == nullptr)
        return;
    // Cleared once for the whole load, because an override may load several parts and the handler
    // below needs to know whether one of them got as far as being applied.
    partApplied = false;
    try {
        loadPredefinedParts(force);
    } catch (...) {
        // A failed load keeps the configuration that is in use; were it marked predefined, the
        // next save would drop a user's own settings for a factory reference. When a first part
        // did load, what is in use is neither: it is saved in full.
        defaultConfiguration = wasDefault;
        if (!wasDefault && partApplied)
            modified = true;
        throw;
    }
}

// The plain case is one part. Types with a down run override this to load a second part into
// another controller, with their own choice of whether the module number is computed.
void ArrayPatchConf::loadPredefinedParts(bool force)
{
    loadPredefinedPart(force, preDefFileName, predefinedCabinetCount(), requestedDefConf, loadedDefConf,
                       requestedDefConf.autoModNo);
}

// Completes the request with the computed module number and curvature, skips the load if that
// selection is already in use, and otherwise applies the first entry the store has for it or for a
// fallback. It throws when there is none.
void ArrayPatchConf::loadPredefinedPart(bool force, const std::string& file, int cabinets,
                                        DefaultConfSelection& req, DefaultConfSelection& loaded, bool computeModNo)
{
    req.cabinetsNo = cabinets;
    if (computeModNo)
        req.modNo = findPatchConfModNo(req.cabinetsNo);
    if (req.autoCurvature)
        req.curvature = findDefCurvature();
    if (!force && req.type == loaded.type && req.modNo == loaded.modNo && req.autoCurvature == loaded.autoCurvature &&
        req.curvature == loaded.curvature) {
        // Several cabinet counts can share a module number. The loaded channel settings then still
        // fit, and just the connections are made again for the changed cabinets.
        if (req.cabinetsNo != loaded.cabinetsNo) {
            makeDefaultCtrlConnection();
            loaded = req;
        }
        return;
    }
    xmlNode* node = askStore(file, req);
    if (node == nullptr) {
        // The fallbacks depend on what changed since the last load, with the module number tested
        // first, then type, then curvature. If none of them changed, as in a forced reload,
        // nothing else is tried.
        const DefaultConfSelection saved = req;
        // Each fallback starts again from the selection asked for; the first the store answers wins.
        auto retry = [&](auto adjust) {
            if (node != nullptr)
                return;
            req = saved;
            adjust();
            node = askStore(file, req);
        };
        auto computed = [&] {
            req.autoCurvature = true;
            req.curvature = findDefCurvature();
        };
        auto normal = [&] { req.type = 'N'; };
        auto computedNormal = [&] {
            computed();
            normal();
        };
        // With module number 8 asked, 6 loaded and a chosen type T and curvature K, the store is
        // asked for 8/T/computed, then 8/N/K, then 8/N/computed. Number 8 is kept throughout,
        // since settings for 6 would not fit.
        if (saved.modNo != loaded.modNo) {
            retry(computed);
            retry(normal);
            retry(computedNormal);
        } else if (saved.type != loaded.type) {
            // The number is unchanged here, so the type already loaded is the nearest choice and
            // is tried before the normal one.
            retry([&] { req.type = loaded.type; });
            retry(normal);
            retry(computedNormal);
        } else if (saved.curvature != loaded.curvature) {
            retry([&] {
                req.autoCurvature = loaded.autoCurvature;
                req.curvature = loaded.curvature;
            });
            retry(computedNormal);
        }
    }
    // Thrown before anything is applied: controllers and connections of this part are still those
    // in use.
    if (node == nullptr)
        throw PatchConfigE(type.loadFailure);
    // Set before the restore, not after it: a restore that throws halfway has already changed
    // settings, and loadDefaultConfIfNecesary must then have them saved in full.
    partApplied = true;
    restoreCtrlAndConSetFromXmlNode(node);
    // The request may have been adjusted by a fallback; recording it as loaded makes the shown
    // name and a saved reference name what is really in use.
    loaded = req;
    defaultConfiguration = true;
    // Restoring listed connections goes through connect(), which raises this flag, so it has to be
    // cleared after the restore.
    modified = false;
    patchDiagramChanged = true;
    refreshViews();
}

// Writes the parts that restoreCtrlAndConSetFromXmlNode reads, controllers before connections,
// because connections are checked against the controllers present.
void ArrayPatchConf::storeCtrlAndConSetInXmlNode(xmlNode* element)
{
    xmlNode* ctrls = xmlAddChild(element, newElement("Controllers").release());
    // Types that keep every controller store their count less the offset a restore adds back.
    const int offset = type.storedControllerOffset;
    // With offset 0, two slots are written and the count is 1 or 2. Otherwise all three slots are
    // written and the count is reduced: three controllers with an offset of 1 are stored as "2",
    // and the restore adds the 1 back.
    const int stored = offset == 0 ? 2 : 3;
    setText(ctrls, "ControllerNo",
            offset == 0 ? (controllers[1] != nullptr ? "2" : "1") : std::to_string(getCtrlNo() - offset));
    for (int c = 0; c < stored; ++c)
        if (controllers[c] != nullptr)
            xmlAddChild(ctrls, controllers[c]->createXmlNode());
    xmlNode* conns = xmlAddChild(element, newElement("AmplifierChannelConnections").release());
    setText(conns, "AutoConnections", autoConnections ? "1" : "0");
    setText(conns, "SinglePatchMode", singlePatchMode ? "1" : "0");
    // Automatic connections can be made again from the type's own rule, so the flags above are
    // enough.
    if (autoConnections)
        return;
    for (std::size_t i = 0; i < amplifiers.size(); ++i) {
        const Channel* fed = amplifiers[i].channel;
        if (fed == nullptr)
            continue;
        int owner = -1;
        for (int c = 0; c < 3 && owner < 0; ++c)
            if (controllers[c] != nullptr)
                for (Channel* ch : controllers[c]->channels)
                    if (ch == fed)
                        owner = controllers[c]->index;
        // A connection is stored by controller and channel index; a channel found in no present
        // controller has no such index to write.
        if (owner < 0)
            continue;
        xmlNode* k = xmlAddChild(conns, newElement("Connection").release());
        setText(k, "AmpIndex", std::to_string(i));
        setText(k, "ControllerIndex", std::to_string(owner));
        setText(k, "ChannelIndex", std::to_string(fed->channelIndex));
    }
}

// Works in two passes: everything is read and checked into lists, then applied. A bad attribute
// found in the first pass leaves the amplifiers and their connections as they were.
void ArrayPatchConf::restoreConnections(xmlNode* x)
{
    const bool automatic = requiredSwitch(x, "AutoConnections");
    const bool hasSingle = hasAttribute(x, "SinglePatchMode");
    const bool single = hasSingle ? requiredSwitch(x, "SinglePatchMode") : singlePatchMode;
    std::vector<StoredConnection> stored;
    std::vector<xmlNode*> storedNodes;
    if (!automatic)
        for (xmlNode* k : XmlElements(x)) {
            const StoredConnection c{requiredInt(k, "AmpIndex"), requiredInt(k, "ControllerIndex"),
                                     requiredInt(k, "ChannelIndex")};
            if (c.channel < 0 || c.channel > 5)
                refuse(k, "ChannelIndex", std::to_string(c.channel) + " names no channel; a controller has 0 to 5.");
            checkConnectionController(k, c.controller, getCtrlNo());
            stored.push_back(c);
            storedNodes.push_back(k);
        }
    // The patch mode decides how cabinets are grouped and so how many amplifiers there are. They
    // are rebuilt before stored indexes are applied, since an index means an amplifier of the
    // stored mode.
    if (hasSingle) {
        singlePatchMode = single;
        crateAndConnectAmps();
        makeDefaultCtrlConnection();
    }
    if (automatic) {
        makeDefaultCtrlConnection();
        return;
    }
    // This check has to wait for the rebuild above, which settles the number of amplifiers. All
    // indexes are tested before the first connection is set, so a bad last one does not leave half
    // the set applied.
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (stored[i].amplifier < 0 || stored[i].amplifier >= static_cast<int>(amplifiers.size()))
            refuse(storedNodes[i], "AmpIndex",
                   std::to_string(stored[i].amplifier) + " names no amplifier; the configuration has " +
                       std::to_string(amplifiers.size()) + ".");
    for (const StoredConnection& c : stored)
        setChannel2AmpConnection(c.controller, c.channel, c.amplifier);
}

// False means the element holds no settings at all; loadFromXml uses that to tell a bare reference
// by name from one that carries its settings.
bool ArrayPatchConf::restoreCtrlAndConSetFromXmlNode(xmlNode* element)
{
    if (element == nullptr || element->children == nullptr)
        return false;
    for (xmlNode* x : XmlElements(element)) {
        if (xmlIsElement(x, "Controllers"))
            restoreControllersFromXml(x, type.storedControllerOffset, keepsStoredControllerCount(),
                                      type.storedControllerOffset == 0 ? 2 : 3, type.storedControllerOffset == 0);
        // Runs after a controllers element and before connections are handled, because both the
        // stored indexes and the automatic connection need amplifiers to act on.
        if (!amplifiersBuilt())
            crateAndConnectAmps();
        if (xmlIsElement(x, "AmplifierChannelConnections"))
            restoreConnections(x);
    }
    return true;
}

// Writes one of three forms: edited settings in full, a predefined selection as three attributes,
// or a user defined name together with its settings. loadFromXml tells them apart by "IsReference"
// and "DefaultConfig".
xmlNode* ArrayPatchConf::createXmlNode()
{
    XmlNodePtr node = newElement("PatchConfiguration");
    xmlSetProp(node.get(), name("MjorVersion"), name("1"));
    xmlSetProp(node.get(), name("MinorVersion"), name("0"));
    xmlSetBoolProp(node.get(), "IsReference", !modified);
    xmlSetIntProp(node.get(), "InputLevelChoice", inputLevelChoice);
    xmlSetFloatProp(node.get(), "UserDefinedInputLevel", userDefinedInputLevel);
    writeTypeAttributes(node.get());
    // The link is saved as the group's position in the venue's list, so it holds as long as that
    // order does; -1 stands for no link.
    int link = -1;
    if (inputLevelChoice == 3 && venue != nullptr && venue->speakers != nullptr)
        for (int i = 0; i < venue->speakers->size(); ++i)
            if (venue->speakers->at(i) == inputLevelLink) {
                link = i;
                break;
            }
    xmlSetIntProp(node.get(), "InputLevelLink", link);
    if (modified) {
        storeCtrlAndConSetInXmlNode(node.get());
        return node.release();
    }
    xmlSetBoolProp(node.get(), "DefaultConfig", defaultConfiguration);
    if (defaultConfiguration) {
        xmlSetCharProp(node.get(), "DefaultConfigType", loadedDefConf.type);
        // 0 stands for an automatic module number and 'A' below for automatic curvature, so those
        // are worked out again after loading instead of being fixed at today's values.
        xmlSetIntProp(node.get(), "DefaultConfigCabNo", loadedDefConf.autoModNo ? 0 : loadedDefConf.modNo);
        xmlSetCharProp(node.get(), "DefaultConfigCurvature",
                       loadedDefConf.autoCurvature ? 'A' : loadedDefConf.curvature);
    } else {
        xmlSetStrProp(node.get(), "UserDefConfigName", userConfName);
        // The settings go along with the name, so the project can be opened where the library
        // lacks this entry.
        storeCtrlAndConSetInXmlNode(node.get());
    }
    return node.release();
}

int ArrayPatchConf::fullNodeCabinetCount() const
{
    return speakerGroup != nullptr ? speakerGroup->getCabinetsNo() : standByCabinetNo;
}

// Answers -1 when the count cannot be told without rebuilding the amplifiers in the other patch
// mode. checkStoredEntry then skips its index test, and restoreConnections makes it after the
// rebuild.
int ArrayPatchConf::amplifierRecordsFor(bool singlePatch) const
{
    return singlePatch == singlePatchMode && amplifiersBuilt() ? static_cast<int>(amplifiers.size()) : -1;
}

// The form kept in the user library: unlike the project form it carries the cabinet count, which
// checkStoredEntry compares before the entry is applied to a group.
xmlNode* ArrayPatchConf::createFullXmlNode()
{
    XmlNodePtr node = newElement("PatchConfiguration");
    if (node == nullptr)
        return nullptr;
    xmlSetProp(node.get(), name("MjorVersion"), name("1"));
    xmlSetProp(node.get(), name("MinorVersion"), name("0"));
    xmlSetIntProp(node.get(), "CabinetNumber", fullNodeCabinetCount());
    xmlSetBoolProp(node.get(), "IsReference", false);
    storeCtrlAndConSetInXmlNode(node.get());
    return node.release();
}

// Every precondition is tested before a member changes, so a refused save leaves name and flags as
// they were.
void ArrayPatchConf::saveUserDefinedConf(std::string confName)
{
    if (confName.empty())
        throw PatchConfigE("A user defined patch configuration needs a name.");
    const std::string refused = "The patch configuration can not be saved as '" + confName + "': ";
    if (speakerGroup == nullptr)
        throw PatchConfigE(refused + "no speaker " + type.groupWord + " uses it.");
    if (patchConfigSettings == nullptr)
        throw PatchConfigE(refused + "the patch configuration library is not available.");
    userConfName = confName;
    defaultConfiguration = false;
    // Stays set until the store has returned. If storing throws, the next project save still
    // writes the settings in full.
    modified = true;
    // The store takes the element, also when it fails.
    if (xmlNode* node = createFullXmlNode()) {
        std::string className = getClassType();
        patchConfigSettings->saveUserDefSetting(confName, className, node);
    }
    modified = false;
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.updatePatchConfSel();
}

// The number present is passed in because it differs by caller: a restore gives the controllers
// that exist now, a check of a library entry the number that entry will create.
void ArrayPatchConf::checkConnectionController(xmlNode* connection, int controller, int present) const
{
    // A connection to a controller that is not there would be dropped, and the next save would lose it.
    if (controller < 0 || controller >= type.servedControllers || controller >= present)
        refuse(connection, "ControllerIndex",
               std::to_string(controller) + " names no controller of the " + std::to_string(present) + " saved.");
}

// A dry run of the restore that changes nothing and throws at the first problem. It has to accept
// and refuse by the same rules as restoreConnections, so a change to one belongs in the other.
void ArrayPatchConf::checkStoredEntry(xmlNode* entry) const
{
    if (!xmlIsElement(entry, "PatchConfiguration"))
        throw ProjectLoadE("The saved entry is a \"" + elementName(entry) + "\" element, not a \"PatchConfiguration\".");
    // Its amplifier indexes only mean the same amplifiers in a group of the same size.
    const int cabinets = requiredInt(entry, "CabinetNumber");
    if (cabinets != fullNodeCabinetCount())
        refuse(entry, "CabinetNumber",
               "it was saved for " + std::to_string(cabinets) + " cabinets; this speaker " + type.groupWord + " has " +
                   std::to_string(fullNodeCabinetCount()) + ".");
    // Types that keep their controller count ignore the stored one, so this stays their limit; for
    // the others the entry's own count replaces it below.
    int count = getCtrlNo();
    bool controllersSeen = false;
    bool connectionsSeen = false;
    for (xmlNode* x : XmlElements(entry)) {
        if (xmlIsElement(x, "Controllers")) {
            // A restore applies the controllers first; any other order could fail half applied.
            if (controllersSeen || connectionsSeen)
                throw ProjectLoadE("The saved entry has its \"Controllers\" twice or after its connections.");
            controllersSeen = true;
            if (!keepsStoredControllerCount()) {
                // Widened before adding, since a stored count near INT_MAX plus the offset would
                // overflow an int.
                const long long asked =
                    static_cast<long long>(requiredInt(x, "ControllerNo")) + type.storedControllerOffset;
                if (asked < 1 || asked > 3)
                    refuse(x, "ControllerNo",
                           "it asks for " + std::to_string(asked) + " controllers; a configuration has 1 to 3.");
                count = static_cast<int>(asked);
            }
            for (xmlNode* c : XmlElements(x, "Controller")) {
                const int index = requiredInt(c, "controllerIndex");
                if (index < 0 || index >= count)
                    refuse(c, "controllerIndex",
                           std::to_string(index) + " names no controller of the " + std::to_string(count) + " saved.");
            }
        } else if (xmlIsElement(x, "AmplifierChannelConnections")) {
            if (connectionsSeen)
                throw ProjectLoadE("The saved entry has its \"AmplifierChannelConnections\" twice.");
            connectionsSeen = true;
            const bool automatic = requiredSwitch(x, "AutoConnections");
            const bool single = hasAttribute(x, "SinglePatchMode") ? requiredSwitch(x, "SinglePatchMode") : singlePatchMode;
            if (automatic)
                continue;
            const int records = amplifierRecordsFor(single);
            for (xmlNode* k : XmlElements(x)) {
                const int amplifier = requiredInt(k, "AmpIndex");
                const int controller = requiredInt(k, "ControllerIndex");
                const int channel = requiredInt(k, "ChannelIndex");
                if (channel < 0 || channel > 5)
                    refuse(k, "ChannelIndex", std::to_string(channel) + " names no channel; a controller has 0 to 5.");
                checkConnectionController(k, controller, count);
                if (records >= 0 && (amplifier < 0 || amplifier >= records))
                    refuse(k, "AmpIndex", std::to_string(amplifier) + " names no amplifier; the configuration has " +
                                              std::to_string(records) + ".");
            }
        }
    }
}

void ArrayPatchConf::setUserDefinedConf(std::string confName)
{
    if (confName.empty())
        throw PatchConfigE("A user defined patch configuration needs a name.");
    const std::string refused = "The user defined patch configuration '" + confName + "' can not be applied: ";
    if (patchConfigSettings == nullptr)
        throw PatchConfigE(refused + "the patch configuration library is not available.");
    std::string className = getClassType();
    xmlNode* node = patchConfigSettings->getUserDefSetting(confName, className);
    if (node != nullptr) {
        // The library is outside input: everything is checked first, so a refused entry changes
        // nothing (the controllers' own checks run before the controllers change).
        try {
            checkStoredEntry(node);
            restoreCtrlAndConSetFromXmlNode(node);
        } catch (const ProjectLoadE& e) {
            // Callers of this method get one exception type, with the library name of the entry
            // put before the reason.
            throw PatchConfigE(refused + e.what());
        }
    }
    userConfName = confName;
    defaultConfiguration = false;
    // The settings now equal the library entry, so the flag raised while its connections were set
    // is taken back.
    modified = false;
    patchDiagramChanged = true;
    refreshViews();
}

// Missing level attributes leave the current values standing. After them come the link and then
// one of the three forms createXmlNode writes.
int ArrayPatchConf::loadFromXml(xmlNode* element)
{
    bool choiceRead = false;
    try {
        inputLevelChoice = xmlGetIntProp(element, "InputLevelChoice");
        choiceRead = true;
    } catch (const XmlPropE&) {
    }
    try {
        userDefinedInputLevel = xmlGetFloatProp(element, "UserDefinedInputLevel");
    } catch (const XmlPropE&) {
    }
    readTypeAttributes(element);
    if (choiceRead) {
        int index = -1;
        try {
            index = xmlGetIntProp(element, "InputLevelLink");
        } catch (const XmlPropE&) {
            index = -1;
        }
        // A link has meaning for choice 3; for the lower choices a stored index is ignored.
        if (inputLevelChoice < 3)
            index = -1;
        SpeakerGroup* group = nullptr;
        if (index >= 0 && venue != nullptr && venue->speakers != nullptr)
            group = venue->speakers->at(index);
        // The group must be of the class this type may link to. Otherwise the link stays empty and
        // the level falls back to the type's default.
        inputLevelLink = group != nullptr && group->getClassType() == type.linkableGroupClass ? group : nullptr;
    }
    const bool isReference = xmlGetBoolProp(element, "IsReference");
    if (isReference) {
        const bool predefined = xmlGetBoolProp(element, "DefaultConfig");
        if (predefined) {
            const char confType = xmlGetCharProp(element, "DefaultConfigType");
            const int number = xmlGetIntProp(element, "DefaultConfigCabNo");
            setDefaultConf(confType, number);
            setDefaultConfCurvature(xmlGetCharProp(element, "DefaultConfigCurvature", 'A'));
        } else {
            std::string confName;
            try {
                confName = xmlGetStrProp(element, "UserDefConfigName");
            } catch (...) {
                confName.clear();
            }
            // Settings stored in the project win over the library, whose entry of that name may
            // have changed since; the library is asked when the element holds none.
            if (restoreCtrlAndConSetFromXmlNode(element)) {
                userConfName = confName;
                defaultConfiguration = false;
            } else {
                try {
                    setUserDefinedConf(confName);
                    defaultConfiguration = false;
                } catch (...) {
                    // A reference that cannot be resolved does not stop the project from loading:
                    // the user is warned and the normal predefined type is selected instead.
                    std::string text = "The user defined patch configuration '" + confName + "' could not be loaded.";
                    if (venue != nullptr && !venue->is2D)
                        text += " The '" + (speakerGroup != nullptr ? speakerGroup->getName() : std::string()) +
                                "' speaker " + type.groupWord + " will have a factory predefined patch configuration.";
                    if (callBacks != nullptr)
                        callBacks->showWarningMessage(text);
                    setDefaultConfType('N');
                }
            }
        }
        modified = false;
    } else {
        restoreCtrlAndConSetFromXmlNode(element);
        defaultConfiguration = false;
        // Settings stored in full have no name or factory entry to refer to; keeping the flag set
        // makes the next save write them in full again.
        modified = true;
    }
    patchDiagramChanged = true;
    refreshViews();
    return 0;
}

ArrayPatchConf* ArrayPatchConf::ofClass(PatchConf* conf, const char* className)
{
    // The class name is compared as well as cast, because the cast alone would also accept other
    // types derived from ArrayPatchConf.
    if (conf == nullptr || conf->getClassType() != className)
        return nullptr;
    return dynamic_cast<ArrayPatchConf*>(conf);
}

ArrayPatchConf* ArrayPatchConf::addOfClass(const char* className)
{
    if (venue == nullptr || venue->patchConfs == nullptr)
        return nullptr;
    PatchConf* conf = venue->patchConfs->add(className);
    ArrayPatchConf* typed = ofClass(conf, className);
    // A configuration of the wrong kind has already joined the venue's list, so it is removed
    // again before null is returned.
    if (typed == nullptr && conf != nullptr)
        venue->patchConfs->remove(conf);
    return typed;
}

// A predefined configuration is taken over as a selection of type and module number, to be looked
// up for this configuration's own type; other settings are copied piece by piece.
void ArrayPatchConf::takeConfigurationOf(ArrayPatchConf& from)
{
    bool isDefault = false, isModified = false, autoCurvature = false;
    std::string confName;
    char confType = 'N', curvature = 'C';
    int modNo = -1;
    from.getConfiguration(isDefault, confName, isModified, confType, modNo, autoCurvature, curvature);
    if (isDefault) {
        setDefaultConf(confType, modNo);
        return;
    }
    takeConnectionsAndChannels(from);
}

void ArrayPatchConf::takeConnectionsAndChannels(ArrayPatchConf& from)
{
    if (getAutoConnections()) {
        makeDefaultCtrlConnection();
    } else {
        for (int group = 0; group < from.getAmpsModsGrpsNo(); ++group)
            for (int connection = 0; connection < 3; ++connection) {
                int controller = -1, channel = -1;
                from.getChannel2AmpConnection(controller, channel, group, connection);
                // An unconnected source amplifier comes as -1 and -1, which channelAt turns into a
                // null channel, so the amplifier here is disconnected as well instead of keeping
                // its old feed.
                setChannel2AmpConnection(controller, channel, group, connection);
            }
    }
    setCtrlNo(from.getCtrlNo());
    for (int k = 0; k < 2; ++k) {
        Controller* src = from.controllers[k];
        Controller* dst = controllers[k];
        if (src == nullptr || dst == nullptr)
            continue;
        // Channel contents are assigned one by one up to the shorter list. The channel objects
        // stay in place, so amplifiers pointing at them keep their connections.
        const std::size_t count = std::min(src->channels.size(), dst->channels.size());
        for (std::size_t ch = 0; ch < count; ++ch)
            *dst->channels[ch] = *src->channels[ch];
    }
}
