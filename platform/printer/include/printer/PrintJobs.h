#pragma once
// The print jobs in progress. A job is spooled on the GUI thread and printed on a thread of its
// own; jobs print one after the other in the order they were spooled. This queue is the only
// state the GUI thread and the printing threads share, and the only one guarded by a lock.

#include <cstdint>
#include <string>
#include <vector>

// How a print job ended.
struct PrintJobOutcome {
    std::string outputFile;
    std::string destination;          // empty: the file was the job
    int pagesPrinted = 0;             // device pages put into the file (pages x copies when all went well)
    bool written = false;             // the output file holds the job
    bool sent = false;                // the destination took the file
    std::vector<std::string> messages; // what the job told the user, in order

    // Written, sent when there is a destination, and nothing to tell.
    bool succeeded() const { return written && (destination.empty() || sent) && messages.empty(); }
};

namespace printjobs {

// A job's place in the queue, taken when it is spooled.
std::uint64_t enqueue();
// Blocks the calling job's thread until every job spooled before it has ended.
void waitForTurn(std::uint64_t ticket);
// The job has ended: its outcome is kept for waitForPrintJobs and the next job may start. The
// job's thread must hold nothing of the job any more when it calls this.
void finish(std::uint64_t ticket, PrintJobOutcome outcome);
// A job that never started (its thread could not be made): the queue moves past it.
void cancel(std::uint64_t ticket);

// Lowers the calling thread's priority one step below normal.
void lowerCurrentThreadPriority();

} // namespace printjobs

// Blocks until no print job is queued or printing, then returns the outcomes of the jobs that
// ended since the last call, in spool order. For a host about to exit, and for the printing
// library when it is unloaded; a job needs no input, so the wait always ends.
std::vector<PrintJobOutcome> waitForPrintJobs();
