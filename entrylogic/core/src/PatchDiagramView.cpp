/*
 * Chooses, by class name, the view that draws the selected patch configuration, from one list of
 * diagrams and one of tables. showAsDiagram and showAsTable set currentView and ask the host to
 * refresh its canvas; needsRepaint draws at the size that resized has stored, and getBuffer hands
 * out the result. shownClass remembers which class the view was chosen for, so that a repaint
 * notices a selection of another class.
 */
#include <entrylogic/PatchDiagramView.h>

#include <entrylogic/Handled.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <basetools/RecoverableException.h>
#include <hookrelay/CallBacks.h>

namespace {

PatchConf* selectedConf()
{
    return venue != nullptr && venue->patchConfs != nullptr ? venue->patchConfs->selected : nullptr;
}

void canvasRefresh()
{
    if (callBacks != nullptr)
        callBacks->patchDiagramCallBacks.cnavasRefresh();
}

} // namespace

PatchDiagramView::PatchDiagramView()
{
    diagramList.fill(factory.patchConnDiaView);
    tableList.fill(factory.patchConnTableView);
}

PatchDiagramView::~PatchDiagramView() = default;

void PatchDiagramView::showAsDiagram()
{
    handled([&] {
        PatchConf* conf = selectedConf();
        if (conf == nullptr)
            throw UserInputE("Atempting to draw a patch configuration diagram for a patch configuartion while no patch "
                             "configuartion is selected.",
                             "No patch configuartion is selected.");
        // Single patch mode is shown as a table even when a diagram is asked for. showAsTable sets
        // the view and the class itself, so nothing is left to do here.
        if (conf->singlePatchMode) {
            showAsTable();
            return;
        }
        const std::string type = conf->getClassType();
        currentView = diagramList[type];
        canvasRefresh();
        shownClass = type;
    });
}

void PatchDiagramView::showAsTable()
{
    handled([&] {
        try {
            PatchConf* conf = selectedConf();
            if (conf == nullptr)
                throw UserInputE("Atempting to draw a patch configuration table for a speaker array while no speaker "
                                 "array is selected.",
                                 "No speaker array is selected.");
            const std::string type = conf->getClassType();
            currentView = tableList[type];
            canvasRefresh();
            shownClass = type;
        } catch (...) {
            // After a failure no old view may remain: getBuffer then gives null, and the next
            // repaint starts again from the diagram.
            currentView = nullptr;
            throw;
        }
    });
}

void PatchDiagramView::needsRepaint()
{
    handled([&] {
        PatchConf* conf = selectedConf();
        if (conf == nullptr)
            throw UserInputE("Atempting to repaint a patch configuration table or diagram for a speaker array while no "
                             "speaker array is selected.",
                             "No speaker array is selected.");
        if (conf->singlePatchMode)
            showAsTable();
        const std::string type = conf->getClassType();
        // Without a view the diagram is the default. When the class has changed, the kind of view
        // is kept: a table shown for one class becomes the table of the next. Otherwise the view
        // stays.
        if (currentView == nullptr)
            currentView = diagramList[type];
        else if (shownClass != type)
            currentView = currentView->getViewType() == "DiagramView" ? diagramList[type] : tableList[type];
        // A class without a view of this kind has nothing to size or draw.
        if (currentView != nullptr) {
            // Size and configuration are set before draw, as the view may have been made for
            // neither.
            currentView->setDEWidth(width);
            currentView->setDEHeight(height);
            currentView->setBOPatchConf(conf);
            currentView->draw();
        }
        shownClass = type;
    });
}

void PatchDiagramView::resized(int w, int h)
{
    handled([&] {
        if (selectedConf() == nullptr)
            throw UserInputE("Atempting to resize a patch configuration table or diagram for a speaker array while no "
                             "speaker array is selected.",
                             "No speaker array is selected.");
        // An unchanged size asks for no refresh.
        if (w == width && h == height)
            return;
        width = w;
        height = h;
        canvasRefresh();
    });
}

// The pointer is the view's own bitmap, not a copy, and null when there is no view.
void PatchDiagramView::getBuffer(TBitmap*& bitmap) { bitmap = currentView != nullptr ? currentView->deBitmap : nullptr; }
