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
PatchConfEntryViewBase* saving = nullptr;
CallBackSlot recordedSaveWindow = nullptr;

void saveWindow()
{
    if (recordedSaveWindow != nullptr)
        recordedSaveWindow();
    if (saving != nullptr && !typedNames.empty()) {
        saving->saveName = typedNames.front();
        typedNames.pop_front();
    }
}

// What the state shows of a type's options, by the class served.
std::map<std::string, std::function<void(std::ostream&)>> optionStates;

template <class View>
View& presenter()
{
    PatchConfEntryViewBase* base = nullptr;
    mainScreenView->patchConfEntryViews.getSpecializedView(View::getViewTarget(), base);
    if (base == nullptr)
        throw LineError("no presenter serves " + View::getViewTarget());
    return dynamic_cast<View&>(*base);
}

template <class View>
void definePresenter(OperationTable& ops, const char* guardName, std::function<void(View&)> guard)
{
    const std::string p = View::getCreateType() + ".";
    // kind "i" for a code or a count, "x" for an index.
    auto intOp = [&](const char* name, void (PatchConfFamilyEntryView::*f)(int), const char* help,
                     const char* kind = "i") {
        ops[p + name] = {kind, help, [f](const std::vector<std::string>& a, LineRecord&) {
                             (presenter<View>().*f)(intArg(a[0], ""));
                         }};
    };
    intOp("choosePatchConf", &PatchConfFamilyEntryView::choosePatchConf, "0|1|2 (kind N, B, C) or 3 (user-defined)");
    intOp("chooseCurveConf", &PatchConfFamilyEntryView::chooseCurveConf, "1|2 (the type's letters), else automatic");
    intOp("choosePatchConfModNo", &PatchConfFamilyEntryView::choosePatchConfModNo, "MODULES");
    intOp("setControllerNo", &PatchConfFamilyEntryView::setControllerNo, "CONTROLLERS");
    intOp("setInputLevelChoice", &PatchConfFamilyEntryView::setInputLevelChoice, "0|1|2");
    intOp("chooseUserdefPatchConf", &PatchConfFamilyEntryView::chooseUserdefPatchConf, "INDEX", "x");
    ops[p + "setUserDefinedInputLevel"] = {"t", "DB", [](const std::vector<std::string>& a, LineRecord&) {
                                               presenter<View>().setUserDefinedInputLevel(a[0]);
                                           }};
    ops[p + "load"] = {"t", "NAME", [](const std::vector<std::string>& a, LineRecord&) { presenter<View>().load(a[0]); }};
    ops[p + "save"] = {"", "(the window writes the next saveName line's text)",
                       [](const std::vector<std::string>&, LineRecord&) {
                           View& v = presenter<View>();
                           saving = &v;
                           try {
                               v.save();
                           } catch (...) {
                               saving = nullptr;
                               throw;
                           }
                           saving = nullptr;
                       }};
    ops[p + "getUserDefSettingsList"] = {"", "", [](const std::vector<std::string>&, LineRecord& r) {
                                             std::vector<std::string> names = sentinelList<std::string>();
                                             presenter<View>().getUserDefSettingsList(names);
                                             r.outputs.emplace_back("names", texts(names));
                                         }};
    auto readOut = [](bool threeD, LineRecord& r) {
        int kind = intSentinel, curvature = intSentinel, index = intSentinel, modules = intSentinel,
            controllers = intSentinel, choice = intSentinel;
        std::vector<std::string> names = sentinelList<std::string>();
        std::string level = "?", levelMaster = "?", confMaster = "?";
        bool levelLinked = false, confLinked = false;
        View& v = presenter<View>();
        if (threeD)
            v.getPatchConfSel3D(kind, curvature, names, index, modules, controllers, choice, level, levelLinked,
                                levelMaster, confLinked, confMaster);
        else
            v.getPatchConfSel2D(kind, curvature, names, index, modules, controllers, choice, level);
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
        if (threeD) {
            r.outputs.emplace_back("inputLevelLinked", flag(levelLinked));
            r.outputs.emplace_back("inputLevelMaster", jsonText(levelMaster));
            r.outputs.emplace_back("patchConfLinked", flag(confLinked));
            r.outputs.emplace_back("patchConfMaster", jsonText(confMaster));
        }
    };
    ops[p + "getPatchConfSel2D"] = {"", "", [readOut](const std::vector<std::string>&, LineRecord& r) {
                                        readOut(false, r);
                                    }};
    ops[p + "getPatchConfSel3D"] = {"", "", [readOut](const std::vector<std::string>&, LineRecord& r) {
                                        readOut(true, r);
                                    }};
    ops[p + guardName] = {"", "", [guard](const std::vector<std::string>&, LineRecord&) { guard(presenter<View>()); }};

    // The options of the types that have them, and what the state shows of them.
    std::vector<std::function<void(View&, std::ostream&)>> shown;
    auto boolOption = [&](const char* set, const char* get, auto setter, auto getter) {
        ops[p + set] = {"b", "true|false", [setter](const std::vector<std::string>& a, LineRecord&) {
                            setter(presenter<View>(), boolArg(a[0], ""));
                        }};
        ops[p + get] = {"", "", [getter](const std::vector<std::string>&, LineRecord& r) {
                            bool on = false;
                            getter(presenter<View>(), on);
                            r.outputs.emplace_back("result", flag(on));
                        }};
        shown.push_back([getter, get](View& v, std::ostream& out) {
            bool on = false;
            getter(v, on);
            out << ", " << jsonText(get) << ": " << flag(on);
        });
    };
    if constexpr (requires(View& v, bool b) { v.getAutoAttenuation(b); })
        boolOption(
            "setAutoAttenuation", "getAutoAttenuation", [](View& v, bool on) { v.setAutoAttenuation(on); },
            [](View& v, bool& on) { v.getAutoAttenuation(on); });
    if constexpr (requires(View& v, bool b) { v.getDelayTracking(b); })
        boolOption(
            "setDelayTracking", "getDelayTracking", [](View& v, bool on) { v.setDelayTracking(on); },
            [](View& v, bool& on) { v.getDelayTracking(on); });
    if constexpr (requires(View& v, bool b) { v.usingAltControllerConfig(b); })
        boolOption(
            "useAltControllerConfig", "usingAltControllerConfig", [](View& v, bool on) { v.useAltControllerConfig(on); },
            [](View& v, bool& on) { v.usingAltControllerConfig(on); });
    if constexpr (requires(View& v, double d) { v.getNMDDelay(d); }) {
        ops[p + "setNMDDelay"] = {"d", "DELAY", [](const std::vector<std::string>& a, LineRecord&) {
                                      presenter<View>().setNMDDelay(doubleArg(a[0], ""));
                                  }};
        ops[p + "getNMDDelay"] = {"", "", [](const std::vector<std::string>&, LineRecord& r) {
                                      double d = intSentinel;
                                      presenter<View>().getNMDDelay(d);
                                      r.outputs.emplace_back("result", number(d));
                                  }};
        shown.push_back([](View& v, std::ostream& out) {
            double d = intSentinel;
            v.getNMDDelay(d);
            out << ", \"getNMDDelay\": " << number(d);
        });
    }
    optionStates[View::getViewTarget()] = [shown](std::ostream& out) {
        View& v = presenter<View>();
        out << "{";
        std::ostringstream members;
        for (const auto& show : shown)
            show(v, members);
        const std::string m = members.str();
        out << (m.empty() ? m : m.substr(2)) << "}";
    };
}

