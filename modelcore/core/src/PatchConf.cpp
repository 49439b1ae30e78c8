/*
 * Owns the one to three controllers of a patch configuration, tracks the selected one and records
 * whether a default or a user-defined configuration is in use. Controllers fill the slots from 0
 * without gaps, so the count is read from which slots are empty. After construction begins,
 * setCtrlNo is the path here by which controllers are added or removed, and restoring from XML
 * goes through it too. Amplifiers and delay links point at controllers or their channels without
 * owning them, so these pointers are cleared before a controller is deleted. Requests for a
 * default are noted in requestedDefConf before loadDefaultConfIfNecesary is called.
 */
#include <modelcore/Channel.h>
#include <modelcore/Controller.h>
#include <modelcore/PatchConf.h>

#include "ControllerXml.h"

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void refuse(const xmlNode* node, const char* attribute, const std::string& why)
{
    throw ProjectLoadE("The \"" + controllerxml::elementName(node) + "\" element has a bad \"" + attribute +
                       "\" attribute: " + why);
}

// The attribute as a whole number; refused when missing or unreadable.
int requiredInt(xmlNode* node, const char* attribute)
{
    // Fetched separately from readInt so that a missing attribute and an unreadable one get
    // different messages.
    const XmlString raw(xmlGetProp(node, reinterpret_cast<const xmlChar*>(attribute)));
    if (!raw)
        refuse(node, attribute, "it is missing.");
    const std::string text = raw.str();
    int value = 0;
    if (!controllerxml::readInt(node, attribute, value))
        refuse(node, attribute, "\"" + text + "\" is not a whole number.");
    return value;
}

} // namespace

PatchConf::PatchConf() { setCtrlNo(1); }

PatchConf::~PatchConf()
{
    for (int slot = 2; slot >= 0; --slot) {
        delete controllers[slot];
        controllers[slot] = nullptr;
    }
    selectedController = nullptr;
}

void PatchConf::refreshPatchViews()
{
    if (callBacks == nullptr)
        return;
    callBacks->patchConfCallBacks.updatePatchConfSel();
    callBacks->patchDiagramCallBacks.cnavasRefresh();
}

// Slot 0 is not looked at: the answer is 1 even while the constructor has yet to fill it, so the
// first setCtrlNo gives no warning.
int PatchConf::getCtrlNo() const
{
    if (controllers[1] == nullptr)
        return 1;
    return controllers[2] == nullptr ? 2 : 3;
}

// Returns whether the removed controller was the selected one. The selection is then null, and the
// caller must choose another.
bool PatchConf::removeController(int slot)
{
    Controller* doomed = controllers[slot];
    if (doomed == nullptr)
        return false;
    // The amplifiers are matched against the controller's channels, so this has to happen while
    // the controller still exists.
    for (Amplifier& a : amplifiers)
        for (Channel* ch : doomed->channels)
            if (a.channel == ch)
                a.channel = nullptr;
    // A delay-tracking link to the removed controller would outlive it.
    for (Controller* c : controllers)
        if (c != nullptr && c != doomed && c->linkedController == doomed)
            c->linkedController = nullptr;
    const bool wasSelected = selectedController == doomed;
    if (wasSelected)
        selectedController = nullptr;
    // Emptied before the delete, so the array does not hold a pointer to a destroyed controller.
    controllers[slot] = nullptr;
    delete doomed;
    return wasSelected;
}

void PatchConf::ensureController(int slot, bool selectIfNew)
{
    if (controllers[slot] == nullptr) {
        controllers[slot] = new Controller(this);
        if (selectIfNew)
            selectedController = controllers[slot];
    }
    controllers[slot]->index = slot;
}

// Existing controllers are kept and only the difference is made or deleted. The warning comes
// first because it compares the old count with n. Any n outside 1 to 3 adds and removes nothing.
void PatchConf::setCtrlNo(int n)
{
    if (getCtrlNo() > n && callBacks != nullptr)
        callBacks->showWarningMessage("Don't forget to review the Patch Table.");
    bool selectionRemoved = false;
    switch (n) {
    case 1:
        ensureController(0, true);
        selectionRemoved = removeController(1);
        // The call stands left of the || on purpose: the other way round, a selected controller in
        // slot 1 would short-circuit it and slot 2 would not be removed.
        selectionRemoved = removeController(2) || selectionRemoved;
        break;
    case 2:
        ensureController(0, true);
        // Only a new controller takes the selection: going from 1 to 2 selects slot 1, while
        // asking for 2 again keeps the present choice.
        ensureController(1, true);
        selectionRemoved = removeController(2);
        break;
    case 3:
        ensureController(0, false);
        ensureController(1, false);
        ensureController(2, false);
        // Asking for three selects the last one, even when all three were already there.
        selectedController = controllers[2];
        break;
    default:
        break;
    }
    if (selectionRemoved || selectedController == nullptr) {
        // The selection never points at a deleted controller: it moves to the last one left, the
        // nearest to the removed one, and the controller window is told to show it.
        selectedController = controllers[getCtrlNo() - 1];
        if (selectionRemoved && callBacks != nullptr)
            callBacks->patchConfCallBacks.controllerCallBacks.updateControllerWin();
    }
    modified = true;
    patchDiagramChanged = true;
    refreshPatchViews();
}

void PatchConf::selectController(int i)
{
    // Slots below the count are filled, so the selection cannot become null here.
    if (i < 0 || i >= getCtrlNo())
        return;
    selectedController = controllers[i];
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.controllerCallBacks.updateControllerWin();
}

