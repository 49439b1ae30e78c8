// The headless host's start as a user runs it: `plenaro-host spl` and `plenaro-host rigging` on the
// Q4NC sample project, each a whole process from exec to exit, against `plenaro-host info` of the
// same file in the same run (the opening every command shares); and a session in a 4000 x 4000
// window whose 400 ticks have nothing to draw after the first, against a session of one tick.
// Prints the ratios.

#include "BenchFolder.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string kHost = PLENARO_HOST_PROGRAM;
const std::string kSample = std::string(PLENARO_EXAMPLES_DIR) + "/q4nc-array.prj";

// A settings folder of the run's own, so that the host starts as on a fresh account.
const std::filesystem::path& configDir()
{
    // Removed at exit with what the host wrote there.
    static const BenchFolder dir{"bench_host"};
    return dir.path();
}

// Runs the host with the arguments, its output thrown away; its exit status.
int runHost(const std::vector<std::string>& args)
{
    std::vector<std::string> all = {kHost, "--config-dir", configDir().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kHost.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void timeHost(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state)
        if (runHost(args) != 0) {
            state.SkipWithError("the host failed");
            return;
        }
}

// A session script of one line in the run's own folder; its path.
std::string sessionScript(const std::string& name, const std::string& line)
{
    const std::filesystem::path path = configDir() / name;
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
    return path.string();
}

void timeSession(benchmark::State& state, const std::string& line)
{
    const std::string script = sessionScript("ticks-" + std::to_string(state.range(0)) + ".txt", line);
    timeHost(state, {"session", script, "--size", "4000x4000"});
}

void BM_HostInfo(benchmark::State& state) { timeHost(state, {"info", kSample}); }
BENCHMARK(BM_HostInfo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HostSpl(benchmark::State& state) { timeHost(state, {"spl", kSample}); }
BENCHMARK(BM_HostSpl)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HostRigging(benchmark::State& state) { timeHost(state, {"rigging", kSample}); }
BENCHMARK(BM_HostRigging)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HostSessionOneTick(benchmark::State& state) { timeSession(state, "paintInterval 1"); }
BENCHMARK(BM_HostSessionOneTick)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HostSessionIdleTicks(benchmark::State& state) { timeSession(state, "paintInterval 400"); }
BENCHMARK(BM_HostSessionIdleTicks)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The first start of all fills the settings folder and the caches of the system's files; every
    // timed start is a later one.
    runHost({"info", kSample});
    runHost({"spl", kSample});
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nthe host on the Q4NC sample, whole processes:\n");
    reporter.printRatio("  spl", "spl", "BM_HostSpl", "info", "BM_HostInfo");
    reporter.printRatio("  rigging", "rigging", "BM_HostRigging", "info", "BM_HostInfo");
    std::printf("\na session in a 4000 x 4000 window, whole processes:\n");
    reporter.printRatio("  400 ticks", "400 ticks", "BM_HostSessionIdleTicks/400", "1 tick",
                        "BM_HostSessionOneTick/1");
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(configDir(), ec);
    return 0;
}
