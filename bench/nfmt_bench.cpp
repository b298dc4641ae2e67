// Conversion of generated neutral-format buildings: n zones, each with a
// volume, four walls, a window and a gain, sharing one set of constructions.
// The conversion runs end to end; the order list alone (read, checks and
// object creation) is timed apart, since it is all that depends on the file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/NBenchInputs.h"
#include "bench/NSilentConsole.h"
#include "converter/NNFmtData.h"

namespace {

namespace fs = std::filesystem;

const char kShared[] =
    "LET ABS1 = ABSORPTION(0.6)\n"
    "LET EMI1 = EMISSION(0.9)\n"
    "LET HEX1 = THERMAL_EXC_COEFF(4)\n"
    "LET COAT1 = COATING(ABS1;EMI1;HEX1)\n"
    "LET MAT1 = MATERIAL(1.75;1000;2300)\n"
    "LET GLASS1 = MATERIAL(1.15;840;2700;0.85;0.08;0.9)\n"
    "LET THK1 = LENGTH(0.2)\n"
    "LET THK2 = LENGTH(0.004)\n"
    "LET LAY1 = LAYER(MAT1;THK1)\n"
    "LET LAY2 = LAYER(GLASS1;THK2)\n"
    "LET SAND1 = SANDWICH(COAT1;LAY1;COAT1)\n"
    "LET SAND2 = SANDWICH(COAT1;LAY2;COAT1)\n"
    "LET AR1 = AREA(10)\n"
    "LET AR2 = AREA(1.5)\n"
    "LET PAN1 = PANEL(SAND1;AR1)\n"
    "LET PAN2 = PANEL(SAND2;AR2)\n"
    "LET AZS = AZIMUTH(SOUTH)\n"
    "LET AZW = AZIMUTH(WEST)\n"
    "LET AZN = AZIMUTH(NORTH)\n"
    "LET AZE = AZIMUTH(EAST)\n"
    "LET SL1 = SLOPE(VERTICAL)\n"
    "LET DIM1 = DIMENSION(50)\n"
    "LET T1 = TEMPERATURE(20)\n"
    "LET P1 = POWER(100)\n"
    "LET R1 = REPARTITION([LAT]:0.25;[SWR]:0.25;[LWR]:0.25;[CNV]:0.25)\n";

// Eight lines a zone; the zone's elements name it, so that no SET line is needed.
fs::path WriteBuilding(const fs::path& dir, int zones) {
    const fs::path path = dir / ("nfmt_bench_" + std::to_string(getpid()) + "_" + std::to_string(zones) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << kShared;
    const char* azimuths[] = {"AZS", "AZW", "AZN", "AZE"};
    for (int i = 0; i < zones; ++i) {
        const std::string n = std::to_string(i);
        out << "ADD Z" << n << " = ZONE()\n";
        out << "ADD V" << n << " = VOLUME(DIM1;T1;Z" << n << ")\n";
        for (int w = 0; w < 4; ++w)
            out << "ADD W" << n << "_" << w << " = WALL(PAN1;" << azimuths[w] << ";SL1;V" << n
                << ";EXTERIOR;Z" << n << ")\n";
        out << "ADD N" << n << " = WINDOW(PAN2;AZS;SL1;V" << n << ";Z" << n << ")\n";
        out << "ADD G" << n << " = GAIN(V" << n << ";P1;R1)\n";
    }
    return path;
}

void BM_Conversion(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const fs::path input = WriteBuilding(fs::temp_directory_path(), zones);
    const fs::path output = fs::temp_directory_path() / ("nfmt_bench_" + std::to_string(getpid()) + ".dvx");
    int code = 0;
    for (auto _ : state) {
        NNFmtData::ResetCounters();
        NNFmtData data;
        NSilentConsole silent;
        code = data.ConvertNeutralToDORVEXFormat(NString(input.c_str()), NString(output.c_str()));
    }
    state.counters["code"] = code;
    state.counters["zones"] = zones;
    fs::remove(output);
    fs::remove(input);
}

void BM_OrderList(benchmark::State& state) {
    const int zones = static_cast<int>(state.range(0));
    const fs::path input = WriteBuilding(fs::temp_directory_path(), zones);
    int orders = 0;
    int code = 0;
    for (auto _ : state) {
        NNFmtData::ResetCounters();
        NNFmtData data;
        NSilentConsole silent;
        NString message;
        NNFmtData::ReadNFMTFile(1, NString(input.c_str()), data.EditCommandTable(), code, message);
        if (code == 0) data.ProcessCommands(1, code, message);
        orders = data.GetOrderCount();
    }
    state.counters["code"] = code;
    state.counters["orders"] = orders;
    fs::remove(input);
}

// 600 zones come near the row limit of the data file; more are refused.
BENCHMARK(BM_Conversion)->Arg(150)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderList)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchOrWriteInputs(argc, argv, WriteBuilding);
}
