// Where entities live: by default the general allocator; in a program that keeps large
// buildings open, large-page blocks shared by every model, each freed place kept for the
// next entity of its size, so that a building's entities lie side by side and walks over a
// large building seldom miss the address-translation cache.
#pragma once

#include <cstddef>

class NEntityPool {
public:
    // Entities come from large-page blocks from now on; only before the first entity is
    // allocated (afterwards nothing changes). Builds that check addresses keep the general
    // allocator, so that the checker sees each entity's lifetime. Answers IsPooling().
    static bool UseLargePages();
    static bool IsPooling();

    // Safe from any thread. Sizes past the largest entity go to the general allocator.
    static void* Allocate(size_t bytes);
    static void Free(void* place, size_t bytes) noexcept;
};
