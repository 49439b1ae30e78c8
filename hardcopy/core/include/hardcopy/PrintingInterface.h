#pragma once

class TBitmap;

// The host's whole entry into the printing library, through the global printingViews: build a
// print-out (1 calculations, 2 patch configuration, 3 rigging of the selected group), page
// through it, take each page as a bitmap for the preview, print it.
class PrintingInterface {
public:
    PrintingInterface();
    virtual ~PrintingInterface();

    virtual void createPrintOut(int type) = 0;
    virtual void destroyPrintOut() = 0;
    virtual void reservedOperation() = 0;
    virtual void nextPage() = 0;
    virtual void previousPage() = 0;
    virtual void printPrintOut(int type) = 0;
    // Writes the current page's bitmap into *page; leaves it alone when there is no such page.
    virtual void getCurrentPage(TBitmap** page) = 0;

    // Creates the one Printing object in printingViews unless there is one.
    static void createPrintingViews();
    // Deletes it and sets printingViews to null.
    static void destroyPrintingViews();
};

// The library's one Printing object; made when the library is loaded, deleted when it is unloaded.
extern PrintingInterface* printingViews;
