#include <glyphdraw/PatchConnViewFactory.h>

#include <glyphdraw/PatchConnViews.h>

PatchConnViewFactory::PatchConnDiaView::PatchConnDiaView()
{
    registerClass(Q4NArrayPatchConnDiaView::getCreateViewTarget(), &Q4NArrayPatchConnDiaView::create);
    registerClass(Q4NCArrayPatchConnDiaView::getCreateViewTarget(), &Q4NCArrayPatchConnDiaView::create);
    registerClass(Q4NMArrayPatchConnDiaView::getCreateViewTarget(), &Q4NMArrayPatchConnDiaView::create);
    registerClass(Q4NDArrayPatchConnDiaView::getCreateViewTarget(), &Q4NDArrayPatchConnDiaView::create);
    registerClass(Q4NMDArrayPatchConnDiaView::getCreateViewTarget(), &Q4NMDArrayPatchConnDiaView::create);
    registerClass(Q4NMDMixedArrayPatchConnDiaView::getCreateViewTarget(), &Q4NMDMixedArrayPatchConnDiaView::create);
    registerClass(Q4NDMixedArrayPatchConnDiaView::getCreateViewTarget(), &Q4NDMixedArrayPatchConnDiaView::create);
    registerClass(Q4NCDArrayPatchConnDiaView::getCreateViewTarget(), &Q4NCDArrayPatchConnDiaView::create);
    registerClass(Q4NCDMixedArrayPatchConnDiaView::getCreateViewTarget(), &Q4NCDMixedArrayPatchConnDiaView::create);
    registerClass(Q4NStackPatchConnDiaView::getCreateViewTarget(), &Q4NStackPatchConnDiaView::create);
    registerClass(Q4NMStackPatchConnDiaView::getCreateViewTarget(), &Q4NMStackPatchConnDiaView::create);
    registerClass(Q4NCStackPatchConnDiaView::getCreateViewTarget(), &Q4NCStackPatchConnDiaView::create);
    registerClass(Q4NMDStackPatchConnDiaView::getCreateViewTarget(), &Q4NMDStackPatchConnDiaView::create);
    registerClass(Q4NMDMixedStackPatchConnDiaView::getCreateViewTarget(), &Q4NMDMixedStackPatchConnDiaView::create);
    registerClass(Q4NBArrayPatchConnDiaView::getCreateViewTarget(), &Q4NBArrayPatchConnDiaView::create);
    registerClass(Q4NBDMixedArrayPatchConnDiaView::getCreateViewTarget(), &Q4NBDMixedArrayPatchConnDiaView::create);
    registerClass(Q4NCDStackPatchConnDiaView::getCreateViewTarget(), &Q4NCDStackPatchConnDiaView::create);
    registerClass(Q4NCDMixedStackPatchConnDiaView::getCreateViewTarget(), &Q4NCDMixedStackPatchConnDiaView::create);
    registerClass(Q4NBStackPatchConnDiaView::getCreateViewTarget(), &Q4NBStackPatchConnDiaView::create);
}

PatchConnViewFactory::PatchConnTableView::PatchConnTableView()
{
    registerClass(Q4NArrayPatchConnTableView::getCreateViewTarget(), &Q4NArrayPatchConnTableView::create);
    registerClass(Q4NCArrayPatchConnTableView::getCreateViewTarget(), &Q4NCArrayPatchConnTableView::create);
    registerClass(Q4NMArrayPatchConnTableView::getCreateViewTarget(), &Q4NMArrayPatchConnTableView::create);
    registerClass(Q4NDArrayPatchConnTableView::getCreateViewTarget(), &Q4NDArrayPatchConnTableView::create);
    registerClass(Q4NMDArrayPatchConnTableView::getCreateViewTarget(), &Q4NMDArrayPatchConnTableView::create);
    registerClass(Q4NMDMixedArrayPatchConnTableView::getCreateViewTarget(), &Q4NMDMixedArrayPatchConnTableView::create);
    registerClass(Q4NDMixedArrayPatchConnTableView::getCreateViewTarget(), &Q4NDMixedArrayPatchConnTableView::create);
    registerClass(Q4NCDArrayPatchConnTableView::getCreateViewTarget(), &Q4NCDArrayPatchConnTableView::create);
    registerClass(Q4NCDMixedArrayPatchConnTableView::getCreateViewTarget(), &Q4NCDMixedArrayPatchConnTableView::create);
    registerClass(Q4NStackPatchConnTableView::getCreateViewTarget(), &Q4NStackPatchConnTableView::create);
    registerClass(Q4NMStackPatchConnTableView::getCreateViewTarget(), &Q4NMStackPatchConnTableView::create);
    registerClass(Q4NCStackPatchConnTableView::getCreateViewTarget(), &Q4NCStackPatchConnTableView::create);
    registerClass(Q4NMDStackPatchConnTableView::getCreateViewTarget(), &Q4NMDStackPatchConnTableView::create);
    registerClass(Q4NMDMixedStackPatchConnTableView::getCreateViewTarget(), &Q4NMDMixedStackPatchConnTableView::create);
    registerClass(Q4NBArrayPatchConnTableView::getCreateViewTarget(), &Q4NBArrayPatchConnTableView::create);
    registerClass(Q4NBDMixedArrayPatchConnTableView::getCreateViewTarget(), &Q4NBDMixedArrayPatchConnTableView::create);
    registerClass(Q4NCDStackPatchConnTableView::getCreateViewTarget(), &Q4NCDStackPatchConnTableView::create);
    registerClass(Q4NCDMixedStackPatchConnTableView::getCreateViewTarget(), &Q4NCDMixedStackPatchConnTableView::create);
    registerClass(Q4NBStackPatchConnTableView::getCreateViewTarget(), &Q4NBStackPatchConnTableView::create);
}
