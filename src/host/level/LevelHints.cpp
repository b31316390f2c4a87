/*
 * Keeps a record of the hints a level's scripts ask for: requests, sprites, confirmation boxes and
 * arrows, told apart by their shape. The code here only appends records and switches them off, so
 * the index add() returns stays usable for actOn() and withdraw(). Scripts create and revoke hints
 * through the names in bind(), while active() gives the host what is currently showing.
 */
#include "host/level/LevelHints.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

LevelHints& LevelHints::of(core::Runtime& rt) { return rt.globalObject<LevelHints>(n::hints, n::Hints); }

// Logs first because the hint is moved from on the next line. The first hint gets index 0.
std::size_t LevelHints::add(Hint hint) {
    levelLog(runtime(), "hint", hint.shape.view(), logName(runtime(), hint.kind) + " " + logName(runtime(), hint.object));
    hints_.push_back(std::move(hint));
    return hints_.size() - 1;
}

std::size_t LevelHints::requestHint(const Value& kindOrDesc, const Value& object) {
    Hint h{n::request, kindOrDesc, object, nullptr, true};
    // When a table is given, its own fields decide both kind and object, and the `object` argument
    // is not used.
    if (const core::TablePtr desc = kindOrDesc.asTable()) {
        h.desc = desc;
        // The kind and object by key, or first and second in the list ({"Mouse", mouse, ...}).
        h.kind = desc->get(n::kind);
        if (h.kind.isNil()) h.kind = desc->get(1);
        h.object = desc->get(n::object);
        if (h.object.isNil()) h.object = desc->get(2);
    }
    return add(std::move(h));
}

// A nil object acts as a wildcard and revokes every active request of that kind.
void LevelHints::revokeHint(const Value& kind, const Value& object) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == n::request && h.kind == kind && (object.isNil() || h.object == object)) {
            h.active = false;
            levelLog(runtime(), "hintRevoked", logName(runtime(), kind), logName(runtime(), object));
        }
    }
}

// Takes a setup table or a bare text id; the bare form has no target and no callback.
std::size_t LevelHints::createSpriteHint(const Value& desc) {
    const core::TablePtr t = desc.asTable();
    return add(Hint{n::sprite, t ? t->get(n::textId) : desc, t ? t->get(n::target) : Value(), t, true});
}

std::size_t LevelHints::createGotItHint(const Value& desc) {
    const core::TablePtr t = desc.asTable();
    return add(Hint{n::gotIt, t ? t->get(n::textId) : desc, Value(), t, true});
}

// The id is stored as the kind and the target as the object, which is what the two removal methods
// compare.
std::size_t LevelHints::createArrow(const Value& id, const Value& target) {
    return add(Hint{n::arrow, id, target, nullptr, true});
}

void LevelHints::removeArrow(const Value& id) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == n::arrow && h.kind == id) h.active = false;
    }
}

// Unlike in revokeHint(), nil is no wildcard here and matches only arrows made without a target.
void LevelHints::removeArrowFrom(const Value& target) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == n::arrow && h.object == target) h.active = false;
    }
}

// Points into the stored records, oldest first, so use the result at once and do not keep it
// across a later add().
std::vector<const LevelHints::Hint*> LevelHints::active() const {
    std::vector<const Hint*> out;
    for (const Hint& h : hints_) {
        if (h.active) out.push_back(&h);
    }
    return out;
}

bool LevelHints::actOn(std::size_t index) {
    if (index >= hints_.size() || !hints_[index].active) return false;
    // Switched off before the callback runs, so acting on the same index again from inside it
    // returns false. The description is held in a local because the callback may add hints.
    hints_[index].active = false;
    const core::TablePtr desc = hints_[index].desc;
    levelLog(runtime(), "hintActed", hints_[index].shape.view(), logName(runtime(), hints_[index].kind));
    if (desc && core::isCallable(desc->get(n::callback))) runtime().call(desc->get(n::callback), {desc});
    return true;
}

// Ends a hint without calling its callback, unlike actOn().
void LevelHints::withdraw(std::size_t index) {
    if (index >= hints_.size() || !hints_[index].active) return;
    hints_[index].active = false;
    levelLog(runtime(), "hintWithdrawn", hints_[index].shape.view(), logName(runtime(), hints_[index].kind));
}

void LevelHints::bind(core::ClassBuilder<LevelHints>& b) {
    using T = LevelHints;
    // The methods that create a hint are bound in their numbered variants under the plain names
    // scripts use.
    b.method<&T::requestHintNumbered>("requestHint");
    b.method<&T::revokeHint>("revokeHint");
    b.method<&T::createSpriteHintNumbered>("createSpriteHint");
    b.method<&T::createGotItHintNumbered>("createGotItHint");
    b.method<&T::createArrowNumbered>("createArrow");
    b.method<&T::removeArrow>("removeArrow");
    b.method<&T::removeArrowFrom>("removeArrowFrom");
}

}  // namespace atelier::host
