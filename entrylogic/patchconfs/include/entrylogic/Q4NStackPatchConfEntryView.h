/*
 * Fits the shared panel logic of PatchConfFamilyEntryView to configurations of class
 * Q4NStackPatchConf. The row typeValues replaces the selection refusals with texts that speak of a
 * stack and sets how changes are replicated; the class adds only a selection check that returns
 * the concrete type.
 */
#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4N ground stack.
class Q4NStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    // With replicationHandled set, the base's changing() calls replicate() inside handled(), so an
    // exception from replication meets the same handling as one from the change itself.
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NStackPatchConfEntryView",
        .servedClass = "Q4NStackPatchConf",
        .served = &servedAs<Q4NStackPatchConf>,
        .noSelection = {"Atempting to set proprieties of a patch configuration while no speaker Stack is selected.",
                        "No speaker Stack is selected."},
        .wrongType = {"Atempting to set proprieties of a patch configuration while the wrong type of patch "
                      "configuration is selected.",
                      "The wrong type of speaker Stack is selected."},
        .curvatures = {'S', 'C'},
        .replicationHandled = true,
    };
    // "Q4NStackPatchConfEntryView".
    static std::string classType;
    // "Q4NStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NStackPatchConfEntryView();
    ~Q4NStackPatchConfEntryView() override;

    Q4NStackPatchConf* checkFindSelectedQ4N();
};
