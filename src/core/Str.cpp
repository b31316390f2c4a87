#include "core/Str.hpp"

#include <cstring>
#include <functional>
#include <new>
#include <thread>
#include <type_traits>

#include "core/sanitizers.hpp"
#include "core/textHash.hpp"

namespace atelier::core {
namespace {

// Interned texts are made and dropped by the thousand, all of one size: they are carved from
// blocks and their places reused, rather than each being a trip through the allocator. Under
// the address sanitizer each is its own allocation, so a text used after it is dropped shows.
// The empty text: made before any other static object (constant-initialised where the
// library allows it) and never freed, so a text can always fall back on it. It is in the pool
// (and counted) but never looked up there.
[[gnu::init_priority(101)]] Str::Data emptyText{std::string(), 0, true, true};

class DataBlocks {
public:
    Str::Data* make(std::string_view text, std::size_t hash) {
#if ATELIER_ASAN
        return new Str::Data{std::string(text), hash, true};
#else
        void* place = free_ ? takeFree() : carve();
        return new (place) Str::Data{std::string(text), hash, true};
#endif
    }

    void destroy(const Str::Data* d) {
#if ATELIER_ASAN
        delete d;
#else
        d->~Data();
        auto* slot = reinterpret_cast<Free*>(const_cast<Str::Data*>(d));
        slot->next = free_;
        free_ = slot;
#endif
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kPerBlock = 256;

    void* takeFree() {
        Free* slot = free_;
        free_ = slot->next;
        return slot;
    }
    void* carve() {
        if (left_ == 0) {
            // Never given back: the pool lives as long as the process.
            next_ = static_cast<unsigned char*>(::operator new(kPerBlock * sizeof(Str::Data)));
            left_ = kPerBlock;
        }
        void* place = next_;
        next_ += sizeof(Str::Data);
        --left_;
        return place;
    }

    Free* free_ = nullptr;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
};

// The intern pool never changes what a text maps to while the text is held, so sharing it
// between runtimes cannot make one runtime observe another: it is a cache of immutable values.
// It holds its texts weakly: a text nobody holds any more leaves the pool, so texts that data
// makes and drops (keys of a parsed file, a fuzzer's inputs) do not pile up.
//
// Every short text made goes through it, so it is a flat table probed in place (linear probing,
// entries shifted back on removal, so no tombstones), under a lock held for a few instructions.
class InternPool {
public:
    // The empty text's hash is 0, so it sits in the first slot.
    constexpr InternPool() = default;

    const Str::Data* intern(std::string_view text, std::size_t hash) {
        Lock lock(busy_);
        ++stats_.lookups;
        std::size_t i = hash & mask();
        for (; slots_[i]; i = (i + 1) & mask()) {
            const Str::Data* d = slots_[i];
            if (d->hash != hash || d->text != text) continue;
            if (d->immortal || holdIfHeld(*d)) return d;
            // Its last holder is on the way out and will find this slot taken by the new text.
            const Str::Data* fresh = make(text, hash);
            slots_[i] = fresh;
            return fresh;
        }
        const Str::Data* fresh = make(text, hash);
        slots_[i] = fresh;
        ++used_;
        if (used_ * 2 > size_) grow();
        return fresh;
    }

    // Takes a text nobody holds out of the pool, unless a new text took its slot meanwhile,
    // and frees it.
    void release(const Str::Data* d) {
        Lock lock(busy_);
        remove(d);
        blocks_.destroy(d);
    }

    std::size_t count() {
        Lock lock(busy_);
        return used_;
    }
    InternStats stats() {
        Lock lock(busy_);
        return stats_;
    }

private:
    // A spin lock: the pool is held only for a probe, and nearly always by one thread.
    class Lock {
    public:
        // With one thread in the process nobody else can hold it, and it is left alone.
        explicit Lock(std::atomic_flag& flag) : flag_(Str::singleThreaded() ? nullptr : &flag) {
            if (!flag_) return;
            while (flag_->test_and_set(std::memory_order_acquire)) std::this_thread::yield();
        }
        ~Lock() {
            if (flag_) flag_->clear(std::memory_order_release);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::atomic_flag* flag_;
    };

    std::size_t mask() const { return size_ - 1; }

    void remove(const Str::Data* d) {
        std::size_t i = d->hash & mask();
        for (; slots_[i] != d; i = (i + 1) & mask()) {
            if (!slots_[i]) return;
        }
        // Backward shift: each later entry of the run moves into the gap when its home allows.
        std::size_t gap = i;
        for (std::size_t j = (gap + 1) & mask(); slots_[j]; j = (j + 1) & mask()) {
            const std::size_t home = slots_[j]->hash & mask();
            if (((j - home) & mask()) >= ((j - gap) & mask())) {
                slots_[gap] = slots_[j];
                gap = j;
            }
        }
        slots_[gap] = nullptr;
        --used_;
    }

    static bool holdIfHeld(const Str::Data& d) {
        std::uint32_t n = d.holders.load(std::memory_order_relaxed);
        if (Str::singleThreaded()) {
            if (n == 0) return false;
            d.holders.store(n + 1, std::memory_order_relaxed);
            return true;
        }
        while (n != 0) {
            if (d.holders.compare_exchange_weak(n, n + 1, std::memory_order_relaxed)) return true;
        }
        return false;
    }

    const Str::Data* make(std::string_view text, std::size_t hash) {
        ++stats_.added;
        return blocks_.make(text, hash);
    }

    void insertNew(const Str::Data* d) {
        std::size_t i = d->hash & mask();
        while (slots_[i]) i = (i + 1) & mask();
        slots_[i] = d;
        ++used_;
    }

    void grow() {
        const Str::Data** old = slots_;
        const std::size_t oldSize = size_;
        size_ = oldSize * 2;
        slots_ = new const Str::Data*[size_]();
        used_ = 0;
        for (std::size_t i = 0; i < oldSize; ++i) {
            if (old[i]) insertNew(old[i]);
        }
        if (old != initialSlots_) delete[] old;
    }

    // Room for every name the program defines, so making them neither clears nor grows a
    // table: zeroed memory that costs nothing until touched.
    static constexpr std::size_t kInitialSlots = 8192;
    static constinit inline const Str::Data* initialSlots_[kInitialSlots] = {&emptyText};

    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    const Str::Data** slots_ = initialSlots_;
    std::size_t size_ = kInitialSlots;
    std::size_t used_ = 1;
    InternStats stats_;
    DataBlocks blocks_;
};

// Made before any static object and never destroyed, so names outlive every static user.
constinit InternPool thePool;
static_assert(std::is_trivially_destructible_v<InternPool>);

InternPool& pool() { return thePool; }

const Str::Data* makeData(std::string_view text) {
    if (text.empty()) return &emptyText;
    const std::size_t h = hashText(text);
    if (text.size() > kInternLimit) return new Str::Data{std::string(text), h, false};
    return pool().intern(text, h);
}

}  // namespace

std::size_t internedCount() { return pool().count(); }

InternStats internStats() { return pool().stats(); }

constinit const Str::Data* Str::empty_ = &emptyText;

void Str::drop(const Data* d) {
    if (d->interned) {
        pool().release(d);
    } else {
        delete d;
    }
}

Str::Str(std::string_view text) : data_(makeData(text)) {}

}  // namespace atelier::core
