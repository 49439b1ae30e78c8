// Print jobs as PDF files: the document calls of the printer and the page calls on its context.

#include <printer/PrintCalls.h>
#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <basetools/AtomicFile.h>

#include "DeviceContext.h"

#include <cairo-pdf.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace {

// Cairo's stream callback, handed the PrintDocument as its closure. The first failure sticks:
// later calls refuse at once, so nothing is written after a gap and EndDoc can report the original
// errno.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length)
{
    auto* doc = static_cast<PrintDocument*>(closure);
    if (doc->writeError)
        return CAIRO_STATUS_WRITE_ERROR;
    // A write may take only part of the data, so the rest is offered again; an interrupted call is
    // simply repeated. A write of 0 bytes sets no errno and is recorded as EIO, or the loop might
    // never end.
    while (length > 0) {
        const ssize_t n = ::write(doc->writer->fd(), data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            doc->writeError = n < 0 ? errno : EIO;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

std::string reasonOf(const FileWriteE& e)
{
    // A refused target has no failed step to name.
    return e.error() != 0 ? e.step() + ": " + e.reason() : e.reason();
}

PaperPoints pagePoints(const PrinterSettings& setUp)
{
    PaperPoints points = paperPoints(setUp.paper);
    if (setUp.landscape)
        std::swap(points.width, points.height);
    return points;
}

} // namespace

PrintDocument::PrintDocument() = default;

// Destroying an unfinished surface makes cairo write out the rest of the PDF through writeToFile.
// That needs the writer's descriptor, which is still there because members are destroyed only
// after this body.
PrintDocument::~PrintDocument()
{
    if (cr)
        cairo_destroy(cr);
    if (surface)
        cairo_surface_destroy(surface);
    if (band)
        cairo_surface_destroy(band);
    // The writer, destroyed uncommitted, removes its temporary file.
}

// Builds the document in a local and hands it to the context as the last step, so a failure on the
// way leaves the printer with no document and discards the temporary file.
void TPrinter::BeginDoc()
{
    if (dc_->doc)
        throw PrinterE("a document is already being printed");
    auto doc = std::make_unique<PrintDocument>();
    const std::string file = OutputFile();
    try {
        doc->writer = std::make_unique<AtomicFileWriter>(file);
    } catch (const FileWriteE& e) {
        throw PrinterE(reasonOf(e));
    }
    const PaperPoints points = pagePoints(CurrentSettings());
    // The callback keeps this raw pointer. Moving the unique_ptr into the context later does not
    // move the PrintDocument itself, so the pointer stays good.
    doc->surface = cairo_pdf_surface_create_for_stream(writeToFile, doc.get(), points.width, points.height);
    doc->cr = cairo_create(doc->surface);
    // cairo_create returns a context in an error state when its surface failed, so this one check
    // covers both.
    if (cairo_status(doc->cr) != CAIRO_STATUS_SUCCESS)
        throw PrinterE(std::string("the PDF could not be begun: ") + cairo_status_to_string(cairo_status(doc->cr)));
    if (!Title.empty())
        cairo_pdf_surface_set_metadata(doc->surface, CAIRO_PDF_METADATA_TITLE, Title.c_str());
    cairo_pdf_surface_set_metadata(doc->surface, CAIRO_PDF_METADATA_CREATOR, DeviceName);
    dc_->doc = std::move(doc);
}

void TPrinter::EndDoc()
{
    if (!dc_->doc)
        throw PrinterE("no document is being printed");
    // Taken out of the context first: whichever throw follows, the printer is free for a new
    // BeginDoc and the uncommitted file goes away with the local.
    std::unique_ptr<PrintDocument> doc = std::move(dc_->doc);
    // A page left open is closed here as EndPage would close it, but without asking the abort
    // procedure.
    if (doc->pageOpen) {
        while (doc->saveLevel > 0) {
            cairo_restore(doc->cr);
            --doc->saveLevel;
        }
        cairo_restore(doc->cr);
        cairo_show_page(doc->cr);
    }
    if (doc->cancelled)
        throw PrinterE("the job was cancelled");
    cairo_destroy(doc->cr);
    doc->cr = nullptr;
    // Finishing writes the end of the PDF, so write errors can still appear here and the checks
    // must come after it and before the commit.
    cairo_surface_finish(doc->surface);
    const cairo_status_t status = cairo_surface_status(doc->surface);
    // Asked before cairo's status, which would only say that a write failed and not why.
    if (doc->writeError)
        throw PrinterE(std::strerror(doc->writeError));
    if (status != CAIRO_STATUS_SUCCESS)
        throw PrinterE(std::string("the PDF could not be made: ") + cairo_status_to_string(status));
    try {
        doc->writer->commit();
    } catch (const FileWriteE& e) {
        throw PrinterE(reasonOf(e));
    }
}

// Drops the document with its writer uncommitted, so the output file is not replaced; without a
// document it does nothing.
void TPrinter::Abort()
{
    dc_->doc.reset();
}

// Stays true after the abort procedure has cancelled the job, until EndDoc or Abort takes the
// document away.
bool TPrinter::Printing() const
{
    return dc_->doc != nullptr;
}

int SetAbortProc(HDC dc, ABORTPROC procedure)
{
    if (!dc)
        return SP_ERROR;
    // Kept on the context and not on the document, so it can be set before BeginDoc and stays for
    // later jobs; null removes it.
    dc->abortProc = procedure;
    return 1;
}

int StartPage(HDC dc)
{
    if (!dc || !dc->doc || dc->doc->pageOpen || dc->doc->cancelled)
        return SP_ERROR;
    PrintDocument& doc = *dc->doc;
    const PrinterSettings setUp = dc->printer->CurrentSettings();
    const PaperPoints points = pagePoints(setUp);
    // Cairo takes a new page size only before anything is drawn on the page. The settings are read
    // again for each page, so paper and orientation may change within a document.
    cairo_pdf_surface_set_size(doc.surface, points.width, points.height);
    const DeviceCaps caps = dc->printer->Caps();
    if (caps.logPixelsX <= 0 || caps.logPixelsY <= 0)
        return SP_ERROR;
    // Device pixels from the printable area's corner, as the printer's canvas draws.
    const double sx = 72.0 / caps.logPixelsX;
    const double sy = 72.0 / caps.logPixelsY;
    // This save is undone by EndPage or EndDoc; otherwise the next page's offset and scale would
    // be applied on top of this one's. The offset is set in points before scaling: at 300 dpi, 50
    // pixels * 0.24 = 12 points.
    cairo_save(doc.cr);
    cairo_translate(doc.cr, caps.physicalOffsetX * sx, caps.physicalOffsetY * sy);
    cairo_scale(doc.cr, sx, sy);
    doc.pageOpen = true;
    doc.saveLevel = 0;
    return 1;
}

int EndPage(HDC dc)
{
    if (!dc || !dc->doc || !dc->doc->pageOpen)
        return SP_ERROR;
    PrintDocument& doc = *dc->doc;
    while (doc.saveLevel > 0) {
        cairo_restore(doc.cr);
        --doc.saveLevel;
    }
    cairo_restore(doc.cr);
    cairo_show_page(doc.cr);
    doc.pageOpen = false;
    // Asked once the page is closed. A false answer makes StartPage refuse further pages and
    // EndDoc throw instead of committing.
    if (dc->abortProc && !dc->abortProc(dc, 0)) {
        doc.cancelled = true;
        return SP_ERROR;
    }
    return cairo_status(doc.cr) == CAIRO_STATUS_SUCCESS ? 1 : SP_ERROR;
}

int SaveDC(HDC dc)
{
    if (!dc || !dc->doc || !dc->doc->pageOpen)
        return 0;
    cairo_save(dc->doc->cr);
    return ++dc->doc->saveLevel;
}

BOOL RestoreDC(HDC dc, int level)
{
    if (!dc || !dc->doc || !dc->doc->pageOpen)
        return FALSE;
    PrintDocument& doc = *dc->doc;
    // A negative level counts back from the newest save, a positive one names the save itself.
    // With three saves, -1 gives target 2 and undoes one, while 2 gives target 1 and undoes two.
    // The target never falls below 0, which protects the save made by StartPage.
    const int target = level < 0 ? doc.saveLevel + level : level - 1;
    if (level == 0 || target < 0 || target >= doc.saveLevel)
        return FALSE;
    while (doc.saveLevel > target) {
        cairo_restore(doc.cr);
        --doc.saveLevel;
    }
    return TRUE;
}

BOOL GdiFlush()
{
    return TRUE;
}

void Sleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
