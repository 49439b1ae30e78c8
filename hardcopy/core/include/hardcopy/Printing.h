#pragma once

#include <hardcopy/PageGeometry.h>
#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintingInterface.h>

#include <cstdint>

class CalculationsPrnOut;
class PatchConfPrnOut;
class VenueRiggingPrnOut;

// Keeps the three print-outs by type, one of them current, and the page the host is on.
// Building a type replaces that type's print-out and makes it current; the other types stay
// until deletePrintOuts. A page bitmap handed out by getCurrentPage is valid until the next
// build, print or destroy.
class Printing : public PrintingInterface {
public:
    Printing();
    ~Printing() override;

    void createPrintOut(int type) override;
    void destroyPrintOut() override;
    void reservedOperation() override;
    void nextPage() override;
    void previousPage() override;
    // Prints the current print-out whatever `type` says, building one of `type` first when there
    // is none; always ends with deletePrintOuts, also when printing fails.
    void printPrintOut(int type) override;
    void getCurrentPage(TBitmap** page) override;

    virtual void createCalculationsPrnOut();
    virtual void createPatchConfPrnOut();
    virtual void createVenueRiggingPrnOut();
    virtual void deletePrintOuts();

protected:
    // The rule of every build, on the field of one type: page 0, the page geometry afresh, the
    // old print-out of the type deleted, a new one from `make` made current and drawn, its
    // undrawn pages made white. When making or drawing it throws, it is deleted again and
    // nothing is current; the exception passes on.
    template <class PrintOut, class Make>
    void buildPrintOut(PrintOut*& field, Make make);

    PrintContextInterface* currentPrintOut = nullptr;
    CalculationsPrnOut* calculationsPrnOut = nullptr;
    PatchConfPrnOut* patchConfPrnOut = nullptr;
    VenueRiggingPrnOut* venueRiggingPrnOut = nullptr;
    std::uint32_t pageIndex = 0;
};

template <class PrintOut, class Make>
void Printing::buildPrintOut(PrintOut*& field, Make make)
{
    pageIndex = 0;
    setupPageGeometry();
    if (field) {
        if (currentPrintOut == field)
            currentPrintOut = nullptr;
        delete field;
        field = nullptr;
    }
    PrintOut* fresh = make();
    field = fresh;
    currentPrintOut = fresh;
    try {
        fresh->drawPages();
        whitenUndrawnPages(*fresh);
    } catch (...) {
        // A half-drawn print-out would show broken pages in the preview.
        field = nullptr;
        currentPrintOut = nullptr;
        delete fresh;
        throw;
    }
}