void PatchConf::calcTransFunc(int first, int last)
{
    // The channels' calcHOfF takes no arguments, so the range is stored before they are
    // calculated.
    firstFreqIndex = first;
    lastFreqIndex = last;
    for (Controller* c : controllers)
        if (c != nullptr)
            for (Channel* ch : c->channels)
                ch->calcHOfF();
}

// A default is described by what was loaded, not by what was requested, and has no name. For a
// user-defined configuration the default's fields get fixed values, so every output is set in both
// cases.
void PatchConf::getConfiguration(bool& isDefault, std::string& name, bool& isModified, char& type, int& modNo,
                                 bool& autoCurvature, char& curvature)
{
    if (defaultConfiguration) {
        isDefault = true;
        name.clear();
        isModified = false;
        type = loadedDefConf.type;
        modNo = loadedDefConf.modNo;
        autoCurvature = loadedDefConf.autoCurvature;
        curvature = loadedDefConf.curvature;
    } else {
        isDefault = false;
        name = userConfName;
        isModified = modified;
        type = 0;
        modNo = 0;
        autoCurvature = true;
        curvature = 'S';
    }
}

// Any edit turns a default into a user-defined configuration. The view is told only when the flag
// changes, so a run of edits does not repeat the update.
void PatchConf::setIsModified()
{
    defaultConfiguration = false;
    if (!modified) {
        modified = true;
        if (callBacks != nullptr)
            callBacks->patchConfCallBacks.updatePatchConfSel();
    }
}

void PatchConf::reloadDefaultConf()
{
    requestedDefConf.autoModNo = true;
    loadDefaultConfIfNecesary(true);
    refreshPatchViews();
}

void PatchConf::setDefaultConf(char type, int modNo)
{
    requestedDefConf.type = type;
    requestedDefConf.modNo = modNo;
    // Zero or a negative number asks for an automatic module count; 4, for example, fixes it at 4.
    requestedDefConf.autoModNo = modNo <= 0;
    loadDefaultConfIfNecesary(true);
}

void PatchConf::setDefaultConfType(char type)
{
    requestedDefConf.type = type;
    // The argument is true while a user-defined configuration is in use and false while a default
    // is.
    loadDefaultConfIfNecesary(!defaultConfiguration);
    refreshPatchViews();
}

void PatchConf::setDefaultConfModNo(int modNo)
{
    requestedDefConf.modNo = modNo;
    requestedDefConf.autoModNo = modNo <= 0;
    loadDefaultConfIfNecesary(false);
    refreshPatchViews();
}

void PatchConf::setDefaultConfCurvature(char c)
{
    requestedDefConf.curvature = c;
    // The letter 'A' asks for automatic curvature; any other letter is taken as a fixed choice.
    requestedDefConf.autoCurvature = c == 'A';
    loadDefaultConfIfNecesary(false);
    refreshPatchViews();
}

// The controllers and their settings stay as the default left them; only the status and the name
// change.
void PatchConf::copySelDefaultToUserDefined()
{
    defaultConfiguration = false;
    modified = true;
    userConfName = "Unnamed";
    refreshPatchViews();
}

void PatchConf::setInputLevelChoice(int c)
{
    if (c < 0 || c > 3)
        return;
    inputLevelChoice = c;
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.updatePatchConfSel();
}

void PatchConf::setUserDefinedInputLevel(double level)
{
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(level >= -100.0 && level <= 20.0))
        return;
    userDefinedInputLevel = level;
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.updatePatchConfSel();
}

// Works in two passes: the first checks the elements and collects them, the second changes the
// controllers. A refusal in the first pass therefore leaves the configuration as it was. With
// keepCount the present count stands and ControllerNo is not read.
void PatchConf::restoreControllersFromXml(xmlNode* controllersElement, int countOffset, bool keepCount,
                                          int indexLimit, bool skipOthers)
{
    if (controllersElement == nullptr)
        return;
    int count = getCtrlNo();
    if (!keepCount) {
        // A stored 2 with an offset of 1 asks for 3 controllers. The wider type keeps an extreme
        // stored number from overflowing before the range check.
        const long long asked = static_cast<long long>(requiredInt(controllersElement, "ControllerNo")) + countOffset;
        if (asked < 1 || asked > 3)
            refuse(controllersElement, "ControllerNo",
                   "it asks for " + std::to_string(asked) + " controllers; a configuration has 1 to 3.");
        count = static_cast<int>(asked);
    }
    std::vector<std::pair<int, xmlNode*>> loads;
    for (xmlNode* child : XmlElements(controllersElement, "Controller")) {
        const int index = requiredInt(child, "controllerIndex");
        if (index < 0 || index >= indexLimit) {
            // skipOthers decides whether an index outside the limit is passed over or fails the
            // load.
            if (skipOthers)
                continue;
            refuse(child, "controllerIndex", std::to_string(index) + " names no controller.");
        }
        // With a count of 2 only indexes 0 and 1 pass, so the loads below do not meet an empty
        // slot.
        if (index >= count)
            refuse(child, "controllerIndex",
                   "controller " + std::to_string(index) + " is not present in a configuration of " +
                       std::to_string(count) + " controllers.");
        for (xmlNode* channel : XmlElements(child, "ControllerChannel")) {
            controllerxml::readChannelIndex(channel);
            controllerxml::checkChannelElement(channel);
        }
        loads.emplace_back(index, child);
    }
    // Has to come before the loads, since it creates the controllers they write into.
    if (!keepCount)
        setCtrlNo(count);
    for (const auto& [index, element] : loads)
        controllers[index]->loadFromXml(element);
}
