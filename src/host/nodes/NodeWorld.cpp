/*
 * Owns the stage and the nodes that have left the tree, and answers for image sizes. A removed
 * node waits in `discarded_`, where `reclaim` can still fetch it, until `collect` destroys it.
 * Nodes marked obsolete are kept as refs and taken out by `removeObsolete`, which ends with a
 * `collect`.
 */
#include "host/nodes/NodeWorld.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;
namespace {

// Breaks reference cycles through the nodes' own fields before the nodes go.
void clearFields(GameNode& node) {
    if (const core::TablePtr& f = node.ownFieldsIfAny()) f->clear();
    for (const auto& c : node.children()) clearFields(*c);
}

}  // namespace

NodeWorld::NodeWorld(core::Runtime& rt) : rt_(rt) {}

NodeWorld::~NodeWorld() {
    // Both loops run before any member is destroyed, so the fields of waiting nodes and of the
    // whole stage are emptied while all those nodes still exist.
    for (auto& n : discarded_) clearFields(*n);
    if (stage_) clearFields(*stage_);
}

GameNode& NodeWorld::stage() {
    if (!stage_) {
        auto built = rt_.registry().build(nn::GameNode, core::Table::of({{nn::name, nn::stage}}));
        stage_.reset(static_cast<GameNode*>(built.release()));
    }
    return *stage_;
}

void NodeWorld::discard(std::unique_ptr<GameNode> node) {
    if (!node) return;
    node->discarded_ = true;
    discarded_.push_back(std::move(node));
}

// Finds the node by address and hands ownership to the caller, who must keep the result or the
// node is destroyed.
std::unique_ptr<GameNode> NodeWorld::reclaim(GameNode& node) {
    auto it = std::find_if(discarded_.begin(), discarded_.end(), [&](const auto& n) { return n.get() == &node; });
    if (it == discarded_.end()) return nullptr;
    std::unique_ptr<GameNode> back = std::move(*it);
    discarded_.erase(it);
    back->discarded_ = false;
    return back;
}

void NodeWorld::markObsolete(GameNode& node) { obsolete_.push_back(node.ref()); }

void NodeWorld::removeObsolete() {
    std::vector<core::ObjectRef> marked;
    // Marks made while nodes are being removed go to the next call.
    marked.swap(obsolete_);
    for (const core::ObjectRef& ref : marked) {
        auto* node = ref.as<GameNode>();
        // A mark is a request, checked again here: the node may have gone, lost its mark or left
        // the tree since. The stage stays even when marked.
        if (node && node->obsolete() && !node->discarded_ && node != stage_.get()) node->removeFromParent();
    }
    collect();
}

void NodeWorld::collect() {
    // Destroying a node never adds to the list, but swap first so that stays true.
    std::vector<std::unique_ptr<GameNode>> gone;
    gone.swap(discarded_);
    gone.clear();
}

void NodeWorld::defineImage(const std::string& id, ImageInfo info) {
    images_[id] = info;
    imagesById_[id] = info;
    // Remembered answers may have come from a bare name or the default size, and the new image can
    // change either, so all are dropped.
    imagesAsked_.clear();
}

ImageInfo NodeWorld::imageInfo(const core::Str& id) const {
    // The cache is keyed by the string's identity, not its text, so an id that is not interned is
    // looked up afresh.
    if (!id.interned()) return imageInfo(id.view());
    if (auto it = imagesAsked_.find(id.identity()); it != imagesAsked_.end()) return it->second.second;
    const ImageInfo info = imageInfo(id.view());
    imagesAsked_.emplace(id.identity(), std::pair{id, info});
    return info;
}

ImageInfo NodeWorld::imageInfo(std::string_view id) const {
    if (auto it = imagesById_.find(id); it != imagesById_.end()) return it->second;
    const auto slash = id.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        // An id with a folder falls back to an image defined under the bare name: "ui/ok.png"
        // finds "ok.png", but not "menu/ok.png".
        if (auto it = imagesById_.find(id.substr(slash + 1)); it != imagesById_.end()) return it->second;
    } else {
        // A bare name matches the first key in sorted order, so "ok.png" finds "a/ok.png" before
        // "b/ok.png" whichever was defined first.
        for (const auto& [key, info] : images_) {
            const auto cut = key.find_last_of("/\\");
            if (cut != std::string::npos && std::string_view(key).substr(cut + 1) == id) return info;
        }
    }
    return ImageInfo{};
}

}  // namespace atelier::host
