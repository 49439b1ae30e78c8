#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NMStackPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NM ground stack, which a second stack may share.
class Q4NMStackPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NMStackPatchConfEntryView",
        .servedClass = "Q4NMStackPatchConf",
        .served = &servedAs<Q4NMStackPatchConf>,
        .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
        .linksOfSelectedGroup = true,
        .replicationHandled = true,
    };
    // "Q4NMStackPatchConfEntryView".
    static std::string classType;
    // "Q4NMStackPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NMStackPatchConfEntryView();
    ~Q4NMStackPatchConfEntryView() override;

    Q4NMStackPatchConf* checkFindSelectedQ4NM();
};
