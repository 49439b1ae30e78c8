#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NMArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NM flown array, which a second small array may share.
class Q4NMArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NMArrayPatchConfEntryView",
        .servedClass = "Q4NMArrayPatchConf",
        .served = &servedAs<Q4NMArrayPatchConf>,
        .moduleCounts = {2, 4, 6, 8, 10, 12, 14, 16},
        .linksOfSelectedGroup = true,
        .curvatureBeforeKindIn3D = true,
    };
    // "Q4NMArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NMArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NMArrayPatchConfEntryView();
    ~Q4NMArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NM();
};
