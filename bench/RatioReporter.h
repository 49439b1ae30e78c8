#pragma once

// The console reporter of the benchmark programs, keeping each benchmark's time per iteration (in the
// benchmark's own unit) so that a program can print its ratios against the baseline after the table.
// With repetitions (--benchmark_repetitions=3) the median counts: the machine is shared, and one
// disturbed run moves a mean but not a median.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The median of repetitions where there are some, else the mean, else the single run.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string name = nameOf(r);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                seconds_[name] = r.GetAdjustedRealTime();
                fromAggregate_[name] = 2;
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean" && rank(name) < 2) {
                seconds_[name] = r.GetAdjustedRealTime();
                fromAggregate_[name] = 1;
            } else if (r.run_type == Run::RT_Iteration && rank(name) == 0) {
                seconds_[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of one benchmark, when it ran and took any time at all.
    std::optional<double> time(const std::string& name) const
    {
        auto it = seconds_.find(name);
        if (it == seconds_.end() || !(it->second > 0.0))
            return std::nullopt;
        return it->second;
    }

    // "what: ours 12.3 ms, theirs 4.5 ms, ratio 2.73", or nothing when either did not run.
    void printRatio(const char* what, const char* oursLabel, const char* ours, const char* theirsLabel,
                    const char* theirs, const char* unit = "ms") const
    {
        auto a = time(ours);
        auto b = time(theirs);
        if (!a || !b)
            return;
        std::printf("%s: %s %.3f %s, %s %.3f %s, ratio %.2f\n", what, oursLabel, *a, unit, theirsLabel, *b, unit,
                    *a / *b);
    }

private:
    // The function name with its arguments ("BM_Engine/4"), without the aggregate's suffix.
    static std::string nameOf(const Run& r)
    {
        std::string name = r.run_name.function_name;
        if (!r.run_name.args.empty())
            name += "/" + r.run_name.args;
        return name;
    }
    int rank(const std::string& name) const
    {
        auto it = fromAggregate_.find(name);
        return it == fromAggregate_.end() ? 0 : it->second;
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, int> fromAggregate_;
};

// The row of a benchmark registered with ArgName("threads").
inline std::string threadsRow(const std::string& name, unsigned threads)
{
    return name + "/threads:" + std::to_string(threads);
}

// The main of a program that prints ratios: `before` once the command line is read, then the
// benchmarks it names, then `summary` with the times they kept.
template <class Summary, class Before>
int runWithRatios(int argc, char** argv, Summary&& summary, Before&& before)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    before();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

template <class Summary>
int runWithRatios(int argc, char** argv, Summary&& summary)
{
    return runWithRatios(argc, argv, summary, [] {});
}

// The main of a program that compares two sides: `check` returns the largest difference between
// their results, measured before the timings, and `summary` prints it with the ratios after the table.
inline int runComparison(int argc, char** argv, double (*check)(), void (*summary)(const RatioReporter&, double))
{
    double difference = 0.0;
    return runWithRatios(
        argc, argv, [&](const RatioReporter& reporter) { summary(reporter, difference); },
        [&] { difference = check(); });
}
