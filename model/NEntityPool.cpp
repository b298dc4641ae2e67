// The entity pool: places carved from large-page blocks, kept in free lists by size.

#include "model/NEntityPool.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>

#include "platform/NPlatform.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMayPool = false;
#else
constexpr bool kMayPool = true;
#endif

constexpr size_t kGrain = alignof(std::max_align_t);
// Larger than any entity; a larger request is not an entity's.
constexpr size_t kLargestPlace = 4096;
constexpr size_t kSizeCount = kLargestPlace / kGrain + 1;

struct FreePlace {
    FreePlace* next;
};

// Constant-initialised, so that entities made or freed during static construction or
// destruction find the pool ready. The mode is set once, before any entity: a place of the
// general allocator is never freed into the pool, nor the other way round.
std::atomic<bool> g_pooling{false};
std::atomic<bool> g_allocated{false};
std::mutex g_lock;
FreePlace* g_free[kSizeCount] = {};
char* g_next = nullptr;
char* g_end = nullptr;

size_t SizeClass(size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

char* NewBlock() {
    if (void* block = platform::ReserveLargePageBlock()) return static_cast<char*>(block);
    return static_cast<char*>(::operator new(platform::kLargePageBytes));
}

}  // namespace

bool NEntityPool::UseLargePages() {
    std::lock_guard<std::mutex> hold(g_lock);
    if (kMayPool && !g_allocated.load()) g_pooling.store(true);
    return g_pooling.load();
}

bool NEntityPool::IsPooling() { return g_pooling.load(std::memory_order_relaxed); }

void* NEntityPool::Allocate(size_t bytes) {
    if (!g_pooling.load(std::memory_order_relaxed) || bytes > kLargestPlace) {
        g_allocated.store(true, std::memory_order_relaxed);
        return ::operator new(bytes);
    }
    const size_t size = SizeClass(bytes);
    std::lock_guard<std::mutex> hold(g_lock);
    if (FreePlace* place = g_free[size]) {
        g_free[size] = place->next;
        return place;
    }
    const size_t placeBytes = size * kGrain;
    // The end of a block too short for this place is left unused.
    if (!g_next || static_cast<size_t>(g_end - g_next) < placeBytes) {
        g_next = NewBlock();
        g_end = g_next + platform::kLargePageBytes;
    }
    void* place = g_next;
    g_next += placeBytes;
    return place;
}

void NEntityPool::Free(void* place, size_t bytes) noexcept {
    if (!place) return;
    if (!g_pooling.load(std::memory_order_relaxed) || bytes > kLargestPlace) {
        ::operator delete(place);
        return;
    }
    const size_t size = SizeClass(bytes);
    std::lock_guard<std::mutex> hold(g_lock);
    FreePlace* freed = static_cast<FreePlace*>(place);
    freed->next = g_free[size];
    g_free[size] = freed;
}
