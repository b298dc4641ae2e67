// The entity pool: entities of every kind made and freed in turns keep their own places,
// a freed place goes to the next entity of its size, and the mode is chosen before the first
// entity only.

#include "model/NEntityPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/NGrafData.h"
#include "model/NOTypData.h"

namespace {

struct Live {
    std::unique_ptr<NEntityData> entity;
    size_t bytes;
    std::string name;
};

Live Make(int kind, int number) {
    Live live;
    switch (kind % 3) {
        case 0:
            live.entity = std::make_unique<NOTypData>(nullptr, NString(), 0);
            live.bytes = sizeof(NOTypData);
            break;
        case 1:
            live.entity = std::make_unique<NGrafData>();
            live.bytes = sizeof(NGrafData);
            break;
        default:
            live.entity = std::make_unique<NEntityData>();
            live.bytes = sizeof(NEntityData);
            break;
    }
    live.name = "Entity_" + std::to_string(number) + "_with_a_name_past_the_inline_room";
    live.entity->SetName(NString(live.name.c_str()));
    live.entity->SetHandle(number);
    return live;
}

TEST(NEntityPool, MixedKindsKeepTheirPlacesThroughTurns) {
    // Pooling only where no entity was allocated before (a test run alone).
    NEntityPool::UseLargePages();
    std::vector<Live> live;
    for (int i = 0; i < 3000; ++i) live.push_back(Make(i, i));
    // Every other one freed, then as many made again, kinds shifted.
    std::multiset<std::pair<size_t, const void*>> freed;
    for (size_t i = 0; i < live.size(); i += 2) {
        freed.insert({live[i].bytes, live[i].entity.get()});
        live[i].entity.reset();
    }
    std::multiset<std::pair<size_t, const void*>> reused;
    for (size_t i = 0; i < live.size(); i += 2) {
        live[i] = Make(static_cast<int>(i / 2), static_cast<int>(10000 + i));
        reused.insert({live[i].bytes, live[i].entity.get()});
    }
    if (NEntityPool::IsPooling()) {
        // Made as many of each kind as were freed (1500 = 3 x 500): every place is taken again.
        EXPECT_EQ(reused, freed);
    }
    std::vector<std::pair<const char*, size_t>> spans;
    for (const Live& l : live) {
        ASSERT_TRUE(l.entity->GetName().IsEqualText(l.name.c_str())) << l.name;
        spans.push_back({reinterpret_cast<const char*>(l.entity.get()), l.bytes});
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].first + spans[i - 1].second, spans[i].first);
}

TEST(NEntityPool, ModeIsChosenBeforeTheFirstEntityOnly) {
    delete new NEntityData;
    const bool pooling = NEntityPool::IsPooling();
    EXPECT_EQ(NEntityPool::UseLargePages(), pooling);
    EXPECT_EQ(NEntityPool::IsPooling(), pooling);
}

}  // namespace
