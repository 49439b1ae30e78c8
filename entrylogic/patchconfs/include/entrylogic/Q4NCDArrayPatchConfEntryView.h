#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NCDArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NCD flown array.
class Q4NCDArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NCDArrayPatchConfEntryView",
        .servedClass = "Q4NCDArrayPatchConf",
        .served = &servedAs<Q4NCDArrayPatchConf>,
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
    };
    // "Q4NCDArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NCDArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NCDArrayPatchConfEntryView();
    ~Q4NCDArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NCD();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
};
