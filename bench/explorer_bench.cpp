// The explorer's fill over generated buildings: rooms of a zone holding an air volume,
// walls, a floor, a roof and a window, each room with its profiles among the power
// variables shown in the list. The model's new-entity list names the generated entities
// children first and the building last, so that every object waits for its owner. Only the
// fill is timed: the tree is kept sorted by text among siblings and every listed row gets
// its texts, kept as the window's lists keep them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/NVLibData.h"
#include "model/NBRepData.h"
#include "model/NEntityData.h"
#include "model/NEntityPool.h"
#include "model/NOTypData.h"
#include "model/NRing.h"
#include "modeller/shell/NListCtrlTexts.h"
#include "modeller/windows/NExplorerFill.h"

namespace {

constexpr int kVariablesPerRoom = 5;
constexpr int kPowerVariables = 73;

// A tree kept sorted among siblings as the window keeps its own, and the lists' rows with
// their texts.
class BenchView : public NExplorerView {
public:
    explicit BenchView(const NBRepData& model) : m_model(model) {
        // The lists get their columns before any row.
        for (int list = 0; list < kExplorerListCount; ++list) rows[list].Reset(ExplorerColumnCount(list));
    }
    int ShownGroup(int list) const override { return list == kVariableList ? kPowerVariables : -1; }
    // As the window's lists keep them: the newest row first, its first text given with the
    // row, then the others through one reused row, the first one last.
    void AddRow(int list, NEntityData* entity) override {
        NListCtrlTexts& texts = rows[static_cast<size_t>(list)];
        texts.InsertRow(0);
        texts.Set(0, 0, entity->GetName());
        FillExplorerRowTexts(m_model, entity, list, m_row);
        for (int c = 1; c < m_row.count; ++c) texts.Set(0, static_cast<size_t>(c), m_row.texts[c]);
        if (m_row.count > 0) texts.Set(0, 0, m_row.texts[0]);
        ++rowCount;
    }
    NTreeItemId InsertTreeItem(NTreeItemId parent, NEntityData* object) override {
        nodes.push_back({object->GetName(), {}});
        const NTreeItemId item = nodes.size();
        if (parent == kNoTreeItem) {
            roots.push_back(item);
        } else {
            std::vector<NTreeItemId>& siblings = nodes[parent - 1].children;
            siblings.insert(siblings.begin() + m_siblings.Insert(parent, object->GetName()), item);
        }
        return item;
    }

    struct Node {
        NString text;
        std::vector<NTreeItemId> children;
    };
    // Items stay where they are, as a tree's do.
    std::deque<Node> nodes;
    std::vector<NTreeItemId> roots;
    NListCtrlTexts rows[kExplorerListCount];
    size_t rowCount = 0;

private:
    const NBRepData& m_model;
    NExplorerSiblingTexts m_siblings;
    NExplorerRowTexts m_row;
};

std::unique_ptr<NBRepData> MakeBuilding(int rooms) {
    auto model = std::make_unique<NBRepData>();
    model->InitNewFile();
    std::vector<NEntityData*> marked;
    int nextGroup = 20000;
    const auto add = [&](const char* type, int under, const std::string& name) {
        NEntityRef ref;
        const int opens = nextGroup++;
        model->CreateNewOtyp(ref, NString(type), under, opens, NString(name.c_str()));
        NEntityData* object = ref.GetEntity();
        if (!object) return -1;
        object->SetHandle(under);
        object->SetOwnerHandle(opens);
        object->SetFlag(2, true);
        marked.push_back(object);
        return opens;
    };
    for (int room = 0; room < rooms; ++room) {
        const std::string name = "Room_" + std::to_string(room);
        const int zone = add("ZON", 120, name);
        const int air = add("VIN", zone, name + "_AIR");
        for (const char* part : {"_NORTH", "_EAST", "_SOUTH", "_WEST", "_FLOOR", "_ROOF"}) add("WAL", zone, name + part);
        add("WND", air, name + "_WINDOW");
        for (int v = 0; v < kVariablesPerRoom; ++v) {
            const std::string label = name + "_P" + std::to_string(v);
            NEntityData* variable =
                model->AddNewGraf(700, kPowerVariables, NString(), -1, NString(label.c_str()), NString("1")).GetEntity();
            if (variable) marked.push_back(variable);
        }
    }
    // As after a read: every entity is new. The building and the fixed groups of a new file
    // come last, so that every generated object waits for its owner.
    model->GetMarkedList().RemoveAll();
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) model->AddToMarkedList(*it);
    const std::unordered_set<NEntityData*> generated(marked.begin(), marked.end());
    for (int list : {0, 1, 3})
        WalkRing(model->GetRing(list), [&](NEntityData* e) {
            if (!generated.count(e)) model->AddToMarkedList(e);
        });
    return model;
}

// Larger than the caches: walked between runs, it leaves both sizes of model cold, so
// that they compare by the work done rather than by whether the model fits a cache.
constexpr size_t kEvictionBytes = 64u << 20;

void Evict(std::vector<char>& buffer) {
    for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

void BM_FillExplorer(benchmark::State& state, int rooms, bool cold) {
    NVLibData::SetEdition(NVLibEdition::Modeller);
    const std::unique_ptr<NBRepData> model = MakeBuilding(rooms);
    std::vector<char> eviction(cold ? kEvictionBytes : 0);
    size_t items = 0;
    std::unique_ptr<BenchView> view;
    std::unique_ptr<NExplorerTreeIndex> index;
    for (auto _ : state) {
        // The previous fill's tree and rows go outside the timing, as the window empties
        // its tree and lists on another message.
        state.PauseTiming();
        view.reset();
        index.reset();
        if (cold) Evict(eviction);
        view = std::make_unique<BenchView>(*model);
        index = std::make_unique<NExplorerTreeIndex>();
        state.ResumeTiming();
        FillExplorerFromNewEntities(*model, *view, *index);
        items = view->nodes.size() + view->rowCount;
        benchmark::DoNotOptimize(items);
    }
    state.counters["rooms"] = rooms;
    state.counters["entities"] = model->GetMarkedList().GetCount();
    state.counters["shown"] = static_cast<double>(items);
    state.counters["rows"] = model->GetTable().GetRowCount();
}

BENCHMARK_CAPTURE(BM_FillExplorer, rooms_150, 150, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillExplorer, rooms_600, 600, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillExplorer, rooms_150_cold, 150, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillExplorer, rooms_600_cold, 600, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Entities kept as Mervan keeps them.
    NEntityPool::UseLargePages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
