#pragma once

#include <entrylogic/PatchConfEntryViews.h>

#include <modelcore/ArrayPatchConf.h>
#include <modelcore/Controller.h>
#include <modelcore/FamilyStatics.h>

#include <string>
#include <type_traits>
#include <vector>

class SpeakerGroup;

// A refusal of the panel: the detail for whoever reads the log, the message for the user.
struct PatchConfRefusal {
    const char* detail;
    const char* message;
};

// One of the options only some types have (auto attenuation, delay tracking, the down cabinets'
// delay, the alternative controller layout).
struct PatchConfOption {
    bool present = false;
    // The setter passes the change on to the linked groups.
    bool replicates = false;
    // A failure inside is dropped and the operation returns; otherwise it reaches the host unchanged.
    bool quiet = true;
    // The getter answers only while there is a current configuration, whatever object it reads.
    bool getterNeedsCurrentConf = false;
};

// What a patch-configuration presenter type is: the class it serves, its texts (typos are the
// system's own), its predefined choices and controller counts, where its 3D read-out finds the links
// and the options it has.
struct PatchConfViewType {
    const char* className = "";
    // The patch-configuration class served, the dispatcher's key; also the user library's key for it.
    const char* viewTarget = "";
    // The configuration as the class served, or null.
    ArrayPatchConf* (*served)(PatchConf*) = nullptr;
    PatchConfRefusal noSelection = {
        "Atempting to set proprieties of a patch configuration while no speaker array is selected.",
        "No speaker array is selected."};
    PatchConfRefusal wrongType = {"Atempting to set proprieties of a patch configuration while the wrong type of "
                                  "patch configuration is selected.",
                                  "The wrong type of speaker array is selected."};
    PatchConfRefusal unknownKind = {"Atempting to set a patch configuration type wich dose not exist.",
                                    "This patch configuration type dose not exist."};
    PatchConfRefusal userDefinedModules = {
        "Atempting to change the number of modules for a user defined patch configuration.",
        "The nuber of modules can not be changed for a user defined patch configuration."};
    PatchConfRefusal predefinedControllers = {
        "Atempting to change the number of controllers on a predefined patch configuration.",
        "The nuber of controlles can not be changed on a predefined patch configuration. Please save the "
        "configuration as user defined configuration first."};
    PatchConfRefusal controllerRange = {
        "Atempting to change the number of controllers to something different than 1 or 2 controllers.",
        "There can only be 1 or 2 controllers in a patch configuration."};
    // The letters chooseCurveConf sets for 1 and 2; a fixed curvature of the second reads back as 2.
    char curvatures[2] = {'L', 'H'};
    // The module counts of the predefined configurations, ended by 0 (never a count).
    int moduleCounts[9] = {4, 6, 8, 10, 12, 14, 16};
    int minControllers = 1;
    int maxControllers = 2;
    // The 3D read-out shows the links of the selected group (the types whose configuration two groups
    // may share) rather than of the configuration's own group.
    bool linksOfSelectedGroup = false;
    // The choice and library operations pass a failure of the closing replication on as their own
    // refusal; otherwise the replication runs after the refusal handler, as for the input level.
    bool replicationHandled = false;
    // The 3D read-out writes the curvature right after the controller count, before the kind.
    bool curvatureBeforeKindIn3D = false;
    PatchConfOption autoAttenuation = {};
    PatchConfOption delayTracking = {};
    PatchConfOption nmdDelay = {};
    PatchConfOption altControllerConfig = {};
    // The guard gives the configuration it found (the stacks' and the Q4NB arrays' guards); else nothing.
    bool guardGivesConf = false;

    bool acceptsModules(int modules) const
    {
        for (int m : moduleCounts)
            if (m != 0 && m == modules)
                return true;
        return false;
    }
};

// The served cast of a row: the class's own configurations only.
template <class Conf>
ArrayPatchConf* servedAs(PatchConf* conf)
{
    return dynamic_cast<Conf*>(conf);
}

