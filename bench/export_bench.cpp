// Export to NBDM of generated Dorvex buildings of about 1,000, 4,000 and 16,000
// entities (rows of the data file): zones of one volume, four walls of two
// constructions, a window and a partition to the previous zone's volume. The
// Dorvex file is made once by the neutral-format road; the export is timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/NSilentConsole.h"
#include "base/NTableFile.h"
#include "converter/NNFmtData.h"
#include "model/NBRepData.h"
#include "xml/NLinkXML.h"

namespace {

namespace fs = std::filesystem;

// Times the conversion of a generated Dorvex building to NBDM and, apart, the model's reading of
// an equal file, so that the two can be compared size by size. Both benchmarks call MakeBuilding
// before their loop: it writes a neutral text headed by these shared constructions, converts it to
// Dorvex and counts the rows. When that setup fails its code is kept, the timed call is skipped
// and the code shows up in the counters, so a time means something only beside a code of 0.
const char kShared[] =
    "LET ABS1 = ABSORPTION(0.6)\n"
    "LET EMI1 = EMISSION(0.9)\n"
    "LET HEX1 = THERMAL_EXC_COEFF(4)\n"
    "LET COAT1 = COATING(ABS1;EMI1;HEX1)\n"
    "LET MAT1 = MATERIAL(1.75;1000;2300)\n"
    "LET MAT2 = MATERIAL(0.04;1030;30)\n"
    "LET GLASS1 = MATERIAL(1.15;840;2700;0.85;0.08;0.9)\n"
    "LET THK1 = LENGTH(0.2)\n"
    "LET THK2 = LENGTH(0.004)\n"
    "LET THK3 = LENGTH(0.1)\n"
    "LET LAY1 = LAYER(MAT1;THK1)\n"
    "LET LAY2 = LAYER(GLASS1;THK2)\n"
    "LET LAY3 = LAYER(MAT2;THK3)\n"
    "LET SAND1 = SANDWICH(COAT1;LAY1;COAT1)\n"
    "LET SAND2 = SANDWICH(COAT1;LAY2;COAT1)\n"
    "LET SAND3 = SANDWICH(COAT1;LAY3;LAY1;COAT1)\n"
    "LET AR1 = AREA(10)\n"
    "LET AR2 = AREA(1.5)\n"
    "LET PAN1 = PANEL(SAND1;AR1)\n"
    "LET PAN2 = PANEL(SAND2;AR2)\n"
    "LET PAN3 = PANEL(SAND3;AR1)\n"
    "LET AZS = AZIMUTH(SOUTH)\n"
    "LET AZW = AZIMUTH(WEST)\n"
    "LET AZN = AZIMUTH(NORTH)\n"
    "LET AZE = AZIMUTH(EAST)\n"
    "LET SL1 = SLOPE(VERTICAL)\n"
    "LET DIM1 = DIMENSION(50)\n";

// About 45 rows a zone in the written file.
fs::path WriteNeutralBuilding(int zones) {
    // The process id keeps runs that share the temporary folder from writing over each other's
    // files.
    const fs::path path = fs::temp_directory_path() /
                          ("export_bench_" + std::to_string(getpid()) + "_" + std::to_string(zones) + ".txt");
    // The stream closes when the function returns, so the text is flushed before the caller
    // converts it.
    std::ofstream out(path, std::ios::binary);
    out << kShared;
    const char* azimuths[] = {"AZS", "AZW", "AZN", "AZE"};
    for (int i = 0; i < zones; ++i) {
        const std::string n = std::to_string(i);
        out << "ADD Z" << n << " = ZONE()\n";
        out << "ADD V" << n << " = VOLUME(DIM1;Z" << n << ")\n";
        // South and north (w = 0 and 2) take PAN3 with its two layers, west and east (w = 1 and 3)
        // the single-layer PAN1.
        for (int w = 0; w < 4; ++w)
            out << "ADD W" << n << "_" << w << " = WALL(" << (w % 2 ? "PAN1;" : "PAN3;") << azimuths[w]
                << ";SL1;V" << n << ";EXTERIOR;Z" << n << ")\n";
        out << "ADD N" << n << " = WINDOW(PAN2;AZS;SL1;V" << n << ";Z" << n << ")\n";
        // Zone 0 has no predecessor, so n zones give n - 1 partitions. For i = 3, P3 joins V2,
        // written in the previous pass, to V3.
        if (i > 0)
            out << "ADD P" << n << " = WALL(PAN1;AZE;SL1;V" << i - 1 << ";V" << n << ";Z" << n << ")\n";
    }
    return path;
}

struct NBenchBuilding {
    fs::path dorvex;
    int rows = 0;
    int code = 0;
};

// The division drops the remainder: 1000 / 45 gives 22 zones, 4000 gives 88 and 16000 gives 355.
// The size is thus approximate, and the counted rows are what gets reported. The neutral text is
// gone on return, but the caller has to remove the Dorvex file.
NBenchBuilding MakeBuilding(int entities) {
    NBenchBuilding building;
    const fs::path neutral = WriteNeutralBuilding(entities / 45);
    building.dorvex = fs::temp_directory_path() /
                      ("export_bench_" + std::to_string(getpid()) + "_" + std::to_string(entities) + ".dvx");
    {
        // Called on the class, not on an object: the counters outlive any one NNFmtData, and one
        // process makes several buildings.
        NNFmtData::ResetCounters();
        NNFmtData data;
        NSilentConsole silent;
        building.code =
            data.ConvertNeutralToDORVEXFormat(NString(neutral.c_str()), NString(building.dorvex.c_str()));
    }
    fs::remove(neutral);
    NTableFile rows;
    // An unreadable file leaves rows at 0 and does not change code.
    if (rows.ReadDataFromFile(NString(building.dorvex.c_str()), -1, false) == 0)
        building.rows = rows.GetRowCount();
    return building;
}

void BM_Export(benchmark::State& state) {
    const NBenchBuilding building = MakeBuilding(static_cast<int>(state.range(0)));
    const fs::path output = fs::temp_directory_path() / ("export_bench_" + std::to_string(getpid()) + ".xml");
    int code = building.code;
    // Creating and destroying the NLinkXML falls inside the timed loop, while making the building
    // does not.
    for (auto _ : state) {
        NLinkXML link;
        NSilentConsole silent;
        if (building.code == 0)
            code = link.ConvertDorvexToNBDM(NString(building.dorvex.c_str()), NString(output.c_str()));
    }
    state.counters["code"] = code;
    state.counters["rows"] = building.rows;
    fs::remove(output);
    fs::remove(building.dorvex);
}

// The model's reading of the same file, which the export's time includes.
void BM_ReadOnly(benchmark::State& state) {
    const NBenchBuilding building = MakeBuilding(static_cast<int>(state.range(0)));
    int code = building.code;
    // A new model is filled and released in each iteration, so its destruction counts in the time
    // too.
    for (auto _ : state) {
        NBRepData model;
        NString text;
        if (building.code == 0) code = model.ReadDataFromFile(NString(building.dorvex.c_str()), text);
    }
    state.counters["code"] = code;
    state.counters["rows"] = building.rows;
    fs::remove(building.dorvex);
}

BENCHMARK(BM_Export)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOnly)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
