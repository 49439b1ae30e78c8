/*
 * Carries out the patch-configuration panel's operations for whichever configuration class the row
 * in type describes. A change first goes through checkFindSelected(), which resolves the venue's
 * current configuration into selectedPatchConf or throws a refusal; the request is then compared
 * with the present state, refused, confirmed or applied. Apart from the curvature choice, these
 * operations report whether anything changed, and only then call replicate(). The two
 * getPatchConfSel functions go the other way and share readOut(). Because selectedPatchConf is
 * shared state, changes and read-outs resolve it afresh before using it.
 */
#include <entrylogic/Handled.h>
#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/LinkGroup.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>
#include <prefstore/PatchConfigSettings.h>

#include <algorithm>

namespace {

const char* const predefinedQuestion = "By choosing a predefined configuration, the changes made to the patch "
                                       "configuration will be lost. \n\nWould you like to continue?";
const char* const userDefinedQuestion = "By choosing a user defined configuration, the changes made to the patch "
                                        "configuration will be lost. \n\nWould you like to continue?";
// The position is the panel's kind number: 0 is 'N', 1 is 'B', 2 is 'C'. Kind 3, user defined, has
// no letter, so it must never index this array.
const char kindLetters[3] = {'N', 'B', 'C'};

// What PatchConf::getConfiguration reports.
struct ConfState {
    bool predefined = false;
    std::string name;
    bool modified = false;
    char kind = 'N';
    int modules = 0;
    bool autoCurvature = true;
    char curvature = 'A';
};

// Takes a snapshot: later changes to conf do not show in the returned state.
ConfState stateOf(PatchConf& conf)
{
    ConfState s;
    conf.getConfiguration(s.predefined, s.name, s.modified, s.kind, s.modules, s.autoCurvature, s.curvature);
    return s;
}

void refreshPanel()
{
    if (callBacks != nullptr)
        callBacks->patchConfCallBacks.updatePatchConfSel();
}

// A question that cannot be put, because callBacks is null, counts as declined, so modified
// settings are kept.
bool confirmed(const std::string& question)
{
    return callBacks != nullptr && callBacks->showOkCancelMessage(question) != 0;
}

// Never returns, so code after a refused condition may rely on the opposite, and a panel refresh
// has to come before the call.
[[noreturn]] void refuse(const PatchConfRefusal& r) { throw UserInputE(r.detail, r.message); }

bool listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The master of the link group of `list` that group follows, if any.
void followed(LinkGroupList<SpeakerGroup*>& list, SpeakerGroup* group, bool& linked, std::string& master)
{
    // A null group, a group that follows nothing and a link group without a master all end as
    // linked false with an empty name.
    LinkGroup<SpeakerGroup*>* g = group != nullptr ? list.findFollowingGroup(group) : nullptr;
    linked = g != nullptr && g->getMaster() != nullptr;
    master = linked ? g->getMaster()->getName() : std::string();
}

} // namespace

PatchConfFamilyEntryView::PatchConfFamilyEntryView(const PatchConfViewType& row) : type(row) {}

PatchConfFamilyEntryView::~PatchConfFamilyEntryView() = default;

SpeakerGroup* PatchConfFamilyEntryView::selectedGroup()
{
    return venue != nullptr && venue->speakers != nullptr ? venue->speakers->selected : nullptr;
}

PatchConf* PatchConfFamilyEntryView::currentConf()
{
    return venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
}

void PatchConfFamilyEntryView::replicate()
{
    // A non-null group proves that venue and venue->speakers are non-null, which the next line
    // relies on.
    if (SpeakerGroup* group = selectedGroup())
        venue->speakers->linkGrps.replicate(group);
}

// The body returns true only if it changed something; false skips replication. Where the row sets
// replicationHandled, replicate() runs inside handled(); otherwise it runs afterwards, and an
// exception from it reaches the caller.
template <class Body>
void PatchConfFamilyEntryView::changing(Body&& body)
{
    if (type.replicationHandled) {
        handled([&] {
            if (body())
                replicate();
        });
        return;
    }
    if (handled(body))
        replicate();
}

