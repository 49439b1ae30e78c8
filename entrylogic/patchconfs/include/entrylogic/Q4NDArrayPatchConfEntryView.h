/*
 * Sets up the shared panel logic of PatchConfFamilyEntryView for configurations of class
 * Q4NDArrayPatchConf. The row typeValues supplies the refusal texts and the curvature letters that
 * the base's operations use, while the class itself adds a typed selection check and the auto
 * attenuation pair.
 */
#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NDArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4ND flown array.
class Q4NDArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    // The curvatures are positional: chooseCurveConf() turns choice 1 into 'S' and choice 2 into
    // 'C', and readOut() maps the letters back, so swapping them changes both directions. The
    // served pointer decides whether the current configuration belongs to this presenter; a null
    // result makes checkFindSelected() refuse with wrongType.
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NDArrayPatchConfEntryView",
        .servedClass = "Q4NDArrayPatchConf",
        .served = &servedAs<Q4NDArrayPatchConf>,
        .unknownKind = {"Atempting to set a patch configuration type wich dose not exist.",
                        "This patch configuration type does not exist."},
        .userDefinedModules = {"Attempting to change the number of modules for a user defined patch configuration.",
                               "The number of modules can not be changed for a user defined patch configuration."},
        .predefinedControllers = {"Atempting to change the number of controllers on a predefined patch configuration.",
                                  "The number of controllers can not be changed on a predefined patch configuration. "
                                  "Please save the configuration as user defined configuration first."},
        .controllerRange = {"Atempting to change the number of controllers to something different than 1 or 2 controllers.",
                            "There can only be 1 or 2 controllers in this patch configuration."},
        .curvatures = {'S', 'C'},
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true},
    };
    // "Q4NDArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NDArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    // Returns the static string itself, so a later assignment to viewTarget shows through the
    // reference.
    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NDArrayPatchConfEntryView();
    ~Q4NDArrayPatchConfEntryView() override;

    void checkFindSelectedQ4ND();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
};
