// The program's own operator new and delete: small objects from SmallBlocks, the rest from
// the C library. Linked into the atelier program only (tests and benchmarks keep the C
// library's, whose figures they read), and left out under the address sanitizer, which must
// see every allocation.
#include "core/sanitizers.hpp"

#if !ATELIER_ASAN

#include <cstdlib>
#include <new>

#include "app/SmallBlocks.hpp"

namespace {

constinit atelier::app::SmallBlocks blocks;

// Out of line, so the common path saves no registers for the loop.
[[gnu::noinline]] void* allocateLarge(std::size_t size) {
    for (;;) {
        if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

inline void* allocateOrThrow(std::size_t size) {
    if (void* p = blocks.allocate(size)) return p;
    return allocateLarge(size);
}

inline void release(void* p) noexcept {
    if (p && !blocks.release(p)) std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

#endif