// What the nineteen patch-configuration presenters do, each by its type's row: choose a predefined or
// user-defined configuration of the venue's current patch configuration, its curvature, module and
// controller counts and input level, keep and load the user library, and answer the panel's read-outs.
// The operations the host calls with a user's action pass every failure on as RethrowableE; a refusal
// first asks the panel to show the configuration again where the type says so.
class PatchConfFamilyEntryView : public PatchConfEntryViewBase {
public:
    const PatchConfViewType& type;
    // The configuration of the class served that the guard or a read-out last found; not owned, null
    // after a lookup found another class.
    ArrayPatchConf* selectedPatchConf = nullptr;

    ~PatchConfFamilyEntryView() override;

    void getUserDefSettingsList(std::vector<std::string>& names) override;
    // Kept for the host; loading goes through chooseUserdefPatchConf.
    void load(std::string name);

    // 0, 1, 2: the predefined kinds 'N', 'B', 'C' (asking first when a modified user-defined
    // configuration would be lost); 3: the configuration in use as a user-defined one.
    void choosePatchConf(int kind);
    // 1 and 2: the type's two curvature letters; any other value: automatic.
    void chooseCurveConf(int choice);
    void choosePatchConfModNo(int modules);
    void setControllerNo(int controllers);

    // 0 the fixed level, 1 the user's level, 2 the type's nominal level.
    void setInputLevelChoice(int choice);
    // The user's level from text, -100 to 20 dB; the choice is left as it is.
    void setUserDefinedInputLevel(std::string text);

    // A position of the library list the read-out gives; -2 keeps a modified configuration.
    void chooseUserdefPatchConf(int index);
    // Under the name the host's save window leaves in saveName, asking before a replacement.
    void save();

    // The panel of a 2D project; nothing is written in a 3D project or without a current
    // configuration of the class served.
    void getPatchConfSel2D(int& kind, int& curvature, std::vector<std::string>& userConfNames, int& userConfIndex,
                           int& moduleCount, int& controllerCount, int& inputLevelChoice, std::string& inputLevel);
    // The panel of a 3D project, with the masters the group follows for its input level and its patch
    // configuration.
    void getPatchConfSel3D(int& kind, int& curvature, std::vector<std::string>& userConfNames, int& userConfIndex,
                           int& moduleCount, int& controllerCount, int& inputLevelChoice, std::string& inputLevel,
                           bool& inputLevelLinked, std::string& inputLevelMaster, bool& patchConfLinked,
                           std::string& patchConfMaster);

protected:
    explicit PatchConfFamilyEntryView(const PatchConfViewType& row);

    // The selection guard: a selected speaker group and a current configuration of the class served,
    // kept in selectedPatchConf; refuses with UserInputE and fires nothing.
    ArrayPatchConf* checkFindSelected();

    // The options, on the model class that has them (the thin classes name it).
    template <class Group>
    void setAutoAttenuationOf(bool on)
    {
        option(type.autoAttenuation, [&] {
            if (auto* group = dynamic_cast<Group*>(selectedGroup())) {
                group->setAutoAttenuation(on);
                replicate();
            }
        });
    }
    template <class Group>
    void getAutoAttenuationOf(bool& on)
    {
        option(type.autoAttenuation, [&] {
            if (type.autoAttenuation.getterNeedsCurrentConf && currentConf() == nullptr)
                return;
            if (auto* group = dynamic_cast<Group*>(selectedGroup()))
                on = group->getAutoAttenuation();
        });
    }
    template <class Conf>
    void setDelayTrackingOf(bool on)
    {
        option(type.delayTracking, [&] {
            if (auto* conf = dynamic_cast<Conf*>(currentConf())) {
                conf->setDelayTracking(on);
                if (type.delayTracking.replicates)
                    replicate();
            }
        });
    }
    template <class Conf>
    void getDelayTrackingOf(bool& on)
    {
        option(type.delayTracking, [&] {
            auto* conf = dynamic_cast<Conf*>(currentConf());
            if (selectedGroup() != nullptr && conf != nullptr && conf->controllers[0] != nullptr)
                on = conf->controllers[0]->getLinkDelayTracking();
        });
    }
    template <class Conf>
    void setNMDDelayOf(double delay)
    {
        option(type.nmdDelay, [&] {
            if (auto* conf = dynamic_cast<Conf*>(currentConf()))
                conf->setNMDDelay(delay);
        });
    }
    template <class Conf>
    void getNMDDelayOf(double& delay)
    {
        option(type.nmdDelay, [&] {
            if (auto* conf = dynamic_cast<Conf*>(currentConf()))
                delay = conf->getNMDDelay();
        });
    }
    template <class Conf>
    void useAltControllerConfigOf(bool use)
    {
        option(type.altControllerConfig, [&] {
            auto* conf = dynamic_cast<Conf*>(currentConf());
            if (conf == nullptr || conf->usingAltConfig() == use)
                return;
            conf->useAltConfig(use);
            replicate();
        });
    }
    template <class Conf>
    void usingAltControllerConfigOf(bool& used)
    {
        option(type.altControllerConfig, [&] {
            if (auto* conf = dynamic_cast<Conf*>(currentConf()))
                used = conf->usingAltConfig();
        });
    }