std::vector<std::string> PatchConfFamilyEntryView::library() const
{
    std::string classType = type.viewTarget;
    // Throwing keeps a missing library distinct from an empty one, which chooseUserdefPatchConf()
    // answers by changing nothing.
    if (patchConfigSettings == nullptr)
        throw PatchConfigE("The library of patch configurations is not available.");
    return patchConfigSettings->getUserDefSettingsList(classType);
}

void PatchConfFamilyEntryView::getUserDefSettingsList(std::vector<std::string>& names) { names = library(); }

void PatchConfFamilyEntryView::load(std::string) {}

ArrayPatchConf* PatchConfFamilyEntryView::checkFindSelected()
{
    if (selectedGroup() == nullptr)
        refuse(type.noSelection);
    // A null here means that the current configuration is not one this presenter serves. The
    // member is overwritten even then, so no pointer from an earlier selection survives a refusal.
    selectedPatchConf = type.served(currentConf());
    if (selectedPatchConf == nullptr)
        refuse(type.wrongType);
    return selectedPatchConf;
}

void PatchConfFamilyEntryView::choosePatchConf(int kind)
{
    changing([&] {
        checkFindSelected();
        if (kind < 0 || kind > 3) {
            refreshPanel();
            refuse(type.unknownKind);
        }
        const ConfState s = stateOf(*selectedPatchConf);
        // The kind already in use needs no change: kind 1 on a predefined 'B', or kind 3 on a user
        // defined configuration. Testing kind < 3 first also keeps kindLetters from being read
        // past its end.
        if (s.predefined ? kind < 3 && s.kind == kindLetters[kind] : kind == 3)
            return false;
        // Only a predefined configuration gets here with kind 3, so there are no user changes to
        // ask about.
        if (kind == 3) {
            selectedPatchConf->copySelDefaultToUserDefined();
            return true;
        }
        // Only a user defined configuration that has been modified has changes to lose. A declined
        // question refreshes the panel and leaves the configuration as it was.
        if (!s.predefined && s.modified && !confirmed(predefinedQuestion)) {
            refreshPanel();
            return false;
        }
        selectedPatchConf->setDefaultConfType(kindLetters[kind]);
        return true;
    });
}

void PatchConfFamilyEntryView::chooseCurveConf(int choice)
{
    // Guarded like every other operation, so that it never works on a configuration deleted since.
    checkFindSelected();
    // With curvatures {'S', 'C'}, choice 1 gives 'S', 2 gives 'C', and any other value gives 'A'.
    const char letter = choice == 1 ? type.curvatures[0] : choice == 2 ? type.curvatures[1] : 'A';
    selectedPatchConf->setDefaultConfCurvature(letter);
}

void PatchConfFamilyEntryView::choosePatchConfModNo(int modules)
{
    changing([&] {
        checkFindSelected();
        // The module count can be set only on a predefined configuration; the controller count, in
        // setControllerNo(), only on a user defined one.
        if (!stateOf(*selectedPatchConf).predefined) {
            refreshPanel();
            refuse(type.userDefinedModules);
        }
        if (!type.acceptsModules(modules)) {
            refreshPanel();
            refuse({"", "There is no patch configuration for the specified number of modules."});
        }
        selectedPatchConf->setDefaultConfModNo(modules);
        return true;
    });
}

void PatchConfFamilyEntryView::setControllerNo(int controllers)
{
    changing([&] {
        checkFindSelected();
        // Tested ahead of the refusals, so sending the present count again is accepted quietly
        // even on a predefined configuration.
        if (controllers == selectedPatchConf->getCtrlNo())
            return false;
        if (stateOf(*selectedPatchConf).predefined) {
            refreshPanel();
            refuse(type.predefinedControllers);
        }
        if (controllers < type.minControllers || controllers > type.maxControllers) {
            refreshPanel();
            refuse(type.controllerRange);
        }
        selectedPatchConf->setCtrlNo(controllers);
        return true;
    });
}

