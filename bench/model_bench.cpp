// A building model built through the model's own adders (zones, each with a
// volume and four walls), written to a Dorvex file and read back, for models
// of 1,000, 4,000 and 16,000 entities (rows of the data file).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/NBRepData.h"

namespace {

namespace fs = std::filesystem;

// Zones of one volume and four walls under the building until the table holds `rows` rows.
std::unique_ptr<NBRepData> BuildModel(int rows) {
    std::unique_ptr<NBRepData> model(new NBRepData());
    model->InitNewFile();
    const NString zoneType("ZON");
    const NString volumeType("VIN");
    const NString wallType("WAL");
    for (int i = 0; model->GetTable().GetRowCount() < rows; ++i) {
        const std::string n = std::to_string(i);
        NEntityRef zone;
        model->CreateNewOtyp(zone, zoneType, NBRepData::GetDefaultHandle(), -1, NString(("Z" + n).c_str()));
        if (!zone.GetEntity()) break;
        const int inside = zone.GetEntity()->GetOwnerHandle();
        NEntityRef object;
        model->CreateNewOtyp(object, volumeType, inside, -1, NString(("V" + n).c_str()));
        for (int w = 0; w < 4; ++w)
            model->CreateNewOtyp(object, wallType, inside, -1,
                                 NString(("W" + n + "_" + std::to_string(w)).c_str()));
    }
    return model;
}

fs::path FilePath(int rows) {
    return fs::temp_directory_path() /
           ("model_bench_" + std::to_string(getpid()) + "_" + std::to_string(rows) + ".dvx");
}

void BM_Build(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BuildModel(rows));
}

void BM_Write(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::unique_ptr<NBRepData> model = BuildModel(rows);
    const NString path(FilePath(rows).c_str());
    int code = 0;
    for (auto _ : state) code = model->WriteDataToFile(path);
    state.counters["code"] = code;
    state.counters["rows"] = model->GetTable().GetRowCount();
}

void BM_Read(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const NString path(FilePath(rows).c_str());
    BuildModel(rows)->WriteDataToFile(path);
    int code = 0;
    for (auto _ : state) {
        NBRepData model;
        NString text;
        code = model.ReadDataFromFile(path, text);
    }
    state.counters["code"] = code;
    fs::remove(path.GetText());
}

BENCHMARK(BM_Build)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
