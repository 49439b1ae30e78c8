#pragma once

// The console reporter of the benchmark programs, keeping each benchmark's time per iteration (in the
// benchmark's own unit) so that a program can print its ratios against the baseline after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The mean of repetitions where there are some, else the single run.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean") {
                seconds_[name] = r.GetAdjustedRealTime();
                fromMean_.insert(name);
            } else if (r.run_type == Run::RT_Iteration && fromMean_.count(name) == 0) {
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
    std::map<std::string, double> seconds_;
    std::set<std::string> fromMean_;
};

// The main of a program that compares two sides: `check` returns the largest difference between
// their results, measured before the timings, and `summary` prints it with the ratios after the table.
inline int runComparison(int argc, char** argv, double (*check)(), void (*summary)(const RatioReporter&, double))
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const double difference = check();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, difference);
    benchmark::Shutdown();
    return 0;
}
