#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/Str.hpp"

namespace atelier::core {

// Items kept under a name for the life of their owner and never removed: a class's accessors
// and method contexts. Bindings and caches point at them, so they stay where they are made;
// they are made in blocks that double in size (a class binds tens of names, and one allocation
// each was most of the cost of binding it) and found by the name's identity.
template <class T>
class NamedItems {
public:
    NamedItems() = default;
    NamedItems(const NamedItems&) = delete;
    NamedItems& operator=(const NamedItems&) = delete;
    ~NamedItems() {
        for (Block* b = first_; b;) {
            Block* next = b->next;
            std::destroy_n(b->items(), b->used);
            ::operator delete(b);
            b = next;
        }
    }

    // The item made under this very text, or null.
    T* find(const Str::Data* key) const {
        if (index_.empty()) return nullptr;
        const std::size_t mask = index_.size() - 1;
        for (std::size_t i = home(key, mask);; i = (i + 1) & mask) {
            Item* at = index_[i];
            if (!at) return nullptr;
            if (at->name.identity() == key) return &at->value;
        }
    }

    // The item under an equal name: equal short texts are one interned text, and long ones
    // are compared by their text.
    T* findEqual(const Str& name) const {
        if (name.interned()) return find(name.identity());
        for (Block* b = first_; b; b = b->next) {
            for (std::size_t i = 0; i < b->used; ++i) {
                if (b->items()[i].name == name) return &b->items()[i].value;
            }
        }
        return nullptr;
    }

    template <class... A>
    T& add(const Str& name, A&&... args) {
        if (!last_ || last_->used == last_->size) addBlock();
        Item* item = new (last_->items() + last_->used) Item{name, T{std::forward<A>(args)...}};
        ++last_->used;
        ++count_;
        if (count_ * 2 > index_.size()) {
            reindex();
        } else {
            place(item);
        }
        return item->value;
    }

private:
    struct Item {
        Str name;  // keeps the text behind the identity alive
        T value;
    };
    struct Block {
        Block* next;
        std::size_t used;
        std::size_t size;
        Item* items() { return reinterpret_cast<Item*>(reinterpret_cast<unsigned char*>(this) + kItemsAt); }
    };
    static constexpr std::size_t kItemsAt = (sizeof(Block) + alignof(Item) - 1) / alignof(Item) * alignof(Item);

    static std::size_t home(const void* key, std::size_t mask) {
        return (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
    }

    void addBlock() {
        const std::size_t size = last_ ? last_->size * 2 : 8;
        void* memory = ::operator new(kItemsAt + size * sizeof(Item));
        Block* b = new (memory) Block{nullptr, 0, size};
        if (last_) {
            last_->next = b;
        } else {
            first_ = b;
        }
        last_ = b;
    }

    void place(Item* item) {
        const std::size_t mask = index_.size() - 1;
        std::size_t i = home(item->name.identity(), mask);
        while (index_[i]) i = (i + 1) & mask;
        index_[i] = item;
    }

    void reindex() {
        index_.assign(std::max<std::size_t>(16, index_.size() * 2), nullptr);
        for (Block* b = first_; b; b = b->next) {
            for (std::size_t i = 0; i < b->used; ++i) place(&b->items()[i]);
        }
    }

    Block* first_ = nullptr;
    Block* last_ = nullptr;
    std::size_t count_ = 0;
    std::vector<Item*> index_;
};

}  // namespace atelier::core
