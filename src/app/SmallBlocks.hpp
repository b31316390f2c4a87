#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/Str.hpp"

namespace atelier::app {

// Memory for small objects, in size classes of 16 bytes up to 512, carved from runs of one
// reserved address range and reused through a free list per class. Starting the engine makes
// tens of thousands of small objects (texts, tables, bindings) and the general allocator spent
// about 150 instructions on each; this takes a few. Nothing is given back to the system.
//
// Usable before any static object is made (it is constant-initialised and reserves its range
// on first use). Gives null for what it does not serve (too big, range used up), and `release`
// says whether a pointer was its own, so the caller hands everything else to the C library.
class SmallBlocks {
public:
    static constexpr std::size_t kLargest = 512;

    constexpr SmallBlocks() = default;
    SmallBlocks(const SmallBlocks&) = delete;
    SmallBlocks& operator=(const SmallBlocks&) = delete;

    // The common cases, a free block of the class or none to give, stay inline.
    void* allocate(std::size_t size) {
        if (size > kLargest) return nullptr;
        const std::size_t cls = (size + 15 + static_cast<std::size_t>(size == 0)) / 16;
        const bool single = core::Str::singleThreaded();
        if (!single) lock();
        Free* f = free_[cls];
        if (!f) return carve(cls, single);
        free_[cls] = f->next;
        if (!single) unlock();
        return f;
    }
    // False when `p` is not from here.
    bool release(void* p) {
        if (!owns(p)) return false;
        const std::size_t cls = runClass_[(reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base_)) / kRun];
        const bool single = core::Str::singleThreaded();
        if (!single) lock();
        auto* f = static_cast<Free*>(p);
        f->next = free_[cls];
        free_[cls] = f;
        if (!single) unlock();
        return true;
    }
    bool owns(const void* p) const {
        return reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(base_) < kRange && base_;
    }

private:
    static constexpr std::size_t kClasses = kLargest / 16 + 1;  // by size / 16 rounded up; 0 unused
    static constexpr std::size_t kRun = 64 * 1024;
    static constexpr std::size_t kRange = std::size_t{1} << 31;
    struct Free {
        Free* next;
    };
    struct Carve {
        char* next;
        char* end;
    };

    bool reserve();
    // A block cut from the class's run (a new run when it is used up), or null; unlocks.
    [[gnu::noinline]] void* carve(std::size_t cls, bool single);
    bool refill(std::size_t cls);
    void lock();
    void unlock() { busy_.clear(std::memory_order_release); }

    char* base_ = nullptr;
    char* top_ = nullptr;  // next run not yet handed to a class
    bool failed_ = false;  // the range could not be reserved: serve nothing
    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    Free* free_[kClasses] = {};
    Carve carve_[kClasses] = {};
    std::uint8_t runClass_[kRange / kRun] = {};
};

}  // namespace atelier::app
