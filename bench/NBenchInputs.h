// The generated inputs of a bench written to a folder, so that whole Tessiv
// runs can be timed on them: "<bench> --write_inputs=FOLDER SIZE..." writes one
// input per size, prints its path and stops; any other call runs the benches.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

template <class NInputWriter>
int RunBenchOrWriteInputs(int argc, char** argv, NInputWriter write) {
    const char kOption[] = "--write_inputs=";
    if (argc > 1 && std::strncmp(argv[1], kOption, sizeof kOption - 1) == 0) {
        const std::filesystem::path dir(argv[1] + sizeof kOption - 1);
        std::filesystem::create_directories(dir);
        for (int i = 2; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            if (size <= 0) {
                std::fprintf(stderr, "bad size: %s\n", argv[i]);
                return 1;
            }
            std::printf("%s\n", write(dir, size).c_str());
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
