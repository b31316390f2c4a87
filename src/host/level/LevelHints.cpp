#include "host/level/LevelHints.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

LevelHints& LevelHints::of(core::Runtime& rt) {
    if (auto* m = rt.global(n::hints).as<LevelHints>()) return *m;
    auto* made = dynamic_cast<LevelHints*>(rt.adopt(rt.registry().build(n::Hints, core::Table::make())));
    if (!made) throw core::Error("the class 'Hints' does not make the level's hints");
    rt.setGlobal(n::hints, Value(made));
    return *made;
}

std::size_t LevelHints::add(Hint hint) {
    levelLog(runtime(), "hint", hint.shape.view(), logName(runtime(), hint.kind) + " " + logName(runtime(), hint.object));
    hints_.push_back(std::move(hint));
    return hints_.size() - 1;
}

std::size_t LevelHints::requestHint(const Value& kindOrDesc, const Value& object) {
    Hint h{core::Str("request"), kindOrDesc, object, nullptr, true};
    if (const core::TablePtr desc = kindOrDesc.asTable()) {
        h.desc = desc;
        h.kind = desc->get(n::kind);
        h.object = desc->get(n::object);
    }
    return add(std::move(h));
}

void LevelHints::revokeHint(const Value& kind, const Value& object) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == core::Str("request") && h.kind == kind && (object.isNil() || h.object == object)) {
            h.active = false;
            levelLog(runtime(), "hintRevoked", logName(runtime(), kind), logName(runtime(), object));
        }
    }
}

std::size_t LevelHints::createSpriteHint(const Value& desc) {
    const core::TablePtr t = desc.asTable();
    return add(Hint{core::Str("sprite"), t ? t->get(n::textId) : desc, t ? t->get(n::target) : Value(), t, true});
}

std::size_t LevelHints::createGotItHint(const Value& desc) {
    const core::TablePtr t = desc.asTable();
    return add(Hint{core::Str("gotIt"), t ? t->get(n::textId) : desc, Value(), t, true});
}

std::size_t LevelHints::createArrow(const Value& id, const Value& target) {
    return add(Hint{core::Str("arrow"), id, target, nullptr, true});
}

void LevelHints::removeArrow(const Value& id) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == core::Str("arrow") && h.kind == id) h.active = false;
    }
}

void LevelHints::removeArrowFrom(const Value& target) {
    for (Hint& h : hints_) {
        if (h.active && h.shape == core::Str("arrow") && h.object == target) h.active = false;
    }
}

std::vector<const LevelHints::Hint*> LevelHints::active() const {
    std::vector<const Hint*> out;
    for (const Hint& h : hints_) {
        if (h.active) out.push_back(&h);
    }
    return out;
}

bool LevelHints::actOn(std::size_t index) {
    if (index >= hints_.size() || !hints_[index].active) return false;
    hints_[index].active = false;
    const core::TablePtr desc = hints_[index].desc;
    levelLog(runtime(), "hintActed", hints_[index].shape.view(), logName(runtime(), hints_[index].kind));
    if (desc && core::isCallable(desc->get(n::callback))) runtime().call(desc->get(n::callback), {Value(desc)});
    return true;
}

void LevelHints::bind(core::ClassBuilder<LevelHints>& b) {
    using T = LevelHints;
    b.rawMethod(n::requestHint, [](T& m, const Values& a) -> Values {
        return {Value(static_cast<double>(m.requestHint(core::arg(a, 0), core::arg(a, 1)) + 1))};
    });
    b.rawMethod(n::revokeHint, [](T& m, const Values& a) -> Values {
        m.revokeHint(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    b.rawMethod(n::createSpriteHint, [](T& m, const Values& a) -> Values {
        return {Value(static_cast<double>(m.createSpriteHint(core::arg(a, 0)) + 1))};
    });
    b.rawMethod(n::createGotItHint, [](T& m, const Values& a) -> Values {
        return {Value(static_cast<double>(m.createGotItHint(core::arg(a, 0)) + 1))};
    });
    b.rawMethod(n::createArrow, [](T& m, const Values& a) -> Values {
        return {Value(static_cast<double>(m.createArrow(core::arg(a, 0), core::arg(a, 1)) + 1))};
    });
    b.rawMethod(n::removeArrow, [](T& m, const Values& a) -> Values {
        m.removeArrow(core::arg(a, 0));
        return {};
    });
    b.rawMethod(n::removeArrowFrom, [](T& m, const Values& a) -> Values {
        m.removeArrowFrom(core::arg(a, 0));
        return {};
    });
}

}  // namespace atelier::host
