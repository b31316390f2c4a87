#include "core/Str.hpp"

#include <functional>
#include <thread>
#include <vector>

namespace atelier::core {
namespace {

// The intern pool never changes what a text maps to while the text is held, so sharing it
// between runtimes cannot make one runtime observe another: it is a cache of immutable values.
// It holds its texts weakly: a text nobody holds any more leaves the pool, so texts that data
// makes and drops (keys of a parsed file, a fuzzer's inputs) do not pile up.
//
// Every short text made goes through it, so it is a flat table probed in place (linear probing,
// entries shifted back on removal, so no tombstones), under a lock held for a few instructions.
class InternPool {
public:
    InternPool() : slots_(1024, nullptr) {
        empty_ = new Str::Data{std::string(), std::hash<std::string_view>{}(std::string_view()), true, true};
        insertNew(empty_);
    }

    const Str::Data* empty() const { return empty_; }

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
        if (used_ * 2 > slots_.size()) grow();
        return fresh;
    }

    // Takes a text nobody holds out of the pool, unless a new text took its slot meanwhile.
    void remove(const Str::Data* d) {
        Lock lock(busy_);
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

    std::size_t mask() const { return slots_.size() - 1; }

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
        return new Str::Data{std::string(text), hash, true};
    }

    void insertNew(const Str::Data* d) {
        std::size_t i = d->hash & mask();
        while (slots_[i]) i = (i + 1) & mask();
        slots_[i] = d;
        ++used_;
    }

    void grow() {
        std::vector<const Str::Data*> old(slots_.size() * 2, nullptr);
        old.swap(slots_);
        used_ = 0;
        for (const Str::Data* d : old) {
            if (d) insertNew(d);
        }
    }

    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    std::vector<const Str::Data*> slots_;
    std::size_t used_ = 0;
    const Str::Data* empty_ = nullptr;
    InternStats stats_;
};

InternPool& pool() {
    static InternPool* p = new InternPool();  // never destroyed: names outlive every static user
    return *p;
}

const Str::Data* makeData(std::string_view text) {
    const std::size_t h = std::hash<std::string_view>{}(text);
    if (text.size() > kInternLimit) return new Str::Data{std::string(text), h, false};
    return pool().intern(text, h);
}

}  // namespace

std::size_t internedCount() { return pool().count(); }

InternStats internStats() { return pool().stats(); }

const Str::Data* Str::emptyData() {
    static const Data* empty = pool().empty();
    return empty;
}

void Str::drop(const Data* d) {
    if (d->interned) pool().remove(d);
    delete d;
}

Str::Str() : data_(emptyData()) {}

Str::Str(std::string_view text) : data_(makeData(text)) {}

}  // namespace atelier::core
