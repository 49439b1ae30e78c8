#pragma once

#include <vector>

class PrintPageInterface;

// A print-out: its pages in order, page 0 first. The list does not own the pages; each print-out
// owns its pages itself and deletes them in its destructor.
class PrintContextInterface {
public:
    PrintContextInterface(const PrintContextInterface&) = delete;
    PrintContextInterface& operator=(const PrintContextInterface&) = delete;

    std::vector<PrintPageInterface*> pages;

    // Builds and draws every page.
    virtual void drawPages() = 0;
    // Spools the drawn pages for printing.
    virtual void print() = 0;

protected:
    PrintContextInterface();
    // Not virtual: print-outs are deleted as PrintContextGeneric.
    ~PrintContextInterface();
};

// The base of every print-out.
class PrintContextGeneric : public PrintContextInterface {
public:
    PrintContextGeneric();
    // Draws every page of the list in order.
    void drawPages() override;
    // Printing is not built yet: throws RecoverableException "Printing is not available in this
    // build."
    void print() override;
    // Frees the list, not the pages.
    virtual ~PrintContextGeneric();
};

// Makes every page whose bitmap its print-out left at 0 x 0 a white page of the page geometry, so
// that a preview or a print job never meets an empty bitmap. Pages without a bitmap are left alone.
void whitenUndrawnPages(PrintContextInterface& printOut);
