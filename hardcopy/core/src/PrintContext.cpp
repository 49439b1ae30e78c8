/*
 * Draws the pages of a print-out and hands them to a background print job. print() has the page
 * bitmaps and the device mode written to spool files, so the job no longer needs the print-out,
 * which may be deleted while it prints.
 */
#include <hardcopy/PrintContext.h>
#include <hardcopy/PrintPage.h>

#include <hardcopy/PrintingThread.h>

#include "Spool.h"

#include <basetools/RecoverableException.h>
#include <canvas/TBitmap.h>
#include <hookrelay/CallBacks.h>
#include <prefstore/Settings.h>
#include <printer/PrintJobs.h>
#include <printer/TPrinter.h>

#include <memory>
#include <system_error>
#include <unistd.h>

PrintContextInterface::PrintContextInterface() = default;

PrintContextInterface::~PrintContextInterface() = default;

PrintContextGeneric::PrintContextGeneric() = default;

PrintContextGeneric::~PrintContextGeneric() = default;

void PrintContextGeneric::drawPages()
{
    for (PrintPageInterface* page : pages)
        page->drawPage();
}

void PrintContextGeneric::print()
{
    // Nothing to print is no job: no files, no empty document in place of the last output.
    if (pages.empty())
        return;
    std::vector<TBitmap*> bitmaps;
    // Each page is checked before the first file is written, so a page without a picture leaves
    // nothing to clean up.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        TBitmap* bitmap = pages[i] ? pages[i]->pageBitmap : nullptr;
        if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0)
            throw RecoverableException("Page " + std::to_string(i + 1) + " of the print-out has no picture to print.");
        bitmaps.push_back(bitmap);
    }
    if (!settings)
        throw RecoverableException("The print job could not be spooled: there is no working folder.");

    TPrinter* printer = Printer();
    std::string device, driver, port;
    HGLOBAL deviceMode = nullptr;
    printer->GetPrinter(device, driver, port, deviceMode);
    const DEVMODE mode = *static_cast<const DEVMODE*>(deviceMode);
    const hardcopy::SpooledJob job = hardcopy::spoolPages(bitmaps, mode, settings->workingDir + "/TmpDir");

    // Created suspended, since the fields below must be set before the thread starts to read them.
    auto thread = std::make_unique<PrintingThread>(true);
    thread->spoolPrefix = job.prefix;
    thread->pageCount = static_cast<int>(bitmaps.size());
    thread->outputFile = port;
    thread->destination = printer->CurrentSettings().destination;
    thread->showWarningMessage = callBacks ? callBacks->showWarningMessageSlot : nullptr;
    thread->hooks = printJobHooks();
    // Taken before the start because run() waits for this ticket's turn; if the start fails, it
    // has to be cancelled and the files removed here, as no run() will do it.
    thread->ticket = printjobs::enqueue();
    try {
        thread->Resume();
    } catch (const std::system_error& e) {
        printjobs::cancel(thread->ticket);
        for (int i = 0; i < thread->pageCount; ++i)
            ::unlink((job.prefix + std::to_string(i) + ".tpg").c_str());
        ::unlink((job.prefix + "Sett.tpg").c_str());
        throw RecoverableException(std::string("The print job could not be started: ") + e.what() + ".");
    }
    // The thread owns itself now and deletes itself when the job ends.
    thread.release();
}

// Gives pages with an empty bitmap a blank white picture of page size, which print() would
// otherwise refuse; drawn pages stay as they are.
void whitenUndrawnPages(PrintContextInterface& printOut)
{
    for (PrintPageInterface* page : printOut.pages) {
        if (page && page->pageBitmap && (page->pageBitmap->Width() == 0 || page->pageBitmap->Height() == 0))
            PrintPageGeneric::preparePageBitmap(*page->pageBitmap);
    }
}
