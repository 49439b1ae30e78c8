#include <printer/PrintJobs.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

namespace {

struct JobQueue {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t issued = 0;  // tickets handed out
    std::uint64_t next = 0;    // the ticket whose turn it is; every one below it has ended
    std::set<std::uint64_t> endedEarly; // ended out of turn (cancelled while others print)
    std::vector<PrintJobOutcome> outcomes;

    void end(std::uint64_t ticket)
    {
        endedEarly.insert(ticket);
        while (endedEarly.erase(next))
            ++next;
    }
};

// Never destroyed: a printing thread may still be leaving finish() while the process exits.
JobQueue& queue()
{
    static JobQueue* const jobs = new JobQueue;
    return *jobs;
}

} // namespace

namespace printjobs {

std::uint64_t enqueue()
{
    JobQueue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.issued++;
}

void waitForTurn(std::uint64_t ticket)
{
    JobQueue& q = queue();
    std::unique_lock lock(q.mutex);
    q.changed.wait(lock, [&] { return q.next == ticket; });
}

void finish(std::uint64_t ticket, PrintJobOutcome outcome)
{
    JobQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.outcomes.push_back(std::move(outcome));
    q.end(ticket);
    // Notified under the lock, so a waiter that then returns finds nothing of this call in use.
    q.changed.notify_all();
}

void cancel(std::uint64_t ticket)
{
    JobQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.end(ticket);
    q.changed.notify_all();
}

void lowerCurrentThreadPriority()
{
    // Linux keeps a nice value per thread; one step up is one step below its neighbours.
    const id_t thread = static_cast<id_t>(::gettid());
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, nice + 1);
}

} // namespace printjobs

std::vector<PrintJobOutcome> waitForPrintJobs()
{
    JobQueue& q = queue();
    std::unique_lock lock(q.mutex);
    q.changed.wait(lock, [&] { return q.next == q.issued; });
    std::vector<PrintJobOutcome> ended;
    ended.swap(q.outcomes);
    return ended;
}
