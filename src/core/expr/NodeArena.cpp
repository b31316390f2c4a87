#include "core/expr/NodeArena.hpp"

#include <algorithm>

namespace atelier::core::expr {
namespace {

// Data texts run about a dozen bytes per node (a key, a value, a separator), each node taking
// a slot or two of a span; the first blocks are sized from that and later ones double.
constexpr std::size_t kSourceBytesPerNode = 12;
constexpr std::size_t kMinNodes = 8;
constexpr std::size_t kMaxNodes = 8192;
constexpr std::size_t kMinBytes = 128;
constexpr std::size_t kMaxBytes = 64 * 1024;

}  // namespace

NodeArena::NodeArena(std::size_t sourceSize)
    : nodeBlockSize_(std::clamp(sourceSize / kSourceBytesPerNode, kMinNodes, kMaxNodes)),
      byteBlockSize_(std::clamp(sourceSize, kMinBytes, kMaxBytes)) {}

NodeArena::~NodeArena() {
    for (const NodeBlock& b : nodeBlocks_) {
        const std::size_t made = b.first + b.capacity == nodeEnd_ ? static_cast<std::size_t>(nodeNext_ - b.first) : b.capacity;
        for (std::size_t i = 0; i < made; ++i) b.first[i].~Node();
        ::operator delete(b.first);
    }
}

void NodeArena::addNodeBlock() {
    const std::size_t n = nodeBlockSize_;
    nodeBlockSize_ = std::min(n * 2, kMaxNodes);
    nodeNext_ = static_cast<Node*>(::operator new(n * sizeof(Node)));
    nodeEnd_ = nodeNext_ + n;
    nodeBlocks_.push_back({nodeNext_, n});
}

void NodeArena::addByteBlock(std::size_t atLeast) {
    const std::size_t n = std::max(byteBlockSize_, atLeast);
    byteBlockSize_ = std::min(byteBlockSize_ * 2, kMaxBytes);
    byteBlocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(n));
    byteNext_ = byteBlocks_.back().get();
    byteEnd_ = byteNext_ + n;
}

}  // namespace atelier::core::expr
