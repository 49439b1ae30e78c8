#pragma once

#include <entrylogic/PatchConfFamilyEntryView.h>

#include <modelcore/Q4NMDArrayPatchConf.h>

#include <string>

// The patch-configuration panel's presenter of a Q4NM flown array with Q4NMD down-fill cabinets.
class Q4NMDArrayPatchConfEntryView : public PatchConfFamilyEntryView {
public:
    static constexpr PatchConfViewType typeValues{
        .className = "Q4NMDArrayPatchConfEntryView",
        .servedClass = "Q4NMDArrayPatchConf",
        .served = &servedAs<Q4NMDArrayPatchConf>,
        .moduleCounts = {1, 2},
        .linksOfSelectedGroup = true,
        .curvatureBeforeKindIn3D = true,
        .autoAttenuation = {.present = true, .replicates = true},
    };
    // "Q4NMDArrayPatchConfEntryView".
    static std::string classType;
    // "Q4NMDArrayPatchConf": the class served, the dispatcher's key.
    static std::string viewTarget;

    static const std::string& getViewTarget() { return viewTarget; }
    static const std::string& getCreateType() { return classType; }
    // A new presenter, owned by the caller.
    static PatchConfEntryViewBase* create();

    Q4NMDArrayPatchConfEntryView();
    ~Q4NMDArrayPatchConfEntryView() override;

    void checkFindSelectedQ4NMD();
    void setAutoAttenuation(bool on);
    void getAutoAttenuation(bool& on);
};
