#pragma once

#include "ControllerPrnWdg.h"
#include "PatchDiaTablePrnWdg.h"

#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>

#include <memory>
#include <vector>

class PatchConf;

namespace hardcopy {
// The venue's selected patch configuration; null without a venue or a selection.
PatchConf* selectedPatchConf();
} // namespace hardcopy

// The first page of the patch-configuration print-out: the selected configuration's connection
// diagram and table below the header. Without a selected configuration the page holds its frame
// and header only.
class PatchDiaTablePrnOutP : public PrintPageGeneric {
public:
    PatchDiaTablePrnOutP();
    ~PatchDiaTablePrnOutP() override;

    void drawPage() override;

    PatchDiaTablePrnWdg patchDiaTableWdg;
};

// A controller page of the patch-configuration print-out: the selected configuration's controllers
// with their channels. Every controller appears whole: when the third does not fit beside the
// other two it goes alone onto a further controller page (`sheet` 1), and when not even the first
// two fit side by side each of the three gets a page of its own (`sheet` 0, 1, 2).
class CtrlPrnOutP : public PrintPageGeneric {
public:
    explicit CtrlPrnOutP(int sheet = 0);
    ~CtrlPrnOutP() override;

    // Binds and measures a block per controller, draws the border, then places the blocks and
    // draws those that the layout puts on this sheet.
    void drawPage() override;
    // How many controller pages the last drawing's layout asked for (1 to 3; 0 before a drawing).
    int sheetsNeeded() const { return sheets; }
    // The numbers of the controllers the last drawing put on this page, from 1.
    const std::vector<int>& shownControllers() const { return shown; }

    std::vector<ControllerPrnWdg> controllerWdgs;

private:
    int sheet;
    int sheets = 0;
    std::vector<int> shown;
};

// The patch-configuration print-out of the selected configuration: the patch page, and for a
// user-defined configuration the controller page second (and further ones when the layout needs
// it). Both carry "Venue: " with the project's name and "Patch conf.: " with the configuration's.
class PatchConfPrnOut : public PrintContextGeneric {
public:
    PatchConfPrnOut();
    ~PatchConfPrnOut() override;

    void drawPages() override;

    PatchDiaTablePrnOutP patchDiaTablePage;
    CtrlPrnOutP ctrlPage;

private:
    // The further controller pages, made while drawing.
    std::vector<std::unique_ptr<CtrlPrnOutP>> furtherCtrlPages;
};
