#pragma once

#include <hookrelay/CallBacks.h>
#include <printer/PrintCalls.h>
#include <printer/PrintJobs.h>

#include <cstdint>
#include <functional>
#include <string>

// Test seams of the print jobs, copied into each job when it is spooled.
struct PrintJobHooks {
    // How the job's pauses wait (1000 ms after a page, 100 ms after a band, both only with a
    // print queue as destination); null: they really wait.
    std::function<void(unsigned milliseconds)> sleep;
    // Asked before each page image is printed, with the page index; a result from -1 to -5 is
    // taken as the image printer's own, the image is not printed. Null: the image printer answers.
    std::function<int(int pageIndex)> imageResult;
};
// Sets the seams for the jobs spooled from now on (GUI thread).
void setPrintJobHooksForTesting(PrintJobHooks hooks);
const PrintJobHooks& printJobHooks();

// The abort procedure of a print job: the job never asks to stop.
BOOL printingAbortProc(HDC dc, int error);

// The thread that prints one spooled job: it prints the job's page files into one PDF through a
// printer connection of its own, set up by the job's settings file, then deletes the job's files
// and, with a destination, hands the PDF to that print queue. It reads only the spool files and
// what the spooling step copied into it; it shares no object with the rest of the library.
//
// A real thread, detached, one step below normal priority. Once resumed the object belongs to
// its thread, which deletes it when the job ends; nothing keeps a reference to it. Jobs print one
// after the other in spool order; waitForPrintJobs (printer layer) waits for them.
class PrintingThread final {
public:
    // Made suspended (the spooling step always asks for that), with an empty spoolPrefix.
    // Otherwise it takes its place in the job queue and starts at once, before any field can be
    // set: a job without a spool prefix prints nothing and touches no file.
    explicit PrintingThread(bool createSuspended);
    ~PrintingThread();
    PrintingThread(const PrintingThread&) = delete;
    PrintingThread& operator=(const PrintingThread&) = delete;

    // What the job is, set before Resume.
    std::string spoolPrefix;    // "<folder>/PrP<n>-": pages "<prefix><i>.tpg", settings "<prefix>Sett.tpg"
    int pageCount = 0;          // exactly these pages are printed; higher leftovers are left alone
    std::string outputFile;     // the PDF
    std::string destination;    // the print queue; empty: none
    MessageSlot showWarningMessage = nullptr; // the relay's slot as it was at spooling
    PrintJobHooks hooks;
    std::uint64_t ticket = 0;   // its place in the job queue (printjobs::enqueue)

    // Starts the thread. Throws std::system_error when no thread can be made; the object then
    // still belongs to the caller. A second call does nothing.
    void Resume();

    // The job itself, on the thread: waits for no one and for nothing but its turn.
    void Execute();

    // How the job ended so far.
    const PrintJobOutcome& outcome() const { return outcome_; }

private:
    void run() noexcept;
    void show(const std::string& text);
    void removeJobFiles();

    bool started = false;
    PrintJobOutcome outcome_;
};
