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
    // Spools the pages and starts their print job, then returns at once: the page bitmaps and
    // the printer's device mode go into private spool files in the working folder's "TmpDir"
    // (see PrintingThread), and a PrintingThread prints them into the settings store's output
    // file and hands that to its destination. A print-out without pages prints nothing.
    // Throws RecoverableException when a page has no picture, the folder is not a private one
    // of the user, a spool file cannot be written (none of the job's files is then left) or no
    // thread can be started.
    void print() override;
    // Frees the list, not the pages.
    virtual ~PrintContextGeneric();
};

// Makes every page whose bitmap its print-out left at 0 x 0 a white page of the page geometry, so
// that a preview or a print job never meets an empty bitmap. Pages without a bitmap are left alone.
void whitenUndrawnPages(PrintContextInterface& printOut);
