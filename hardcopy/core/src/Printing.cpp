/*
 * Keeps the single Printing object, which builds, pages through, prints and deletes the
 * print-outs. The calls work on currentPrintOut, and pageIndex picks the page that
 * getCurrentPage() hands out.
 */
#include "PatchConfPrnOut.h"
#include "VenueRiggingPrnOut.h"

#include "CalculationsPrnOut.h"
#include <hardcopy/PrintPage.h>
#include <hardcopy/Printing.h>

PrintingInterface* printingViews = nullptr;

PrintingInterface::PrintingInterface() = default;

PrintingInterface::~PrintingInterface() = default;

void PrintingInterface::createPrintingViews()
{
    if (!printingViews)
        printingViews = new Printing();
}

void PrintingInterface::destroyPrintingViews()
{
    if (printingViews) {
        delete printingViews;
        printingViews = nullptr;
    }
}

Printing::Printing() = default;

Printing::~Printing()
{
    delete calculationsPrnOut;
    delete patchConfPrnOut;
    delete venueRiggingPrnOut;
}

void Printing::createPrintOut(int type)
{
    switch (type) {
    case 1: createCalculationsPrnOut(); break;
    case 2: createPatchConfPrnOut(); break;
    case 3: createVenueRiggingPrnOut(); break;
    default: break;
    }
}

void Printing::destroyPrintOut()
{
    deletePrintOuts();
}

void Printing::reservedOperation() {}

void Printing::nextPage()
{
    // Written as a sum, so an empty page list needs no size minus one, which would wrap around.
    if (currentPrintOut && pageIndex + 1 < currentPrintOut->pages.size())
        ++pageIndex;
}

void Printing::previousPage()
{
    if (pageIndex >= 1)
        --pageIndex;
}

void Printing::printPrintOut(int type)
{
    // Whatever happens, the print-outs are gone afterwards.
    struct EndWithDelete {
        // The destructor runs on an exception from print() too; a started job lives on, as it
        // works from its spool files.
        Printing& printing;
        ~EndWithDelete() { printing.deletePrintOuts(); }
    } end{*this};
    // A print-out already built is printed as it stands and type is ignored; an unknown type
    // prints nothing.
    if (!currentPrintOut)
        createPrintOut(type);
    if (currentPrintOut)
        currentPrintOut->print();
}

void Printing::getCurrentPage(TBitmap** page)
{
    // Without a current page *page is left untouched; the bitmap stays owned by its page and goes
    // with deletePrintOuts().
    if (page && currentPrintOut && currentPrintOut->pages.size() > pageIndex)
        *page = currentPrintOut->pages[pageIndex]->pageBitmap;
}

void Printing::createCalculationsPrnOut()
{
    buildPrintOut(calculationsPrnOut, [] { return new CalculationsPrnOut(); });
}

void Printing::createPatchConfPrnOut()
{
    buildPrintOut(patchConfPrnOut, [] { return new PatchConfPrnOut(); });
}

void Printing::createVenueRiggingPrnOut()
{
    buildPrintOut(venueRiggingPrnOut, [] { return new VenueRiggingPrnOut(); });
}

void Printing::deletePrintOuts()
{
    currentPrintOut = nullptr;
    delete calculationsPrnOut;
    // Nulled so that the destructor, which deletes the same three, does not free them again.
    calculationsPrnOut = nullptr;
    delete patchConfPrnOut;
    patchConfPrnOut = nullptr;
    delete venueRiggingPrnOut;
    venueRiggingPrnOut = nullptr;
}
