#pragma once

// The main of the benchmark programs that load the presenter library. The library builds the system
// when the program loads, with the settings of PLENARO_CONFIG_DIR: without one the program starts again
// with a folder of its own, never the user's, and removes that folder at the end.

#include "RatioReporter.h"

#include <entrylogic/MainScreenView.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>

// printRatios(reporter) prints the program's ratios once every benchmark has run.
template <class PrintRatios>
int presenterBenchMain(int argc, char** argv, const std::string& program, PrintRatios printRatios)
{
    if (::getenv("PLENARO_CONFIG_DIR") == nullptr) {
        std::string prefix = program;
        std::replace(prefix.begin(), prefix.end(), '_', '-');
        const std::string folder =
            (std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()))).string();
        ::setenv("PLENARO_CONFIG_DIR", folder.c_str(), 1);
        ::setenv("PLENARO_BENCH_OWN_CONFIG", "1", 1);
        ::execv("/proc/self/exe", argv);
        std::perror((program + ": cannot start again").c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    MainScreenView::destroyScreenViews();
    if (::getenv("PLENARO_BENCH_OWN_CONFIG") != nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(::getenv("PLENARO_CONFIG_DIR"), ec);
    }
    return 0;
}
