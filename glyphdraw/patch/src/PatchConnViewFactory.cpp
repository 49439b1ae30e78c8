/*
 * Fills a registry of diagram views and one of table views by expanding the same list of group
 * types in each constructor, so both get the same entries.
 */
#include <glyphdraw/PatchConnViewFactory.h>

#include <glyphdraw/PatchConnViews.h>

// Both registries file the views in the order of the list of group types.
PatchConnViewFactory::PatchConnDiaView::PatchConnDiaView()
{
// Code and Kind are pasted into the class name, so a new list entry needs both a DiaView and a
// TableView class.
#define PLENARO_GROUP_TYPE(Code, Kind, ...)                                                                        \
    registerClass(Code##Kind##PatchConnDiaView::getCreateViewTarget(), &Code##Kind##PatchConnDiaView::create);
#include <modelcore/GroupTypes.def>
}

PatchConnViewFactory::PatchConnTableView::PatchConnTableView()
{
#define PLENARO_GROUP_TYPE(Code, Kind, ...)                                                                        \
    registerClass(Code##Kind##PatchConnTableView::getCreateViewTarget(), &Code##Kind##PatchConnTableView::create);
#include <modelcore/GroupTypes.def>
}
