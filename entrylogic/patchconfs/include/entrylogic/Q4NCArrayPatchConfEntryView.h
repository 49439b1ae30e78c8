#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NCArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NC flown array.
class Q4NCArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NCArrayPatchConfEntryView",
        .servedClass = "Q4NCArrayPatchConf",
        .served = &servedAs<Q4NCArrayPatchConf>,
        .curvatureBeforeKindIn3D = true,
    };
    // "Q4NCArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NCArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NCArrayPatchConfEntryView();
    ~Q4NCArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NC();
};
