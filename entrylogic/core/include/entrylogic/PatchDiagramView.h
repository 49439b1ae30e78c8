#pragma once

#include <entrylogic/SpecializationListTemplate.h>
#include <entrylogic/ViewInterface.h>

#include <glyphdraw/PatchConnViewFactory.h>

#include <string>

class TBitmap;

// The bitmap of the host's patch window: the venue's selected patch configuration as a connection
// diagram or a connection table. It keeps one view of each kind for every configuration class,
// picks the one that fits, sizes it to the window, lets it draw and hands its bitmap to the host.
// A single-patch configuration is always shown as a table. The four operations the host calls with
// a user's action refuse to work without a selected configuration (as RethrowableE).
class PatchDiagramView : public ViewInterface {
public:
    // The view shown; not owned (the lists own every view); null at first and after a failed showAsTable.
    PatchConnViewBase* currentView = nullptr;
    PatchConnViewFactory factory;
    // One view of every class the factory's registries hold, by configuration class.
    SpecializationListTemplate<PatchConnViewBase*> diagramList;
    SpecializationListTemplate<PatchConnViewBase*> tableList;
    // The configuration class the current view was last chosen or drawn for.
    std::string shownClass;

    PatchDiagramView();
    PatchDiagramView(const PatchDiagramView&) = delete;
    PatchDiagramView& operator=(const PatchDiagramView&) = delete;

    void showAsDiagram();
    void showAsTable();
    // Brings the view up to date for the selected configuration (its kind kept across a change of
    // class, the diagram when none is chosen yet) and draws it; a class without a view draws nothing.
    void needsRepaint() override;
    // A new size asks the host to repaint; the same size does nothing.
    void resized(int width, int height) override;
    // The current view's bitmap (owned by the view), or null when there is none; draws nothing.
    void getBuffer(TBitmap*& bitmap);
    virtual ~PatchDiagramView();
};