void PatchConfFamilyEntryView::setInputLevelChoice(int choice)
{
    // Uses handled() directly instead of changing(), so replicate() runs outside it even where the
    // row sets replicationHandled.
    const bool changed = handled([&] {
        checkFindSelected();
        if (choice < 0 || choice > 2)
            refuse({"", "Invalid controller input level choice."});
        if (choice == selectedPatchConf->getInputLevelChoice())
            return false;
        selectedPatchConf->setInputLevelChoice(choice);
        return true;
    });
    if (changed)
        replicate();
}

void PatchConfFamilyEntryView::setUserDefinedInputLevel(std::string text)
{
    const bool changed = handled([&] {
        checkFindSelected();
        const double level = convString2DbValue(text);
        // An exact comparison made before the range check: entering the stored level again changes
        // nothing and replicates nothing.
        if (level == selectedPatchConf->getUserDefinedInputLevel())
            return false;
        // The limits themselves are accepted: -100 and 20 pass, while -100.5 and 20.5 are refused.
        if (level < -100.0 || level > 20.0)
            refuse({"", "Invalid input controller input level."});
        selectedPatchConf->setUserDefinedInputLevel(level);
        return true;
    });
    if (changed)
        replicate();
}

void PatchConfFamilyEntryView::chooseUserdefPatchConf(int index)
{
    changing([&] {
        checkFindSelected();
        // The index counts positions in this list, so its order has to match the names readOut()
        // gave the panel.
        const std::vector<std::string> names = library();
        const ConfState s = stateOf(*selectedPatchConf);
        const bool inList = index >= 0 && index < static_cast<int>(names.size());
        // Index -2 keeps a modified user defined configuration without asking; in other states it
        // is merely an index outside the list.
        if (!s.predefined && s.modified && index == -2)
            return false;
        if (!s.predefined && !s.modified) {
            if (inList && s.name == names[index])
                return false;
            // The read-out shows a configuration the library lacks after the library's names: choosing
            // that entry keeps the configuration in use.
            if (index == static_cast<int>(names.size()) && !listed(names, s.name))
                return false;
        }
        // Must come before names.front() below, which is undefined on an empty vector.
        if (names.empty()) {
            refreshPanel();
            return false;
        }
        if (!s.predefined && s.modified && !confirmed(userDefinedQuestion)) {
            refreshPanel();
            return false;
        }
        // An index outside the list falls back to the first name: with two names, index 5 loads
        // names[0].
        selectedPatchConf->setUserDefinedConf(inList ? names[index] : names.front());
        return true;
    });
}

void PatchConfFamilyEntryView::save()
{
    const std::vector<std::string> names = library();
    changing([&] {
        checkFindSelected();
        if (callBacks != nullptr)
            callBacks->patchConfCallBacks.showPatchSaveWin();
        // Read only after the save window call has returned, so that a name entered there is
        // picked up.
        std::string name = saveName;
        bool replacing = false;
        // Suppose the library holds "A" and saveName is "A": the question is asked, and a no opens
        // the window again. If saveName is then "B" and "B" is not listed, the loop ends with
        // replacing false and no warning follows.
        for (;;) {
            // An empty name ends the operation with nothing saved and nothing replicated.
            if (name.empty())
                return false;
            replacing = listed(names, name);
            if (!replacing || confirmed("A patch configuration with the name \"" + name +
                                        "\" all ready exists in the library.\n\nDo you want to replace it?"))
                break;
            if (callBacks != nullptr)
                callBacks->patchConfCallBacks.showPatchSaveWin();
            // A window that leaves the name as it was (or no window at all) would bring the same
            // question back for ever.
            if (saveName == name)
                return false;
            name = saveName;
        }
        selectedPatchConf->saveUserDefinedConf(name);
        if (replacing && callBacks != nullptr)
            callBacks->showWarningMessage(std::string("The patch configuration has been overwritten.\n\nAny other "
                                                      "systems") +
                                          " using this configuration will need to be manually updated by "
                                          "reselecting\n" +
                                          " the configuration in the list.");
        return true;
    });
}

