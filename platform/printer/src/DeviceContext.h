#pragma once

#include <printer/PrintCalls.h>

#include <cairo.h>

#include <memory>

class AtomicFileWriter;
class TPrinter;

// A document in progress: a PDF drawn through cairo into the atomic writer's temporary file, which
// replaces the output file only when the document ends well.
struct PrintDocument {
    PrintDocument();
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    std::unique_ptr<AtomicFileWriter> writer;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int writeError = 0; // errno of the first failed write into the file
    bool pageOpen = false;
    bool cancelled = false;
    int saveLevel = 0;  // SaveDC levels on the open page
    // The last page image's pixels, taken again for the next image of its size: a new surface a
    // page costs new memory each time, and dropping the old one while the PDF still refers to it
    // costs cairo a copy.
    cairo_surface_t* band = nullptr;
};

// What a printer's HDC points at: the printer it answers for, its abort procedure and the
// document it prints.
struct DeviceContext {
    TPrinter* printer = nullptr;
    ABORTPROC abortProc = nullptr;
    std::unique_ptr<PrintDocument> doc;
};
