/*
 * Prints the classes registered in a fully loaded engine as an indented tree. The registry gives a
 * flat list, so one pass groups classes by their base, and a recursive walk from those without a
 * base then prints each one before its children.
 */
#include <algorithm>
#include <map>
#include <ostream>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "core/ClassInfo.hpp"
#include "game/Game.hpp"

namespace atelier::app {

// Prints the class tree, each class under its base, siblings by name.
int runClasses(Invocation& inv) {
    if (!inv.args.empty()) return usageError(inv, "classes takes no arguments");
    const auto enginePtr = makeEngine(inv);
    host::Engine& engine = *enginePtr;
    std::map<const core::ClassInfo*, std::vector<const core::ClassInfo*>> children;
    std::vector<const core::ClassInfo*> roots;
    for (const core::ClassInfo* c : engine.runtime().registry().all()) {
        (c->base() ? children[c->base()] : roots).push_back(c);
    }
    auto byName = [](const core::ClassInfo* a, const core::ClassInfo* b) { return a->name() < b->name(); };
    std::sort(roots.begin(), roots.end(), byName);
    // A lambda cannot name itself, so it is handed to itself as self.
    auto print = [&](auto&& self, const core::ClassInfo* c, int depth) -> void {
        inv.out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << c->name().str();
        if (c->base()) inv.out << " : " << c->base()->name().str();
        inv.out << "\n";
        // Looking up a leaf adds an empty entry. This is fine during the recursion because
        // inserting into a std::map leaves references such as kids valid.
        auto& kids = children[c];
        std::sort(kids.begin(), kids.end(), byName);
        for (const core::ClassInfo* k : kids) self(self, k, depth + 1);
    };
    for (const core::ClassInfo* r : roots) print(print, r, 0);
    return 0;
}

}  // namespace atelier::app
