#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class GameNode;

// What the engine knows of an image without drawing it.
struct ImageInfo {
    double width = 100;
    double height = 100;
    int frameCount = 1;
};

// The runtime's scene tree: the stage every scene hangs from, the nodes taken out of the tree
// and waiting for the end of the tick, the screen size and the image sizes.
class NodeWorld {
public:
    explicit NodeWorld(core::Runtime& rt);
    ~NodeWorld();
    NodeWorld(const NodeWorld&) = delete;
    NodeWorld& operator=(const NodeWorld&) = delete;

    // The root of everything that is ticked, hit and drawn. Made on first use.
    GameNode& stage();

    // Holds a node that left the tree until the end of the tick.
    void discard(std::unique_ptr<GameNode> node);
    // Takes a discarded node back; null when it is not waiting here.
    std::unique_ptr<GameNode> reclaim(GameNode& node);
    void markObsolete(GameNode& node);
    // Takes every node still marked obsolete out of the tree, then destroys all that left it.
    void removeObsolete();
    // Destroys the nodes that left the tree.
    void collect();
    std::size_t discardedCount() const { return discarded_.size(); }
    // Moves whenever a node joins or leaves a parent, changes its place among its siblings, is
    // renamed or has its obsolete mark changed, so what is gathered from the tree holds until
    // it moves.
    std::uint64_t treeVersion() const { return treeVersion_; }
    void treeChanged() { ++treeVersion_; }

    // The screen in units, 2048 x 1536 unless a test or layout says otherwise.
    double unitWidth() const { return unitWidth_; }
    double unitHeight() const { return unitHeight_; }
    void setUnitSize(double width, double height) {
        unitWidth_ = width;
        unitHeight_ = height;
    }

    // Image sizes by id; an id given with its folder also answers for its bare file name.
    void defineImage(const std::string& id, ImageInfo info);
    ImageInfo imageInfo(std::string_view id) const;
    // The same, remembered for each id asked for until an image is defined.
    ImageInfo imageInfo(const core::Str& id) const;

private:
    core::Runtime& rt_;
    std::unique_ptr<GameNode> stage_;
    std::vector<std::unique_ptr<GameNode>> discarded_;
    std::vector<core::ObjectRef> obsolete_;
    std::map<std::string, ImageInfo, std::less<>> images_;
    // The same by exact id, for the look-ups that need no order (most of them, each first use
    // of an image in a world).
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, ImageInfo, TextHash, std::equal_to<>> imagesById_;
    mutable std::unordered_map<const void*, std::pair<core::Str, ImageInfo>> imagesAsked_;
    std::uint64_t treeVersion_ = 0;
    double unitWidth_ = 2048;
    double unitHeight_ = 1536;
};

}  // namespace atelier::host
