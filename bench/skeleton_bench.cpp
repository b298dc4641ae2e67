// Conversion of generated SKELETON buildings: a grid of n by n rooms of four by
// four metres on three storeys, windows in every outside wall and doors in
// every wall between two rooms. The conversion runs end to end, its pass file
// included; the SKELETON step alone is timed apart.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/NTableFile.h"
#include "bench/NSilentConsole.h"
#include "converter/NNFmtData.h"

namespace {

namespace fs = std::filesystem;

// Times the neutral-format conversion of a generated SKELETON building, and the skeleton step by
// itself. WriteGrid puts these shared types first, then the vertices, the lines through them and
// one SKELETON order that names all the lines. BM_SkeletonConversion times the whole road from
// file to file, while BM_SkeletonStep repeats the reading and the entity list with the clock
// stopped and times what follows.
const char kTypes[] =
    "LET ABS = ABSORPTION(0.6)\n"
    "LET EMI = EMISSION(0.9)\n"
    "LET HEC = THERMAL_EXC_COEFF(8)\n"
    "LET CT = COATING(ABS;EMI;HEC)\n"
    "LET CONC = MATERIAL(1.75;880;2300)\n"
    "LET T20 = LENGTH(0.2)\n"
    "LET LY = LAYER(CONC;T20)\n"
    "LET SW = SANDWICH(CT;LY;CT)\n"
    "LET EW = EWALL_TYPE(SW)\n"
    "LET IW = IWALL_TYPE(SW)\n"
    "LET WW = WIDTH(1.2)\n"
    "LET WH = HEIGHT(1.4)\n"
    "LET WT = WINDOW_TYPE(SW;WW;WH)\n"
    "LET DW = WIDTH(0.9)\n"
    "LET DH = HEIGHT(2.1)\n"
    "LET DT = DOOR_TYPE(SW;DW;DH)\n"
    "LET V = VECTOR(0;0;3)\n";

// The underscore keeps names distinct once an index has two digits: G1_12 and G11_2 would
// otherwise both be G112.
std::string VertexName(int i, int j) {
    return "G" + std::to_string(i) + "_" + std::to_string(j);
}

// One line per grid row and column, through every vertex on it; outside lines
// carry a window per room, inside lines a door.
fs::path WriteGrid(int n) {
    const fs::path path = fs::temp_directory_path() /
                          ("skeleton_bench_" + std::to_string(getpid()) + "_" + std::to_string(n) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << kTypes;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            out << "LET " << VertexName(i, j) << " = VERTEX(" << 4 * i << ";" << 4 * j << ";0)\n";
    // Gathered while the lines are written and put out last, so that every name it uses is defined
    // above it.
    std::string skeleton = "LET S = 3*SKELETON(V;EW;IW";
    for (int line = 0; line <= n; ++line) {
        // The first and last lines are the outside walls. For n = 2, row 0 reads
        // LINE(G0_0;WT;G1_0;WT;G2_0), and row 1 has DT in the same places.
        const char* opening = line == 0 || line == n ? "WT" : "DT";
        std::string row = "LET R" + std::to_string(line) + " = LINE(" + VertexName(0, line);
        std::string column = "LET C" + std::to_string(line) + " = LINE(" + VertexName(line, 0);
        for (int k = 1; k <= n; ++k) {
            row += std::string(";") + opening + ";" + VertexName(k, line);
            column += std::string(";") + opening + ";" + VertexName(line, k);
        }
        out << row << ")\n" << column << ")\n";
        skeleton += ";R" + std::to_string(line) + ";C" + std::to_string(line);
    }
    out << skeleton << ")\n";
    return path;
}

void BM_SkeletonConversion(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path input = WriteGrid(n);
    const fs::path output =
        fs::temp_directory_path() / ("skeleton_bench_" + std::to_string(getpid()) + ".dvx");
    int code = 0;
    for (auto _ : state) {
        NNFmtData::ResetCounters();
        NNFmtData::ResetSkeletonCounters();
        NNFmtData data;
        NSilentConsole silent;
        code = data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString(output.c_str()));
    }
    state.counters["code"] = code;
    // Three storeys of n by n rooms: 12, 48 and 192 for the sizes registered below.
    state.counters["rooms"] = 3 * n * n;
    fs::remove(output);
    // The conversion's pass file lies beside the input under a tmp_ name. Removing a file that
    // does not exist is no error, so this also holds after a failed run.
    fs::remove(input.parent_path() / ("tmp_" + input.filename().string()));
    fs::remove(input);
}

void BM_SkeletonStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const fs::path input = WriteGrid(n);
    int code = 0;
    int lines = 0;
    for (auto _ : state) {
        // The step works on a command table that has been read and an entity list that has been
        // made, so both are prepared afresh, untimed, in each iteration.
        state.PauseTiming();
        NNFmtData::ResetCounters();
        NNFmtData::ResetSkeletonCounters();
        NNFmtData data;
        NString message;
        NNFmtData::ReadNFMTFile(1, NString(input.c_str()), data.EditCommandTable(), code, message);
        if (code == 0) code = data.CreateEntityList();
        state.ResumeTiming();
        bool expanded = false;
        // A failure in the preparation skips the step, and its code is what gets reported.
        if (code == 0) {
            NSilentConsole silent;
            data.ProcessSkeletons(expanded, code, message);
        }
        // Taken after the step, so the counter gives the number of commands it leaves, not the
        // number read.
        lines = data.GetCommandCount();
    }
    state.counters["code"] = code;
    state.counters["lines"] = lines;
    fs::remove(input);
}

BENCHMARK(BM_SkeletonConversion)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkeletonStep)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
