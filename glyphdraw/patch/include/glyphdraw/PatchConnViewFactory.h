#pragma once

#include <glyphdraw/PatchConnViewBase.h>

#include <modelcore/ObjFactoryTemplate.h>

// The patch-configuration classes the views draw, in the order both registries register them.
inline constexpr const char* patchConnViewTargets[19] = {
    "Q4NArrayPatchConf",        "Q4NCArrayPatchConf",       "Q4NMArrayPatchConf",       "Q4NDArrayPatchConf",
    "Q4NMDArrayPatchConf",      "Q4NMDMixedArrayPatchConf", "Q4NDMixedArrayPatchConf",  "Q4NCDArrayPatchConf",
    "Q4NCDMixedArrayPatchConf", "Q4NStackPatchConf",        "Q4NMStackPatchConf",       "Q4NCStackPatchConf",
    "Q4NMDStackPatchConf",      "Q4NMDMixedStackPatchConf", "Q4NBArrayPatchConf",       "Q4NBDMixedArrayPatchConf",
    "Q4NCDStackPatchConf",      "Q4NCDMixedStackPatchConf", "Q4NBStackPatchConf"};

// From a patch configuration's class name to a new view of each kind, owned by the caller (deleted
// through the view's virtual destructor). An unknown name gives no view. The owners embed one.
class PatchConnViewFactory {
public:
    class PatchConnDiaView : public ObjFactoryTemplate<PatchConnViewBase*> {
    public:
        PatchConnDiaView();
    };
    class PatchConnTableView : public ObjFactoryTemplate<PatchConnViewBase*> {
    public:
        PatchConnTableView();
    };

    PatchConnDiaView patchConnDiaView;
    PatchConnTableView patchConnTableView;
};
