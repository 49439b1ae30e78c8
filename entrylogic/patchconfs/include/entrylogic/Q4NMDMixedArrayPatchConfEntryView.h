#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NMDMixedArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a flown array of Q4NM cabinets with a Q4NMD down run.
class Q4NMDMixedArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NMDMixedArrayPatchConfEntryView",
        .servedClass = "Q4NMDMixedArrayPatchConf",
        .served = &servedAs<Q4NMDMixedArrayPatchConf>,
        .unknownKind = {"Atempting to set a patch configuration type wich dose not exist.",
                        "This patch configuration type does not exist."},
        .userDefinedModules = {"Atempting to change the number of modules for a user defined patch configuration.",
                               "The number of modules can not be changed for a user defined patch configuration."},
        .predefinedControllers = {"Atempting to change the number of controllers on a predefined patch configuration.",
                                  "The number of controllers can not be changed on a predefined patch configuration. "
                                  "Please save the configuration as user defined configuration first."},
        .controllerRange = {"Atempting to change the number of controllers to something different than 1 or 2 controllers.",
                            "There can only be 1 or 2 controllers in this patch configuration."},
        .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
        .linksOfSelectedGroup = true,
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true},
        .nmdDelay = {.present = true},
    };
    // "Q4NMDMixedArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NMDMixedArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NMDMixedArrayPatchConfEntryView();
    ~Q4NMDMixedArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NMDMixed();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
    void setNMDDelay(double delay);
    void getNMDDelay(double& delay);
};