// Callers must have set selectedPatchConf to a non-null configuration first, as it is dereferenced
// without a test.
void PatchConfFamilyEntryView::readOut(bool threeD, int& kind, int& curvature, std::vector<std::string>& userConfNames,
                                       int& userConfIndex, int& moduleCount, int& controllerCount,
                                       int& inputLevelChoice, std::string& inputLevel)
{
    PatchConf& conf = *selectedPatchConf;
    userConfIndex = -1;
    ConfState s;
    conf.getConfiguration(s.predefined, s.name, s.modified, s.kind, moduleCount, s.autoCurvature, s.curvature);
    controllerCount = conf.getCtrlNo();
    // The reverse of chooseCurveConf(): automatic gives 0, the row's second letter gives 2,
    // anything else gives 1.
    auto writeCurvature = [&] { curvature = s.autoCurvature ? 0 : s.curvature == type.curvatures[1] ? 2 : 1; };
    // The order matters when library() throws below: written here, the curvature has already
    // reached the caller; written at the later place, it has not.
    if (threeD && type.curvatureBeforeKindIn3D)
        writeCurvature();
    if (s.predefined) {
        const char* letter = std::find(std::begin(kindLetters), std::end(kindLetters), s.kind);
        // An unlisted letter leaves kind at the value the caller passed in.
        if (letter != std::end(kindLetters))
            kind = static_cast<int>(letter - kindLetters);
        userConfNames = library();
    } else {
        kind = 3;
        userConfNames = library();
        if (!s.modified) {
            const auto found = std::find(userConfNames.begin(), userConfNames.end(), s.name);
            if (found != userConfNames.end()) {
                userConfIndex = static_cast<int>(found - userConfNames.begin());
            } else if (std::string shown = conf.getPtchConfName(); !shown.empty()) {
                // With library names "A" and "B" and a configuration shown as "X", the list
                // becomes A, B, X and the index 2. That is names.size() of the plain library, the
                // entry chooseUserdefPatchConf() treats as no change.
                userConfNames.push_back(shown);
                userConfIndex = static_cast<int>(userConfNames.size()) - 1;
            }
        }
    }
    if (!(threeD && type.curvatureBeforeKindIn3D))
        writeCurvature();
    inputLevelChoice = conf.getInputLevelChoice();
    inputLevel = convDbValue2String(conf.getUserDefinedInputLevel());
}

void PatchConfFamilyEntryView::getPatchConfSel2D(int& kind, int& curvature, std::vector<std::string>& userConfNames,
                                                 int& userConfIndex, int& moduleCount, int& controllerCount,
                                                 int& inputLevelChoice, std::string& inputLevel)
{
    // Unlike the operations that change something, a read-out does not refuse: without a suitable
    // selection it returns and leaves the outputs untouched.
    if (venue == nullptr || !venue->is2D || currentConf() == nullptr)
        return;
    selectedPatchConf = type.served(currentConf());
    if (selectedPatchConf == nullptr)
        return;
    readOut(false, kind, curvature, userConfNames, userConfIndex, moduleCount, controllerCount, inputLevelChoice,
            inputLevel);
}

void PatchConfFamilyEntryView::getPatchConfSel3D(int& kind, int& curvature, std::vector<std::string>& userConfNames,
                                                 int& userConfIndex, int& moduleCount, int& controllerCount,
                                                 int& inputLevelChoice, std::string& inputLevel,
                                                 bool& inputLevelLinked, std::string& inputLevelMaster,
                                                 bool& patchConfLinked, std::string& patchConfMaster)
{
    if (venue == nullptr || venue->is2D || currentConf() == nullptr)
        return;
    selectedPatchConf = type.served(currentConf());
    if (selectedPatchConf == nullptr)
        return;
    readOut(true, kind, curvature, userConfNames, userConfIndex, moduleCount, controllerCount, inputLevelChoice,
            inputLevel);
    // The row decides whose links are reported: those of the group selected now, or of the group
    // the configuration itself points to.
    SpeakerGroup* group = type.linksOfSelectedGroup ? selectedGroup() : selectedPatchConf->speakerGroup;
    Speakers::LinkGrps& links = venue->speakers->linkGrps;
    followed(links.inputLinks, group, inputLevelLinked, inputLevelMaster);
    followed(links.patchConfLinks, group, patchConfLinked, patchConfMaster);
}
