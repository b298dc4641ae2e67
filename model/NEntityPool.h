// Where entities live: large-page blocks shared by every model, each freed place kept for
// the next entity of its size, so that a building's entities lie side by side and walks over
// a large building seldom miss the address-translation cache.
#pragma once

#include <cstddef>

class NEntityPool {
public:
    // Safe from any thread. Sizes past the largest entity go to the general allocator.
    static void* Allocate(size_t bytes);
    static void Free(void* place, size_t bytes) noexcept;
    // False where the general allocator serves every entity (address-checked builds, so
    // that the checker sees each entity's lifetime).
    static bool IsPooling();
};