    // The venue's selected speaker group and current patch configuration; null when there is none.
    static SpeakerGroup* selectedGroup();
    static PatchConf* currentConf();
    // The linked groups of the selected group take over its settings.
    static void replicate();

private:
    template <class Body>
    static void option(const PatchConfOption& o, Body&& body)
    {
        if (!o.quiet) {
            body();
            return;
        }
        try {
            body();
        } catch (...) {
            // These options report nothing to the host.
        }
    }

    // Runs a choice or library operation under the refusal handler; replicates when it changed the model.
    template <class Body>
    void changing(Body&& body);
    void readOut(bool threeD, int& kind, int& curvature, std::vector<std::string>& userConfNames, int& userConfIndex,
                 int& moduleCount, int& controllerCount, int& inputLevelChoice, std::string& inputLevel);
    std::vector<std::string> library() const;
};

// A type's row with the names and the served class the list of group types gives it.
template <class Conf>
constexpr PatchConfViewType namedPatchConfViewType(PatchConfViewType row, const char* className,
                                                   const char* viewTarget)
{
    row.className = className;
    row.viewTarget = viewTarget;
    row.served = &servedAs<Conf>;
    return row;
}

// A named presenter (PatchConfPresenters.h): the family with its statics, its guard's result and the
// options its row `Row` has, on the group class (auto attenuation) or the configuration class served.
template <class Presenter, class Group, class Conf, const PatchConfViewType& Row>
class PatchConfPresenterOf : public PatchConfFamilyEntryView,
                             public FamilyStatics<Presenter, PatchConfEntryViewBase> {
public:
    // What the guard gives: the configuration of the class served where the row says so, else nothing.
    using Guarded = std::conditional_t<Row.guardGivesConf, Conf*, void>;

    void setAutoAttenuation(bool on) requires(Row.autoAttenuation.present) { setAutoAttenuationOf<Group>(on); }
    void getAutoAttenuation(bool& on) requires(Row.autoAttenuation.present) { getAutoAttenuationOf<Group>(on); }
    void setDelayTracking(bool on) requires(Row.delayTracking.present) { setDelayTrackingOf<Conf>(on); }
    void getDelayTracking(bool& on) requires(Row.delayTracking.present) { getDelayTrackingOf<Conf>(on); }
    void setNMDDelay(double delay) requires(Row.nmdDelay.present) { setNMDDelayOf<Conf>(delay); }
    void getNMDDelay(double& delay) requires(Row.nmdDelay.present) { getNMDDelayOf<Conf>(delay); }
    void useAltControllerConfig(bool use) requires(Row.altControllerConfig.present)
    {
        useAltControllerConfigOf<Conf>(use);
    }
    void usingAltControllerConfig(bool& used) requires(Row.altControllerConfig.present)
    {
        usingAltControllerConfigOf<Conf>(used);
    }

protected:
    PatchConfPresenterOf() : PatchConfFamilyEntryView(Presenter::typeValues) {}

    Guarded guard()
    {
        if constexpr (Row.guardGivesConf)
            return static_cast<Conf*>(checkFindSelected());
        else
            checkFindSelected();
    }
};
