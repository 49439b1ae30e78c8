#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4N flown array.
class Q4NArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NArrayPatchConfEntryView",
        .servedClass = "Q4NArrayPatchConf",
        .served = &servedAs<Q4NArrayPatchConf>,
        .curvatures = {'S', 'C'},
        .curvatureBeforeKindIn3D = true,
    };
    // "Q4NArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NArrayPatchConfEntryView();
    ~Q4NArrayPatchConfEntryView() override;

    void checkFindSelectedQ4N();
};
