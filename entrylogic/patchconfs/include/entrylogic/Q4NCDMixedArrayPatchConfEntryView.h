/*
 * Ties the panel logic shared in PatchConfFamilyEntryView to the configuration class
 * Q4NCDMixedArrayPatchConf. The differences from other array types sit mainly in the constexpr row
 * typeValues, which the base's operations consult for their limits, refusal texts and read-out
 * order. On top of those shared operations the class adds setter and getter pairs for auto
 * attenuation, delay tracking and the alternative controller configuration.
 */
#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NCDMixedArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a flown array of Q4NC cabinets with Q4NCD cabinets below.
class Q4NCDMixedArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    // The designated initialisers must keep the order in which PatchConfViewType declares its
    // members; a member left out takes its default. In setControllerNo() a count above 3 gets the
    // controllerRange refusal, but only once the unchanged and predefined cases have been dealt
    // with.
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NCDMixedArrayPatchConfEntryView",
        .servedClass = "Q4NCDMixedArrayPatchConf",
        .served = &servedAs<Q4NCDMixedArrayPatchConf>,
        .predefinedControllers = {"Atempting to change the number of controllers on a predefined patch configuration.",
                                  "The number of controllers can not be changed on a predefined patch configuration. "
                                  "Please save the configuration as user defined configuration first."},
        .controllerRange = {"Atempting to change the number of controllers to something different than 1 or 3 controllers.",
                            "There can only be 1 or 3 controllers in a patch configuration."},
        .maxControllers = 3,
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
        .delayTracking = {.present = true},
        .altControllerConfig = {.present = true, .replicates = true},
    };
    // "Q4NCDMixedArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NCDMixedArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NCDMixedArrayPatchConfEntryView();
    ~Q4NCDMixedArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NCDMixed();
    void setAutoAttenuation(bool on);
    // The state comes back through the reference, not as a return value.
    void getAutoAttenuation(bool& on);
    void setDelayTracking(bool on);
    void getDelayTracking(bool& on);
    void useAltControllerConfig(bool use);
    void usingAltControllerConfig(bool& use);
};
