/*
 * Adapts the shared panel logic of PatchConfFamilyEntryView to configurations of class
 * Q4NDMixedArrayPatchConf. The row typeValues gives the base its refusal texts, curvature letters
 * and controller limits, and the base's checks run against these before a change reaches the
 * configuration. The class adds a typed selection check and setter and getter pairs for auto
 * attenuation and delay tracking.
 */
#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NDMixedArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a flown array of Q4N cabinets with a Q4ND down run.
class Q4NDMixedArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    // Both controller limits are inclusive: on a user defined configuration with 2 controllers,
    // setControllerNo(3) is applied, while 1 and 4 are refused with controllerRange. Keep that
    // text in step with minControllers and maxControllers, since nothing derives one from the
    // other. With curvatureBeforeKindIn3D the 3D read-out writes the curvature before it asks for
    // the library, which may throw.
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NDMixedArrayPatchConfEntryView",
        .servedClass = "Q4NDMixedArrayPatchConf",
        .served = &servedAs<Q4NDMixedArrayPatchConf>,
        .noSelection = {"Attempting to set proprieties of a patch configuration while no speaker array is selected.",
                        "No speaker array is selected."},
        .wrongType = {"Attempting to set proprieties of a patch configuration while the wrong type of patch "
                      "configuration is selected.",
                      "The wrong type of speaker array is selected."},
        .unknownKind = {"Attempting to set a patch configuration type which does not exist.",
                        "This patch configuration type does not exist."},
        .userDefinedModules = {"Attempting to change the number of modules for a user defined patch configuration.",
                               "The number of modules can not be changed for a user defined patch configuration."},
        .predefinedControllers = {"Attempting to change the number of controllers on a predefined patch configuration.",
                                  "The number of controllers can not be changed on a predefined patch configuration. "
                                  "Please save the configuration as user defined configuration first."},
        .controllerRange = {"Attempting to change the number of controllers to something different than 2 or 3.",
                            "There can only be 2 or 3 controllers in this patch configuration."},
        .curvatures = {'S', 'C'},
        .minControllers = 2, .maxControllers = 3,
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true},
        .delayTracking = {.present = true, .replicates = true},
    };
    // "Q4NDMixedArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NDMixedArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NDMixedArrayPatchConfEntryView();
    ~Q4NDMixedArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NDMixed();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
    void setDelayTracking(bool on);
    // Writes the state to the caller's variable, as getAutoAttenuation() does.
    void getDelayTracking(bool& on);
};
