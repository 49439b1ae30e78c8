/*
 * Builds the print-out of the selected patch configuration: a page with its view, then as many
 * controller pages as its controllers need. The first controller page finds the number of sheets
 * while it draws itself, and drawPages() then adds and draws the rest. Each controller page
 * measures and lays out the full set of blocks but draws just those of its own sheet, so the
 * sheets agree without passing the layout on.
 */
#include "PatchConfPrnOut.h"

#include <hardcopy/CtrlPageLayout.h>
#include <hardcopy/PageGeometry.h>

#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/Venue.h>

#include <algorithm>
#include <string>

namespace {

const std::string venueLabel = "Venue: ";
const std::string patchConfLabel = "Patch conf.: ";

// Both pages' header: the project and the configuration, an empty name without one.
void setPatchHeader(BorderPrnWdg& border, PatchConf* conf)
{
    border.setTexts(venueLabel, venue ? venue->projectName : std::string(), patchConfLabel,
                    conf ? conf->getPtchConfName() : std::string());
}

} // namespace

PatchConf* hardcopy::selectedPatchConf()
{
    return venue && venue->patchConfs ? venue->patchConfs->selected : nullptr;
}

PatchDiaTablePrnOutP::PatchDiaTablePrnOutP() = default;

PatchDiaTablePrnOutP::~PatchDiaTablePrnOutP() = default;

void PatchDiaTablePrnOutP::drawPage()
{
    PrintPageGeneric::drawPage();
    PatchConf* conf = hardcopy::selectedPatchConf();
    setPatchHeader(border, conf);
    const int header = border.getHeaderHeight();
    patchDiaTableWdg.targetBitmap = pageBitmap;
    // One pixel is left for the frame on each side: with a page height of 1000 and a header of 100
    // the view covers rows 101 to 998.
    patchDiaTableWdg.setWidth(pageWidth - 2);
    patchDiaTableWdg.setHeight(pageHeight - 2 - header);
    patchDiaTableWdg.setLeft(1);
    patchDiaTableWdg.setTop(header + 1);
    // No configuration, no view: the page keeps its frame and header.
    patchDiaTableWdg.drawConf(conf);
    border.draw();
}

CtrlPrnOutP::CtrlPrnOutP(int sheet) : sheet(sheet) {}

CtrlPrnOutP::~CtrlPrnOutP() = default;

void CtrlPrnOutP::drawPage()
{
    PatchConf* conf = hardcopy::selectedPatchConf();
    const int n = conf ? conf->getCtrlNo() : 0;
    // Sized before anything is bound: a block is never copied once bound.
    controllerWdgs.resize(static_cast<std::size_t>(n));
    PrintPageGeneric::drawPage();
    setPatchHeader(border, conf);

    std::vector<hardcopy::CtrlBlockSize> sizes;
    for (int i = 0; i < n; ++i) {
        ControllerPrnWdg& wdg = controllerWdgs[static_cast<std::size_t>(i)];
        wdg.targetBitmap = pageBitmap;
        wdg.setBoController(conf->controllers[i]);
        wdg.measure();
        sizes.push_back({wdg.getWidth(), wdg.getHeight()});
    }
    border.draw();

    const std::vector<hardcopy::CtrlBlockPlace> places =
        hardcopy::layOutControllers(pageWidth, pageHeight, border.getHeaderHeight(), sizes);
    sheets = 1;
    shown.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Counted before the skip, so sheet 0 learns of places on later sheets: pages 0, 0 and 1
        // give 2.
        sheets = std::max(sheets, places[i].page + 1);
        if (places[i].page != sheet)
            continue;
        ControllerPrnWdg& wdg = controllerWdgs[i];
        wdg.setTop(places[i].top);
        wdg.setLeft(places[i].left);
        wdg.setControllerNo(static_cast<int>(i) + 1);
        wdg.draw();
        shown.push_back(static_cast<int>(i) + 1);
    }
}

PatchConfPrnOut::PatchConfPrnOut()
{
    pages.push_back(&patchDiaTablePage);
}

PatchConfPrnOut::~PatchConfPrnOut() = default;

// Call once for each object, as a call appends to the page list.
void PatchConfPrnOut::drawPages()
{
    PatchConf* conf = hardcopy::selectedPatchConf();
    // Without a selected configuration there are no controllers to show.
    if (conf && !conf->isDefaultConfiguration())
        pages.push_back(&ctrlPage);
    PrintContextGeneric::drawPages();
    // The constructor's page keeps the list from being empty, so back() is valid here and tells
    // whether the controller page was added.
    if (pages.back() != &ctrlPage)
        return;
    for (int sheet = 1; sheet < ctrlPage.sheetsNeeded(); ++sheet) {
        furtherCtrlPages.push_back(std::make_unique<CtrlPrnOutP>(sheet));
        // The list holds bare pointers; furtherCtrlPages owns the pages, and its growth moves the
        // owners, not the pages.
        pages.push_back(furtherCtrlPages.back().get());
        furtherCtrlPages.back()->drawPage();
    }
}
