#pragma once

#include <benchmark/benchmark.h>

// The end of every benchmark program's main(), once its application object
// exists: runs the benchmarks the command line selects; 1 for arguments
// Google Benchmark does not know.
inline int runBenchmarks(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
