#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NCStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NC ground stack.
class Q4NCStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NCStackPatchConfEntryView",
        .servedClass = "Q4NCStackPatchConf",
        .served = &servedAs<Q4NCStackPatchConf>,
        .replicationHandled = true,
    };
    // "Q4NCStackPatchConfEntryView".
    static std::string classType;
    // "Q4NCStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NCStackPatchConfEntryView();
    ~Q4NCStackPatchConfEntryView() override;

    Q4NCStackPatchConf* checkFindSelectedQ4NC();
};
