#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NBArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NB flown array.
class Q4NBArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NBArrayPatchConfEntryView",
        .servedClass = "Q4NBArrayPatchConf",
        .served = &servedAs<Q4NBArrayPatchConf>,
        .curvatures = {'S', 'C'},
        .replicationHandled = true,
    };
    // "Q4NBArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NBArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NBArrayPatchConfEntryView();
    ~Q4NBArrayPatchConfEntryView() override;

    Q4NBArrayPatchConf* checkFindSelectedQ4NB();
};
