// The session's lines of the patch-configuration presenters: the dispatcher, and every presenter by its
// class name, found as a host finds it (getSpecializedView with the presenter's viewTarget). `saveName TEXT`
// queues the names the host's save window writes when it is shown, one a showing.

#include "SessionParts.h"

#include <entrylogic/MainScreenView.h>
#include <entrylogic/PatchConfPresenters.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <hookrelay/CallBacks.h>
#include <prefstore/PatchConfigSettings.h>

#include <deque>
#include <functional>
#include <map>
#include <sstream>

namespace {

using namespace session;

// The names the host's save window will write, and the presenter whose save shows it.
std::deque<std::string> typedNames;
// Non-null only while save() below is running. A showing of the window at any other time therefore
// writes no name and uses none up.
PatchConfEntryViewBase* saving = nullptr;
// What the slot held before saveWindow took its place; it may be null.
CallBackSlot recordedSaveWindow = nullptr;

// Runs inside a presenter's save(), through the callback slot. It hands the name over by writing
// the presenter's saveName field, so the presenter finds it there when the slot returns.
void saveWindow()
{
    if (recordedSaveWindow != nullptr)
        recordedSaveWindow();
    // With no name queued, saveName stays as it was. With "A" and "B" queued, the first showing
    // writes A, the second B and a third nothing.
    if (saving != nullptr && !typedNames.empty()) {
        saving->saveName = typedNames.front();
        typedNames.pop_front();
    }
}

// What the state shows of a type's options, by the class served.
std::map<std::string, std::function<void(std::ostream&)>> optionStates;

// Asks the dispatcher for the presenter by its view target at every call, so the rows built from
// it hold no pointer to a presenter. The reference returned is borrowed.
template <class View>
View& presenter()
{
    // Starts null so that a target the dispatcher does not fill in ends in the LineError below and
    // not in a stray pointer.
    PatchConfEntryViewBase* base = nullptr;
    mainScreenView->patchConfEntryViews.getSpecializedView(View::getViewTarget(), base);
    if (base == nullptr)
        throw LineError("no presenter serves " + View::getViewTarget());
    // The cast is to a reference, so a presenter of another class raises std::bad_cast instead of
    // giving null.
    return dynamic_cast<View&>(*base);
}

// `save`: the window the save shows writes the next name queued.
template <class View>
void save(LineRecord&)
{
    // Looked up before the global is set: if this throws, saving is still null.
    View& v = presenter<View>();
    // Has to come before v.save(), since saveWindow reads it during that call.
    saving = &v;
    try {
        v.save();
    } catch (...) {
        // Cleared on the failing path too; otherwise a later showing would write a name into this
        // presenter. The exception then goes on to the caller.
        saving = nullptr;
        throw;
    }
    saving = nullptr;
}

template <class View>
void getUserDefSettingsList(LineRecord& r)
{
    std::vector<std::string> names = sentinelList<std::string>();
    presenter<View>().getUserDefSettingsList(names);
    r.outputs.emplace_back("names", texts(names));
}

// The configuration's read-out of the 2D or of the 3D screen.
template <class View, bool threeD>
void getPatchConfSel(LineRecord& r)
{
    // The sentinels and the "?" texts mark what the call did not write.
    int kind = intSentinel, curvature = intSentinel, index = intSentinel, modules = intSentinel,
        controllers = intSentinel, choice = intSentinel;
    std::vector<std::string> names = sentinelList<std::string>();
    std::string level = "?", levelMaster = "?", confMaster = "?";
    bool levelLinked = false, confLinked = false;
    View& v = presenter<View>();
    // A plain if, not if constexpr, so both branches are compiled for every View and each
    // presenter class must have both the 2D and the 3D member.
    if (threeD)
        v.getPatchConfSel3D(kind, curvature, names, index, modules, controllers, choice, level, levelLinked,
                            levelMaster, confLinked, confMaster);
    else
        v.getPatchConfSel2D(kind, curvature, names, index, modules, controllers, choice, level);
    // The integers are split into two tables because the list of names goes between them; the
    // outputs thus keep the order of the call's arguments.
    const std::pair<const char*, int> ints[] = {{"kind", kind}, {"curvature", curvature}};
    for (const auto& [name, value] : ints)
        r.outputs.emplace_back(name, std::to_string(value));
    r.outputs.emplace_back("userConfNames", texts(names));
    const std::pair<const char*, int> more[] = {{"userConfIndex", index},
                                                {"moduleCount", modules},
                                                {"controllerCount", controllers},
                                                {"inputLevelChoice", choice}};
    for (const auto& [name, value] : more)
        r.outputs.emplace_back(name, std::to_string(value));
    r.outputs.emplace_back("inputLevel", jsonText(level));
    // The 2D call never receives these four, so printing their starting values would make them
    // look like readings.
    if (threeD) {
        r.outputs.emplace_back("inputLevelLinked", flag(levelLinked));
        r.outputs.emplace_back("inputLevelMaster", jsonText(levelMaster));
        r.outputs.emplace_back("patchConfLinked", flag(confLinked));
        r.outputs.emplace_back("patchConfMaster", jsonText(confMaster));
    }
}

// An option a type has: its two lines, and what the state shows of it.
template <class View>
struct Option {
    // The two rows are moved into the presenter's lines, while the function below stays behind for
    // the state.
    LineRow set;
    LineRow get;
    // Writes one JSON member with a leading ", ". definePresenter strips the first of these, so
    // every option has to keep to that form.
    std::function<void(View&, std::ostream&)> shown;
};

template <class View>
Option<View> onOffOption(const char* set, const char* get, void (View::*setter)(bool), void (View::*getter)(bool&))
{
    // One read serves both the getter's line and the state, so the two cannot disagree on how the
    // value is obtained.
    auto read = [getter](View& v) {
        bool on = false;
        (v.*getter)(on);
        return on;
    };
    // The state's function captures the name as a pointer, not as a copy, so the names passed in
    // must outlive it, as string literals do.
    return {.set = {set, "b", "true|false", member(presenter<View>, setter)},
            .get = {get, "", "", reading([read](LineRecord& r) { r.outputs.emplace_back("result", flag(read(presenter<View>()))); })},
            .shown = [read, get](View& v, std::ostream& out) { out << ", " << jsonText(get) << ": " << flag(read(v)); }};
}

template <class View>
Option<View> nmdDelayOption()
{
    // The same shape as an on/off option, but with a double, so an unwritten delay shows as the
    // sentinel.
    auto read = [](View& v) {
        double d = intSentinel;
        v.getNMDDelay(d);
        return d;
    };
    return {.set = {"setNMDDelay", "d", "DELAY", member(presenter<View>, &View::setNMDDelay)},
            .get = {"getNMDDelay", "", "", reading([read](LineRecord& r) { r.outputs.emplace_back("result", number(read(presenter<View>()))); })},
            .shown = [read](View& v, std::ostream& out) { out << ", \"getNMDDelay\": " << number(read(v)); }};
}

// The options of the type (automatic attenuation, delay tracking, the alternative controller set-up, the
// Q4NMD delay), those it has.
template <class View>
std::vector<Option<View>> optionsOf()
{
    // The order of the tests below is the order of the option lines and of the members in the
    // state.
    std::vector<Option<View>> options;
    // Only the getter is tested for. A class that has it must also have the matching setter, or
    // the branch does not compile; for a class without it the branch is discarded.
    if constexpr (requires(View& v, bool b) { v.getAutoAttenuation(b); })
        options.push_back(onOffOption<View>("setAutoAttenuation", "getAutoAttenuation", &View::setAutoAttenuation,
                                            &View::getAutoAttenuation));
    if constexpr (requires(View& v, bool b) { v.getDelayTracking(b); })
        options.push_back(onOffOption<View>("setDelayTracking", "getDelayTracking", &View::setDelayTracking,
                                            &View::getDelayTracking));
    if constexpr (requires(View& v, bool b) { v.usingAltControllerConfig(b); })
        options.push_back(onOffOption<View>("useAltControllerConfig", "usingAltControllerConfig",
                                            &View::useAltControllerConfig, &View::usingAltControllerConfig));
    if constexpr (requires(View& v, double d) { v.getNMDDelay(d); })
        options.push_back(nmdDelayOption<View>());
    return options;
}

// One presenter's lines, by the configuration class it makes; what the state shows of its options.
template <class View>
void definePresenter(LineRows& ops, const char* guardName, std::function<void(View&)> guard)
{
    using F = PatchConfFamilyEntryView;
    // The members are named through the family base F but are called on presenter<View>(), so one
    // table serves every class. The last row differs by type: its name and its call come in as
    // parameters.
    LineRows rows = {
        {"choosePatchConf", "i", "0|1|2 (kind N, B, C) or 3 (user-defined)", member(presenter<View>, &F::choosePatchConf)},
        {"chooseCurveConf", "i", "1|2 (the type's letters), else automatic", member(presenter<View>, &F::chooseCurveConf)},
        {"choosePatchConfModNo", "i", "MODULES", member(presenter<View>, &F::choosePatchConfModNo)},
        {"setControllerNo", "i", "CONTROLLERS", member(presenter<View>, &F::setControllerNo)},
        {"setInputLevelChoice", "i", "0|1|2", member(presenter<View>, &F::setInputLevelChoice)},
        {"chooseUserdefPatchConf", "x", "INDEX", member(presenter<View>, &F::chooseUserdefPatchConf)},
        {"setUserDefinedInputLevel", "t", "DB", member(presenter<View>, &F::setUserDefinedInputLevel)},
        {"load", "t", "NAME", member(presenter<View>, &F::load)},
        {"save", "", "(the window writes the next saveName line's text)", reading(save<View>)},
        {"getUserDefSettingsList", "", "", reading(getUserDefSettingsList<View>)},
        {"getPatchConfSel2D", "", "", reading(getPatchConfSel<View, false>)},
        {"getPatchConfSel3D", "", "", reading(getPatchConfSel<View, true>)},
        {guardName, "", "", doing([guard] { guard(presenter<View>()); })},
    };
    // Collected apart from the rows, because the rows are moved away into ops while these are
    // needed whenever the state is printed.
    std::vector<std::function<void(View&, std::ostream&)>> shown;
    for (Option<View>& option : optionsOf<View>()) {
        rows.push_back(std::move(option.set));
        rows.push_back(std::move(option.get));
        shown.push_back(std::move(option.shown));
    }
    // Only now do the names get their class in front, so the option rows carry the same prefix as
    // the common ones.
    for (LineRow& row : prefixed(View::getCreateType() + ".", std::move(rows)))
        ops.push_back(std::move(row));
    // The key is the view target, while state() searches by the configuration's class type: the
    // options are shown only where the two strings are equal. The list is captured by value since
    // the local one ends with this function.
    optionStates[View::getViewTarget()] = [shown](std::ostream& out) {
        View& v = presenter<View>();
        out << "{";
        // Gathered in a stream of its own so that the leading separator can be cut off afterwards.
        std::ostringstream members;
        for (const auto& show : shown)
            show(v, members);
        const std::string m = members.str();
        // Two options give ", a, b" and substr(2) leaves "a, b". The empty case is kept apart
        // because substr(2) on an empty string throws std::out_of_range.
        out << (m.empty() ? m : m.substr(2)) << "}";
    };
}

// The host's save window: the slot's own recording first, then the name typed.
void watchSaveWindow()
{
    // Drops names, presenter and options left from an earlier start, so a name queued then cannot
    // reach a save made now.
    typedNames.clear();
    saving = nullptr;
    // lines() fills this map through definePresenter, so it has to run after this clearing for the
    // state to show options.
    optionStates.clear();
    // Taken before the slot is overwritten. The slot must not already hold saveWindow here, or
    // saveWindow would record itself and call itself without end.
    recordedSaveWindow = callBacks->patchConfCallBacks.showPatchSaveWinSlot;
    callBacks->patchConfCallBacks.showPatchSaveWinSlot = &saveWindow;
}

void saveName(const Args& a, LineRecord& r)
{
    // Only queues; nothing reaches a presenter until a save shows the window. The queue keeps the
    // order in which the lines were given.
    typedNames.push_back(a[0]);
    r.notes.push_back("queued for the save window: " + jsonText(a[0]));
}

void getSelectedType(LineRecord& r)
{
    std::string type = "?";
    mainScreenView->patchConfEntryViews.getSelectedType(type);
    r.outputs.emplace_back("type", jsonText(type));
}

void getSpecializedView(const Args& a, LineRecord& r)
{
    PatchConfEntryViewBase* view = nullptr;
    mainScreenView->patchConfEntryViews.getSpecializedView(a[0], view);
    // A dynamic_cast of a null pointer gives null, so a class nobody serves and a presenter
    // outside the family both print null.
    auto* family = dynamic_cast<PatchConfFamilyEntryView*>(view);
    r.outputs.emplace_back("view", family != nullptr ? jsonText(family->type.className) : "null");
}

LineRows lines(SessionContext&)
{
    // The lines that belong to no single presenter come first; the presenters' own are appended
    // after them.
    LineRows ops = {
        {"saveName", "t", "TEXT (what the next showing of the save window writes)", saveName},
        {"PatchConfEntryViews.getSelectedType", "", "", reading(getSelectedType)},
        {"PatchConfEntryViews.getSpecializedView", "t", "CLASS", getSpecializedView},
    };
    // Every presenter, in the order of the list of group types, with its guard under its own name.
#define PLENARO_GROUP_TYPE(Code, Kind, ...)                                                                      \
    definePresenter<Code##Kind##PatchConfEntryView>(ops, "checkFindSelected" #Code,                              \
                                                    [](auto& v) { v.checkFindSelected##Code(); });
#include <modelcore/GroupTypes.def>
    // By now each group type has added its rows to ops and its entry to optionStates. An entry
    // with Code X and Kind Y gives the class XYPatchConfEntryView and the guard line
    // checkFindSelectedX.
    return ops;
}

// The current configuration as getConfiguration reports it, its options and the library of its class.
void state(std::ostream& out)
{
    // No venue, no list of configurations and none selected all end as the same null.
    PatchConf* conf = venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
    // Opens with a comma because it continues a JSON object that the caller has begun.
    out << ", \"patchConf\": ";
    if (conf == nullptr) {
        out << "null";
        return;
    }
    // Starting values for getConfiguration to overwrite. The two letters start at zero, which is
    // no printable text.
    bool predefined = false, modified = false, autoCurvature = false;
    std::string name;
    char kind = 0, curvature = 0;
    int modules = 0;
    conf->getConfiguration(predefined, name, modified, kind, modules, autoCurvature, curvature);
    std::string classType = conf->getClassType();
    // A letter is printed only where it applies: the type for a predefined configuration, the
    // curvature when it is not automatic. Otherwise the member is null, so a reader need not
    // interpret a leftover character.
    out << "{\"classType\": " << jsonText(classType) << ", \"predefined\": " << flag(predefined)
        << ", \"userConfName\": " << jsonText(name) << ", \"name\": " << jsonText(conf->getPtchConfName())
        << ", \"modified\": " << flag(modified)
        << ", \"type\": " << (predefined ? jsonText(std::string(1, kind)) : "null")
        << ", \"modNo\": " << modules << ", \"autoCurvature\": " << flag(autoCurvature)
        << ", \"curvature\": " << (autoCurvature ? "null" : jsonText(std::string(1, curvature)))
        << ", \"controllerCount\": " << conf->getCtrlNo() << ", \"inputLevelChoice\": " << conf->getInputLevelChoice()
        << ", \"userDefinedInputLevel\": " << number(conf->getUserDefinedInputLevel()) << ", \"options\": ";
    // find() is used and not operator[], which would insert an empty function; calling that throws
    // std::bad_function_call. A class without an entry shows {}.
    const auto options = optionStates.find(classType);
    if (options != optionStates.end())
        options->second(out);
    else
        out << "{}";
    out << ", \"library\": ";
    if (patchConfigSettings == nullptr) {
        out << "null";
    } else {
        // The list is read before anything of it is written, so on an exception the text below
        // takes its place as one whole value and the object can still be closed.
        try {
            out << texts(patchConfigSettings->getUserDefSettingsList(classType));
        } catch (const std::exception& e) {
            out << jsonText(std::string("unreadable: ") + e.what());
        }
    }
    out << "}";
}

// The start hook belongs to the registration: without it saveWindow would never be put in the
// slot, and queued names would stay unused.
const bool registered =
    registerSessionPart({.name = "PatchConfs", .lines = lines, .state = state, .start = watchSaveWindow});

} // namespace
