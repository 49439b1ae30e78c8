#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NBStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NB ground stack.
class Q4NBStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NBStackPatchConfEntryView",
        .servedClass = "Q4NBStackPatchConf",
        .served = &servedAs<Q4NBStackPatchConf>,
        .noSelection = {"Atempting to set proprieties of a patch configuration while no speaker Stack is selected.",
                        "No speaker Stack is selected."},
        .wrongType = {"Atempting to set proprieties of a patch configuration while the wrong type of patch "
                      "configuration is selected.",
                      "The wrong type of speaker Stack is selected."},
        .curvatures = {'S', 'C'},
        .replicationHandled = true,
    };
    // "Q4NBStackPatchConfEntryView".
    static std::string classType;
    // "Q4NBStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NBStackPatchConfEntryView();
    ~Q4NBStackPatchConfEntryView() override;

    Q4NBStackPatchConf* checkFindSelectedQ4NB();
};
