// The building's polygon set for the 3D view, over generated models: a grid of rooms of
// four by four metres, their floors, ceilings and the walls between and around them,
// a window in each outside wall of the first and the last row. Only the building of
// the set is timed (not the release of the previous one), with the model in the
// caches and, apart, with it out of them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/NRL3D.h"
#include "model/NBRepData.h"
#include "model/NOTypData.h"

namespace {

struct NGrid {
    int columns;
    int rows;
};

NString Number(float value) {
    return NString(std::to_string(value).c_str());
}

// Vertices at the grid's corners on the floor and the ceiling; one polygon and one
// object per floor, ceiling, wall and window.
std::unique_ptr<NBRepData> MakeBuilding(const NGrid& grid) {
    auto model = std::make_unique<NBRepData>();
    std::vector<int> low, high;
    for (int j = 0; j <= grid.rows; ++j)
        for (int i = 0; i <= grid.columns; ++i) {
            low.push_back(model->AddNewVx(NString("V"), Number(4.0f * i), Number(4.0f * j), Number(0)).GetNumber());
            high.push_back(model->AddNewVx(NString("V"), Number(4.0f * i), Number(4.0f * j), Number(3)).GetNumber());
        }
    const auto at = [&](const std::vector<int>& level, int i, int j) { return level[j * (grid.columns + 1) + i]; };
    const auto add = [&](const char* type, const char* slope, const std::vector<int>& vertices) {
        std::string text;
        for (int v : vertices) text += (text.empty() ? "" : ";") + std::to_string(v);
        const int polygon = model->AddNewPolygon(NString(text.c_str())).GetNumber();
        NEntityRef ref;
        model->CreateNewOtyp(ref, NString(type), 120, -1, NString());
        auto* object = dynamic_cast<NOTypData*>(ref.GetEntity());
        if (!object) return;
        object->SetText8(NString(slope));
        object->SetListText(NString(polygon));
    };
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i) {
            add("WAL", "180", {at(low, i, j), at(low, i + 1, j), at(low, i + 1, j + 1), at(low, i, j + 1)});
            add("WAL", "0", {at(high, i, j), at(high, i + 1, j), at(high, i + 1, j + 1), at(high, i, j + 1)});
        }
    for (int j = 0; j <= grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i) {
            add("WAL", "90", {at(low, i, j), at(low, i + 1, j), at(high, i + 1, j), at(high, i, j)});
            if (j == 0 || j == grid.rows) add("WND", "90", {at(low, i, j), at(low, i + 1, j), at(high, i, j)});
        }
    for (int i = 0; i <= grid.columns; ++i)
        for (int j = 0; j < grid.rows; ++j)
            add("WAL", "90", {at(low, i, j), at(low, i, j + 1), at(high, i, j + 1), at(high, i, j)});
    return model;
}

// Larger than the caches: walked between runs, it leaves both sizes of model cold, so
// that they compare by the work done rather than by whether the model fits a cache.
constexpr size_t kEvictionBytes = 64u << 20;

void Evict(std::vector<char>& buffer) {
    for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

void BM_BuildPolygonSet(benchmark::State& state, NGrid grid, bool cold) {
    const std::unique_ptr<NBRepData> model = MakeBuilding(grid);
    std::vector<char> eviction(cold ? kEvictionBytes : 0);
    NPolyMesh3D set;
    for (auto _ : state) {
        // The previous set is released untimed: the view builds its set once and keeps it.
        state.PauseTiming();
        set = NPolyMesh3D();
        if (cold) Evict(eviction);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model->BuildPolygonSet(set));
        benchmark::DoNotOptimize(set.GetFaceCount());
    }
    state.counters["rooms"] = grid.columns * grid.rows;
}

BENCHMARK_CAPTURE(BM_BuildPolygonSet, rooms_150, NGrid{10, 15}, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildPolygonSet, rooms_600, NGrid{20, 30}, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildPolygonSet, rooms_150_cold, NGrid{10, 15}, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildPolygonSet, rooms_600_cold, NGrid{20, 30}, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
