#include <desktop/ProcessStart.h>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return -EINVAL;
    // Everything the go-between needs is made before it exists: it only starts the program.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const char* path = program.c_str();

    // A go-between starts the program and ends at once, handing back the start's result as its exit
    // status; the program, whose parent is gone, is reaped by the system's reaper. So the host keeps
    // no child and runs no thread, and nothing waits for the program.
    const pid_t between = ::fork();
    if (between < 0)
        return -errno;
    if (between == 0) {
        pid_t started = 0;
        const int failed = ::posix_spawn(&started, path, nullptr, nullptr, argv.data(), environ);
        ::_exit(failed);
    }
    int status = 0;
    while (::waitpid(between, &status, 0) < 0) {
        // A host that ignores SIGCHLD has its children reaped for it: the result is then unknown.
        if (errno == ECHILD)
            return 0;
        if (errno != EINTR)
            return -errno;
    }
    if (!WIFEXITED(status))
        return -ECHILD;
    return -WEXITSTATUS(status);
}
