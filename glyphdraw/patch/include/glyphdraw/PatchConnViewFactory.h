#pragma once

#include <glyphdraw/PatchConnViewBase.h>

#include <modelcore/ObjFactoryTemplate.h>

// The patch-configuration classes the views draw, in the order both registries register them: that of the
// list of group types.
inline constexpr const char* patchConnViewTargets[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, ...) #Conf,
#include <modelcore/GroupTypes.def>
};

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
