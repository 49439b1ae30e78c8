#pragma once

#include <hardcopy/BorderPrnWdg.h>

class TBitmap;

// A page of a print-out: a bitmap that its page class draws once, when the print-out is built.
class PrintPageInterface {
public:
    PrintPageInterface();
    PrintPageInterface(const PrintPageInterface&) = delete;
    PrintPageInterface& operator=(const PrintPageInterface&) = delete;

    virtual void drawPage() = 0;

    // What the preview shows and the print job saves; null until a page class makes it.
    TBitmap* pageBitmap = nullptr;

protected:
    // Not virtual: pages are deleted as PrintPageGeneric or as their own class.
    ~PrintPageInterface();
};

// The base of every page class: a page bitmap of its own with the page border.
class PrintPageGeneric : public PrintPageInterface {
public:
    PrintPageGeneric();

    // Makes the bitmap a white page of the page geometry, its font rescaled to pageDpi, and gives
    // the border the whole page. Draws no widget and not the border: the page class calls this
    // first, sets the border's texts, lays out and draws its widgets and draws the border last.
    void drawPage() override;

    virtual ~PrintPageGeneric();

    // Steps of drawPage that make any bitmap a white page: the page size, the font at pageDpi
    // with its point size kept, 24-bit colour or 8-bit grey, black pen, white fill.
    static void preparePageBitmap(TBitmap& bitmap);

protected:
    BorderPrnWdg border;
};
