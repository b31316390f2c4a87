#include "app/SmallBlocks.hpp"

#include <sys/mman.h>

#include <thread>

namespace atelier::app {

bool SmallBlocks::reserve() {
    // Address space only: pages are backed as runs are first written.
    constexpr std::size_t kHuge = 2 * 1024 * 1024;
    void* range = ::mmap(nullptr, kRange + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) {
        failed_ = true;
        return false;
    }
    // On a huge-page boundary and asked for huge pages: the first runs of every class then
    // share one page fault instead of taking one for each small page.
    const auto at = (reinterpret_cast<std::uintptr_t>(range) + kHuge - 1) / kHuge * kHuge;
    base_ = reinterpret_cast<char*>(at);
    ::madvise(base_, kRange, MADV_HUGEPAGE);
    top_ = base_;
    return true;
}

void SmallBlocks::lock() {
    while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

bool SmallBlocks::refill(std::size_t cls) {
    if (!base_ && (failed_ || !reserve())) return false;
    // Up to 16 KiB a run holds four blocks or more, so little of it is left uncarved; a larger
    // block takes a run of its own, so what one command writes to stays on few huge pages.
    const std::size_t bytes = bytesOf(cls);
    const std::size_t runs = (bytes <= kRun / 4 ? 1 : (bytes + kRun - 1) / kRun);
    if (static_cast<std::size_t>(base_ + kRange - top_) < runs * kRun) return false;
    for (std::size_t r = 0; r < runs; ++r) runClass_[static_cast<std::size_t>(top_ - base_) / kRun + r] = static_cast<std::uint8_t>(cls);
    carve_[cls] = Carve{top_, top_ + runs * kRun};
    top_ += runs * kRun;
    return true;
}

void* SmallBlocks::allocateSlow(std::size_t size) {
    if (size > kLargest) return nullptr;
    const std::size_t cls = classOf(size);
    const std::size_t bytes = bytesOf(cls);
    const bool single = core::Str::singleThreaded();
    if (!single) lock();
    void* out = free_[cls];
    if (out) {
        free_[cls] = free_[cls]->next;
    } else if (static_cast<std::size_t>(carve_[cls].end - carve_[cls].next) >= bytes || refill(cls)) {
        out = carve_[cls].next;
        carve_[cls].next += bytes;
    }
    if (!single) unlock();
    return out;
}

bool SmallBlocks::releaseLocked(void* p) {
    lock();
    push(p);
    unlock();
    return true;
}

}  // namespace atelier::app