void define(OperationTable& ops, SessionContext&)
{
    typedNames.clear();
    saving = nullptr;
    optionStates.clear();
    // The host's save window: the slot's own recording first, then the name typed.
    recordedSaveWindow = callBacks->patchConfCallBacks.showPatchSaveWinSlot;
    callBacks->patchConfCallBacks.showPatchSaveWinSlot = &saveWindow;
    ops["saveName"] = {"t", "TEXT (what the next showing of the save window writes)",
                       [](const std::vector<std::string>& a, LineRecord& r) {
                           typedNames.push_back(a[0]);
                           r.notes.push_back("queued for the save window: " + jsonText(a[0]));
                       }};
    ops["PatchConfEntryViews.getSelectedType"] = {"", "", [](const std::vector<std::string>&, LineRecord& r) {
                                                      std::string type = "?";
                                                      mainScreenView->patchConfEntryViews.getSelectedType(type);
                                                      r.outputs.emplace_back("type", jsonText(type));
                                                  }};
    ops["PatchConfEntryViews.getSpecializedView"] = {
        "t", "CLASS", [](const std::vector<std::string>& a, LineRecord& r) {
            PatchConfEntryViewBase* view = nullptr;
            mainScreenView->patchConfEntryViews.getSpecializedView(a[0], view);
            auto* family = dynamic_cast<PatchConfFamilyEntryView*>(view);
            r.outputs.emplace_back("view", family != nullptr ? jsonText(family->type.className) : "null");
        }};
    // Every presenter, in the order of the list of group types, with its guard under its own name.
#define PLENARO_GROUP_TYPE(Code, Kind, ...)                                                                      \
    definePresenter<Code##Kind##PatchConfEntryView>(ops, "checkFindSelected" #Code,                              \
                                                    [](auto& v) { v.checkFindSelected##Code(); });
#include <modelcore/GroupTypes.def>
}

// The current configuration as getConfiguration reports it, its options and the library of its class.
void state(std::ostream& out)
{
    PatchConf* conf = venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
    out << ", \"patchConf\": ";
    if (conf == nullptr) {
        out << "null";
        return;
    }
    bool predefined = false, modified = false, autoCurvature = false;
    std::string name;
    char kind = 0, curvature = 0;
    int modules = 0;
    conf->getConfiguration(predefined, name, modified, kind, modules, autoCurvature, curvature);
    std::string classType = conf->getClassType();
    out << "{\"classType\": " << jsonText(classType) << ", \"predefined\": " << flag(predefined)
        << ", \"userConfName\": " << jsonText(name) << ", \"name\": " << jsonText(conf->getPtchConfName())
        << ", \"modified\": " << flag(modified)
        << ", \"type\": " << (predefined ? jsonText(std::string(1, kind)) : "null")
        << ", \"modNo\": " << modules << ", \"autoCurvature\": " << flag(autoCurvature)
        << ", \"curvature\": " << (autoCurvature ? "null" : jsonText(std::string(1, curvature)))
        << ", \"controllerCount\": " << conf->getCtrlNo() << ", \"inputLevelChoice\": " << conf->getInputLevelChoice()
        << ", \"userDefinedInputLevel\": " << number(conf->getUserDefinedInputLevel()) << ", \"options\": ";
    const auto options = optionStates.find(classType);
    if (options != optionStates.end())
        options->second(out);
    else
        out << "{}";
    out << ", \"library\": ";
    if (patchConfigSettings == nullptr) {
        out << "null";
    } else {
        try {
            out << texts(patchConfigSettings->getUserDefSettingsList(classType));
        } catch (const std::exception& e) {
            out << jsonText(std::string("unreadable: ") + e.what());
        }
    }
    out << "}";
}

const bool registered = registerSessionPart({"PatchConfs", &define, &state});

} // namespace
