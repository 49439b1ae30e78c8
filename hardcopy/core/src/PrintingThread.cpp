#include <hardcopy/PrintingThread.h>
#include <hardcopy/Prnutils.h>

#include <basetools/SafeFileRead.h>
#include <printer/DevMode.h>
#include <printer/ImagePrinter.h>
#include <printer/PrintSubmission.h>
#include <printer/PrinterE.h>
#include <printer/TPrinter.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* jobTitle = "Plenaro print job";
constexpr unsigned pagePauseMs = 1000;
constexpr int bandPauseMs = 100;

PrintJobHooks currentHooks;

bool fileExists(const std::string& file)
{
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

// The device mode the job was spooled with, as a set-up; throws with the reason.
PrinterSettings readJobSettings(const std::string& file)
{
    const std::string bytes = readRegularFile(file, 4096);
    if (bytes.size() != sizeof(DEVMODE))
        throw PrinterE("it holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(sizeof(DEVMODE)));
    DEVMODE mode;
    std::memcpy(&mode, bytes.data(), sizeof mode);
    return settingsFromDevMode(mode);
}

// The two blocks of a loaded page image.
struct PageImage {
    void* info = nullptr;
    void* bits = nullptr;
    int width = 0;
    int height = 0;
    PageImage() = default;
    PageImage(const PageImage&) = delete;
    PageImage& operator=(const PageImage&) = delete;
    ~PageImage()
    {
        freeGlobalBlock(info);
        freeGlobalBlock(bits);
    }
};

} // namespace

void setPrintJobHooksForTesting(PrintJobHooks hooks)
{
    currentHooks = std::move(hooks);
}

const PrintJobHooks& printJobHooks()
{
    return currentHooks;
}

BOOL printingAbortProc(HDC, int)
{
    return TRUE;
}

PrintingThread::PrintingThread(bool createSuspended)
{
    if (!createSuspended) {
        ticket = printjobs::enqueue();
        try {
            Resume();
        } catch (...) {
            printjobs::cancel(ticket);
            throw;
        }
    }
}

PrintingThread::~PrintingThread() = default;

void PrintingThread::Resume()
{
    if (started)
        return;
    // Marked before the thread exists: run() may end by deleting this object before std::thread
    // even returns here.
    started = true;
    try {
        // Only the pointer is captured: when run() ends by deleting this object, the thread's own
        // state holds nothing more to destroy.
        std::thread([this] { run(); }).detach();
    } catch (...) {
        started = false;
        throw;
    }
}

void PrintingThread::run() noexcept
{
    printjobs::lowerCurrentThreadPriority();
    printjobs::waitForTurn(ticket);
    try {
        Execute();
    } catch (const std::exception& e) {
        show(std::string("The print job failed: ") + e.what() + ".");
        removeJobFiles();
    } catch (...) {
        show("The print job failed.");
        removeJobFiles();
    }
    const std::uint64_t mine = ticket;
    PrintJobOutcome ended = std::move(outcome_);
    delete this;
    printjobs::finish(mine, std::move(ended));
}

void PrintingThread::show(const std::string& text)
{
    outcome_.messages.push_back(text);
    // Only one job prints at a time, so the slot is never called twice at once from here.
    if (showWarningMessage) {
        try {
            showWarningMessage(text);
        } catch (...) {
            // The host's trouble showing a message does not end the job.
        }
    }
}

void PrintingThread::removeJobFiles()
{
    if (spoolPrefix.empty())
        return;
    for (int i = 0; i < pageCount; ++i)
        ::unlink((spoolPrefix + std::to_string(i) + ".tpg").c_str());
    ::unlink((spoolPrefix + "Sett.tpg").c_str());
}

void PrintingThread::Execute()
{
    outcome_.outputFile = outputFile;
    outcome_.destination = destination;
    // A thread started without a job has nothing to print and no file to touch.
    if (spoolPrefix.empty())
        return;
    const bool toQueue = !destination.empty();
    auto pause = [this](unsigned ms) {
        if (hooks.sleep)
            hooks.sleep(ms);
        else
            Sleep(ms);
    };
    auto cannotWrite = [this](const std::string& reason) {
        show("The print job could not be written to \"" + outputFile + "\": " + reason + ".");
        removeJobFiles();
    };

    // The job prints as its pages were laid out: by the set-up it was spooled with.
    const std::string settingsFile = spoolPrefix + "Sett.tpg";
    PrinterSettings setUp;
    try {
        setUp = readJobSettings(settingsFile);
    } catch (const std::exception& e) {
        show("The print job's settings could not be read from \"" + settingsFile + "\": " + e.what() + ".");
        removeJobFiles();
        return;
    }

    TPrinter printer(setUp, outputFile);
    printer.Title = jobTitle;
    try {
        printer.BeginDoc();
    } catch (const PrinterE& e) {
        cannotWrite(e.what());
        return;
    }
    HDC dc = printer.Canvas->Handle();
    SetAbortProc(dc, printingAbortProc);

    ImagePrinter component;
    component.BandPauseMs = toQueue ? bandPauseMs : 0;
    component.ScaleBandsInMemory = true;
    component.FlushEachBand = false;
    component.Pause = pause;

    PrinterPageMetrics metrics{};
    getPrinterPageMetrics(dc, &metrics);
    const PageImageRect rect = pageImageRect(metrics);
    const RECT clip{0, 0, metrics.physicalWidth, metrics.physicalHeight};

    // Collated copies: every page once per copy, a page file deleted after its last copy.
    for (int copy = 0; copy < setUp.copies; ++copy) {
        const bool lastCopy = copy + 1 == setUp.copies;
        for (int i = 0; i < pageCount; ++i) {
            const std::string pageFile = spoolPrefix + std::to_string(i) + ".tpg";
            auto loadError = [&] {
                show("Bitmap load error");
                printer.Abort();
                removeJobFiles();
            };
            // A missing page is a page that cannot be loaded: the job would come out short.
            if (!fileExists(pageFile))
                return loadError();
            if (StartPage(dc) <= 0) {
                printer.Abort();
                return cannotWrite("the page could not be begun");
            }
            printer.Canvas->Refresh();
            PageImage image;
            if (!loadDibFromFile(pageFile.c_str(), image.info, image.bits, image.width, image.height))
                return loadError();
            const int saved = SaveDC(dc);
            if (hooks.imageResult)
                component.ResultForTesting = [&hook = hooks.imageResult, i] { return hook(i); };
            const int result = component.PrintDIB(dc, rect.left, rect.top, rect.width, rect.height, 0, 0,
                                                  image.width, image.height, image.info, image.bits, nullptr,
                                                  true, false, clip, nullptr, nullptr);
            if (const char* text = ImagePrinter::ResultText(result); *text)
                show(text);
            RestoreDC(dc, saved);
            if (EndPage(dc) <= 0) {
                printer.Abort();
                cannotWrite("the page could not be ended");
                return;
            }
            ++outcome_.pagesPrinted;
            if (toQueue)
                pause(pagePauseMs);
            if (lastCopy)
                ::unlink(pageFile.c_str());
        }
    }

    try {
        printer.EndDoc();
    } catch (const PrinterE& e) {
        cannotWrite(e.what());
        return;
    }
    outcome_.written = true;
    ::unlink(settingsFile.c_str());

    if (toQueue) {
        try {
            submitPrintFile(outputFile, destination, jobTitle);
            outcome_.sent = true;
        } catch (const std::exception& e) {
            show("The print job could not be sent to \"" + destination + "\": " + e.what() + ".");
        }
    }
}
