#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/expr/Node.hpp"

namespace atelier::core::expr {

// Where the nodes of one compiled text live, freed together since a tree is built once and
// dropped whole. Nodes sit in blocks of their own, so freeing them walks the blocks with no
// list of what was made; the spans they hold come from a bump area of plain bytes.
class NodeArena {
public:
    // `sourceSize` sizes the first blocks: a short text takes little, a long one grows rarely.
    explicit NodeArena(std::size_t sourceSize = 0);
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena();

    template <class... Args>
    NodePtr make(Args&&... args) {
        if (nodeNext_ == nodeEnd_) addNodeBlock();
        return new (nodeNext_++) Node(std::forward<Args>(args)...);
    }

    // A span holding a copy of [first, first + n), of a type that needs no destroying.
    template <class T>
    Span<T> copy(const T* first, std::size_t n) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        Span<T> s;
        if (n == 0) return s;
        s.items = static_cast<T*>(allocate(n * sizeof(T), alignof(T)));
        s.count = static_cast<std::uint32_t>(n);
        for (std::size_t i = 0; i < n; ++i) new (s.items + i) T(first[i]);
        return s;
    }

    // A span of `n` default items, to be filled in place.
    template <class T>
    Span<T> span(std::size_t n) {
        static_assert(std::is_trivially_destructible_v<T>);
        Span<T> s;
        if (n == 0) return s;
        s.items = static_cast<T*>(allocate(n * sizeof(T), alignof(T)));
        s.count = static_cast<std::uint32_t>(n);
        for (std::size_t i = 0; i < n; ++i) new (s.items + i) T();
        return s;
    }

private:
    struct NodeBlock {
        Node* first;
        std::size_t capacity;
    };

    void* allocate(std::size_t bytes, std::size_t align) {
        auto at = (reinterpret_cast<std::uintptr_t>(byteNext_) + align - 1) & ~(align - 1);
        if (!byteNext_ || at + bytes > reinterpret_cast<std::uintptr_t>(byteEnd_)) {
            addByteBlock(bytes + align);
            at = (reinterpret_cast<std::uintptr_t>(byteNext_) + align - 1) & ~(align - 1);
        }
        byteNext_ = reinterpret_cast<std::byte*>(at + bytes);
        return reinterpret_cast<void*>(at);
    }
    void addNodeBlock();
    void addByteBlock(std::size_t atLeast);

    Node* nodeNext_ = nullptr;
    Node* nodeEnd_ = nullptr;
    std::size_t nodeBlockSize_;  // nodes in the next block
    std::vector<NodeBlock> nodeBlocks_;
    std::byte* byteNext_ = nullptr;
    std::byte* byteEnd_ = nullptr;
    std::size_t byteBlockSize_;  // bytes in the next block
    std::vector<std::unique_ptr<std::byte[]>> byteBlocks_;
};

// A compiled expression: its arena and its root.
struct Tree {
    explicit Tree(std::size_t sourceSize) : nodes(sourceSize) {}
    NodeArena nodes;
    NodePtr root = nullptr;
};

}  // namespace atelier::core::expr
