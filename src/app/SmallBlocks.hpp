#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/Str.hpp"

namespace atelier::app {

// Memory for small objects, in size classes of 16 bytes up to 512, carved from runs of one
// reserved address range and reused through a free list per class. Starting the engine makes
// tens of thousands of small objects (texts, tables, bindings) and the general allocator spent
// about 150 instructions on each; this takes a few. Nothing is given back to the system.
//
// Blocks up to 1 MiB (compiled trees, the arrays of tables, data texts, the compiler's table of
// recent texts) come from the same range in four classes to each doubling of size. The range
// asks for huge pages, where a fresh small page costs a fault of its own: what a command writes
// to then costs a few faults, and runs start small so that it lies on few huge pages.
//
// Usable before any static object is made (it is constant-initialised and reserves its range
// on first use). Gives null for what it does not serve (too big, range used up), and `release`
// says whether a pointer was its own, so the caller hands everything else to the C library.
class SmallBlocks {
public:
    static constexpr std::size_t kLargestSmall = 512;
    static constexpr std::size_t kLargest = 1024 * 1024;

    constexpr SmallBlocks() = default;
    SmallBlocks(const SmallBlocks&) = delete;
    SmallBlocks& operator=(const SmallBlocks&) = delete;

    // A block of at least `size` bytes; null past the largest class or once the range is used up.
    void* allocate(std::size_t size) {
        // The common case, one thread and a free block of the class, is a few instructions
        // with no call, so the operator it sits in needs no stack frame.
        if (size <= kLargestSmall && core::Str::singleThreaded()) {
            const std::size_t cls = classOf(size);
            if (Free* f = free_[cls]) {
                free_[cls] = f->next;
                return f;
            }
        }
        return allocateSlow(size);
    }
    // False when `p` is not from here.
    bool release(void* p) {
        if (!owns(p)) return false;
        if (!core::Str::singleThreaded()) return releaseLocked(p);
        push(p);
        return true;
    }
    bool owns(const void* p) const {
        return reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base_) < kRange && base_;
    }

private:
    static constexpr std::size_t kSmallClasses = kLargestSmall / 16 + 1;  // by size / 16 rounded up; 0 unused
    static constexpr std::size_t kClasses = kSmallClasses + 4 * 11;      // then four to each doubling up to 1 MiB
    static constexpr std::size_t kPage = 4096;                           // runs are whole pages
    static constexpr std::size_t kRun = 64 * 1024;                       // the most a run of the smaller classes grows to
    static constexpr std::size_t kRange = std::size_t{1} << 31;
    struct Free {
        Free* next;
    };
    struct Carve {
        char* next;
        char* end;
    };

    static std::size_t classOf(std::size_t size) {
        if (size <= kLargestSmall) return (size + 15 + static_cast<std::size_t>(size == 0)) / 16;
        const std::size_t doubling = std::bit_width(size - 1) - 1;  // 2^doubling < size <= 2^(doubling + 1)
        const std::size_t step = (std::size_t{1} << doubling) / 4;
        const std::size_t quarter = (size - (std::size_t{1} << doubling) + step - 1) / step;  // 1 to 4
        return kSmallClasses + (doubling - 9) * 4 + quarter - 1;
    }
    static std::size_t bytesOf(std::size_t cls) {
        if (cls < kSmallClasses) return cls * 16;
        const std::size_t doubling = (cls - kSmallClasses) / 4 + 9;
        const std::size_t quarter = (cls - kSmallClasses) % 4 + 1;
        return (std::size_t{1} << doubling) + quarter * ((std::size_t{1} << doubling) / 4);
    }
    void push(void* p) {
        auto* f = static_cast<Free*>(p);
        const std::size_t cls = runClass_[(reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base_)) / kPage];
        f->next = free_[cls];
        free_[cls] = f;
    }
    [[gnu::noinline]] void* allocateSlow(std::size_t size);
    [[gnu::noinline]] bool releaseLocked(void* p);
    bool reserve();
    bool refill(std::size_t cls);
    void lock();
    void unlock() { busy_.clear(std::memory_order_release); }

    char* base_ = nullptr;
    char* top_ = nullptr;  // next run not yet handed to a class
    bool failed_ = false;  // the range could not be reserved: serve nothing
    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    Free* free_[kClasses] = {};
    Carve carve_[kClasses] = {};
    std::uint32_t nextRun_[kClasses] = {};  // the bytes of a class's next run; none before its first
    std::uint8_t runClass_[kRange / kPage] = {};
};

}  // namespace atelier::app
