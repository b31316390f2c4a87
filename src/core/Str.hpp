#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace atelier::core {

// Immutable text shared by reference. Short texts are interned, so two equal short texts
// are the same object and compare by pointer; long texts (built output, save files) are not,
// so they are freed when the last holder lets go.
class Str {
public:
    // Counted by its holders; an interned text is in the pool while anybody holds it.
    struct Data {
        std::string text;
        std::size_t hash;
        bool interned;
        bool immortal = false;  // never freed, never counted (the empty text)
        mutable std::atomic<std::uint32_t> holders{1};
    };

    Str() noexcept : data_(empty_) {}
    Str(std::string_view text);           // NOLINT(google-explicit-constructor)
    Str(const char* text) : Str(std::string_view(text)) {}  // NOLINT
    Str(const std::string& text) : Str(std::string_view(text)) {}  // NOLINT
    Str(const Str& other) noexcept : data_(other.data_) { hold(); }
    Str(Str&& other) noexcept : data_(other.data_) { other.data_ = empty_; }
    Str& operator=(const Str& other) noexcept {
        other.hold();
        const Data* old = data_;
        data_ = other.data_;
        release(old);
        return *this;
    }
    Str& operator=(Str&& other) noexcept {
        if (this != &other) std::swap(data_, other.data_);
        return *this;
    }
    ~Str() { release(data_); }

    const std::string& str() const { return data_->text; }
    std::string_view view() const { return data_->text; }
    const char* c_str() const { return data_->text.c_str(); }
    std::size_t size() const { return data_->text.size(); }
    bool empty() const { return data_->text.empty(); }
    std::size_t hash() const { return data_->hash; }
    bool interned() const { return data_->interned; }
    const Data* identity() const { return data_; }

    friend bool operator==(const Str& a, const Str& b) {
        if (a.data_ == b.data_) return true;
        if (a.data_->interned && b.data_->interned) return false;
        return a.data_->hash == b.data_->hash && a.data_->text == b.data_->text;
    }
    friend bool operator<(const Str& a, const Str& b) { return a.data_->text < b.data_->text; }

    // True while the process has one thread (the C library says when a second one starts,
    // before it runs): the holder counts and the pool then need no locked instructions.
    static bool singleThreaded() {
#if __has_include(<sys/single_threaded.h>)
        return __libc_single_threaded != 0;
#else
        return false;
#endif
    }

private:
    // The empty text, held for good: a moved-from text becomes it without a look-up. Set
    // before any other static object is made, so reading it needs no guard.
    static const Data* empty_;
    void hold() const {
        if (data_->immortal) return;
        if (singleThreaded()) {
            data_->holders.store(data_->holders.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        } else {
            data_->holders.fetch_add(1, std::memory_order_relaxed);
        }
    }
    static void release(const Data* d) {
        if (d->immortal) return;
        std::uint32_t before;
        if (singleThreaded()) {
            before = d->holders.load(std::memory_order_relaxed);
            d->holders.store(before - 1, std::memory_order_relaxed);
        } else {
            before = d->holders.fetch_sub(1, std::memory_order_acq_rel);
        }
        if (before == 1) drop(d);
    }
    static void drop(const Data* d);

    const Data* data_;
};

// An interned name: the form C++ code uses for the keys it reads, made once and compared by pointer.
using Name = Str;

// How many texts the intern pool holds (those somebody still holds): a loop that keeps new
// texts alive shows here.
std::size_t internedCount();

// What the intern pool has done: texts looked up (every Str made from a short text) and texts
// it had to add. A path that runs every frame should do neither.
struct InternStats {
    std::uint64_t lookups = 0;
    std::uint64_t added = 0;
};
InternStats internStats();

// Texts up to this length are interned.
inline constexpr std::size_t kInternLimit = 64;

}  // namespace atelier::core
