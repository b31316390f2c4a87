#include "app/SmallBlocks.hpp"

#include <sys/mman.h>

#include <algorithm>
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
    // A class's first run is a page or its one block, and each next one twice the last up to
    // 64 KiB: what a command writes to then lies close together, on as few huge pages as can be.
    // A block past 16 KiB takes a run of its own.
    const std::size_t bytes = bytesOf(cls);
    std::size_t run = (bytes + kPage - 1) / kPage * kPage;
    if (bytes <= kRun / 4) {
        if (nextRun_[cls] != 0) run = nextRun_[cls];
        nextRun_[cls] = static_cast<std::uint32_t>(std::min(run * 2, kRun));
    }
    if (static_cast<std::size_t>(base_ + kRange - top_) < run) return false;
    const std::size_t first = static_cast<std::size_t>(top_ - base_) / kPage;
    for (std::size_t page = 0; page < run / kPage; ++page) runClass_[first + page] = static_cast<std::uint8_t>(cls);
    carve_[cls] = Carve{top_, top_ + run};
    top_ += run;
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
