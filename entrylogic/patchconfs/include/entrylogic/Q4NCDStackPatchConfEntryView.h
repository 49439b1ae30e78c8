#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NCDStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NCD ground stack.
class Q4NCDStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NCDStackPatchConfEntryView",
        .servedClass = "Q4NCDStackPatchConf",
        .served = &servedAs<Q4NCDStackPatchConf>,
        .replicationHandled = true,
        .autoAttenuation = {.present = true, .replicates = true, .quiet = false},
    };
    // "Q4NCDStackPatchConfEntryView".
    static std::string classType;
    // "Q4NCDStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NCDStackPatchConfEntryView();
    ~Q4NCDStackPatchConfEntryView() override;

    Q4NCDStackPatchConf* checkFindSelectedQ4NCD();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
};
