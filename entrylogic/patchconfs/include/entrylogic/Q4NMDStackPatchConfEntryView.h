#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NMDStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NMD ground stack, which a second stack may share.
class Q4NMDStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NMDStackPatchConfEntryView",
        .servedClass = "Q4NMDStackPatchConf",
        .served = &servedAs<Q4NMDStackPatchConf>,
        .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
        .linksOfSelectedGroup = true,
        .replicationHandled = true,
    };
    // "Q4NMDStackPatchConfEntryView".
    static std::string classType;
    // "Q4NMDStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NMDStackPatchConfEntryView();
    ~Q4NMDStackPatchConfEntryView() override;

    Q4NMDStackPatchConf* checkFindSelectedQ4NMD();
};
