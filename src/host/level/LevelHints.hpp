#pragma once

#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The engine's hints (the global `hints`): requests that point the player at something
// (`requestHint(kind, object)`, or a table {kind, object, callback, ...}), withdrawn with
// `revokeHint`; and the hint shapes the tutorials make (sprite hints, got-it hints, arrows).
// Every hint is logged. A test or the program acts on a hint with `actOn`, which runs its
// callback as a player's click on it would.
class LevelHints : public core::Object {
public:
    using core::Object::Object;

    struct Hint {
        core::Str shape;  // "request", "sprite", "gotIt", "arrow"
        core::Value kind;
        core::Value object;
        core::TablePtr desc;
        bool active = true;
    };

    static LevelHints& of(core::Runtime& rt);

    // Gives the hint's index in `hints()`.
    std::size_t requestHint(const core::Value& kindOrDesc, const core::Value& object);
    void revokeHint(const core::Value& kind, const core::Value& object);
    std::size_t createSpriteHint(const core::Value& desc);
    std::size_t createGotItHint(const core::Value& desc);
    std::size_t createArrow(const core::Value& id, const core::Value& target);
    void removeArrow(const core::Value& id);
    void removeArrowFrom(const core::Value& target);

    const std::vector<Hint>& hints() const { return hints_; }
    std::vector<const Hint*> active() const;
    // Runs the hint's callback (with the hint's description) and withdraws it; false when
    // there is no such active hint.
    bool actOn(std::size_t index);
    // Takes the hint away without anyone acting on it.
    void withdraw(std::size_t index);

    static void bind(core::ClassBuilder<LevelHints>& b);

private:
    std::size_t add(Hint hint);
    // Data numbers hints from 1.
    static double numbered(std::size_t index) { return static_cast<double>(index + 1); }
    double requestHintNumbered(const core::Value& kindOrDesc, const core::Value& object) { return numbered(requestHint(kindOrDesc, object)); }
    double createSpriteHintNumbered(const core::Value& desc) { return numbered(createSpriteHint(desc)); }
    double createGotItHintNumbered(const core::Value& desc) { return numbered(createGotItHint(desc)); }
    double createArrowNumbered(const core::Value& id, const core::Value& target) { return numbered(createArrow(id, target)); }

    std::vector<Hint> hints_;
};

}  // namespace atelier::host
