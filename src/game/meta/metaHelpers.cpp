#include "game/meta/metaHelpers.hpp"

#include "core/Function.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaNames.hpp"
#include "host/Log.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game::meta {

namespace n = metaNames;
using core::Table;
using core::Value;

host::Player* player(core::Runtime& rt) { return rt.global(n::player).as<host::Player>(); }

void save(core::Runtime& rt) { core::callIfBound(rt.global(n::player), n::saveToDisk); }

std::int64_t draw(core::Runtime& rt, std::int64_t lo, std::int64_t hi) {
    const Value fn = rt.path("math.Random");
    if (!fn.isFunction()) return rt.random().between(std::min(lo, hi), std::max(lo, hi));
    return core::first(rt.call(fn, {Value(static_cast<double>(lo)), Value(static_cast<double>(hi))})).asInt(lo);
}

host::GameNode* child(const host::GameNode* root, const char* name) { return root ? root->getChild(core::Str(name)) : nullptr; }

host::Label* label(const host::GameNode* root, const char* name) { return dynamic_cast<host::Label*>(child(root, name)); }

void setText(host::GameNode* node, const std::string& t) {
    if (auto* l = dynamic_cast<host::Label*>(node)) l->setText(t);
}

void setTextId(host::GameNode* node, const std::string& id) {
    if (auto* l = dynamic_cast<host::Label*>(node)) l->setTextId(core::Str(id));
}

std::string text(core::Runtime& rt, const std::string& id) { return rt.service<host::Texts>().getText(Value(id)); }

std::string shown(double n) { return host::toNumberString(n); }

void onClick(host::GameNode* node, std::function<void()> action) {
    if (!node) return;
    node->rawset(n::onClick, Value(core::makeFunction(n::onClick, [action = std::move(action)](const core::Values&) -> core::Values {
                     action();
                     return {Value(true)};
                 })));
}

void setFrame(host::GameNode* node, int frame) {
    if (auto* s = dynamic_cast<host::Sprite*>(node)) {
        const double w = s->width(), h = s->height();
        s->setFrame(frame);
        if (w > 0 && h > 0) {
            s->setWidth(w);
            s->setHeight(h);
        }
    }
}

void setImage(host::GameNode* node, const std::string& image) {
    if (auto* s = dynamic_cast<host::Sprite*>(node)) s->setImage(core::Str(image));
}

void popIn(host::GameNode& dialog) {
    dialog.setScale(0.01);
    dialog.setVisible(true);
    animate(dialog, {Value(Table::of({{n::scale, 1}, {n::duration, 300}, {n::ease, n::easeInOvershoot}, {n::visible, true}}))});
}

void burst(host::GameNode& node, const char* library, const char* emitter, double delayMs,
           std::initializer_list<std::pair<const char*, Value>> extra) {
    core::TablePtr step = Table::of({{n::particle, library}, {n::emitter, emitter}});
    for (const auto& [key, v] : extra) step->set(core::Str(key), v);
    if (delayMs > 0) {
        animate(node, {Value(Table::of({{n::delay, delayMs}})), Value(step)});
    } else {
        animate(node, {Value(step)});
    }
}

void sound(host::GameNode& node, const char* path, double delayMs) {
    if (delayMs > 0) {
        animate(node, {Value(Table::of({{n::delay, delayMs}})), Value(Table::of({{n::sound, path}}))});
    } else {
        animate(node, {Value(Table::of({{n::sound, path}}))});
    }
}

void after(host::GameNode& node, double delayMs, std::function<void()> action) {
    const Value call(core::makeFunction(n::call, [action = std::move(action)](const core::Values&) -> core::Values {
        action();
        return {};
    }));
    animate(node, {Value(Table::of({{n::delay, delayMs}})), Value(Table::of({{n::call, call}}))});
}

void track(core::Runtime& rt, const std::string& name, const std::string& params) {
    const Value fn = rt.path("Brim.trackEvent");
    if (fn.isFunction()) rt.call(fn, {Value(name), Value(params)});
}

void fail(core::Runtime& rt, const std::string& message) { rt.assertion(false, message); }

host::GameNode& addBlueprint(host::GameNode& parent, const char* id) {
    const core::TablePtr blueprints = parent.runtime().global(n::blueprints).asTable();
    const core::TablePtr setup = blueprints ? blueprints->get(core::Str(id)).asTable() : nullptr;
    if (!setup) throw core::Error(std::string("blueprints.") + id + " is missing");
    return parent.newChild(setup);
}

host::Dialog* notice(core::Runtime& rt, const char* textKey, bool waiting, std::function<void()> onButton) {
    auto* s = rt.global(n::scene).as<host::Scene>();
    if (!s) return nullptr;
    host::Dialog& d = s->createYesNoDialog(Value(textKey));
    const core::Str setup(waiting ? "setupWaitingForServerDialog" : "setupOkDialog");
    if (core::respondsTo(d, setup)) {
        d.call(setup);
    } else {
        // The question dialog without the front end's set-ups: one button, the other hidden.
        if (host::GameNode* no = d.getChild(core::Str("BUTTON_NO"))) no->setVisible(false);
        d.doDarkenBackground = waiting;
    }
    const Value handler(core::makeFunction(n::onClick, [onButton = std::move(onButton)](const core::Values&) -> core::Values {
        onButton();
        return {Value(true)};
    }));
    if (auto* button = dynamic_cast<host::GameNode*>(d.get(core::Str("buttonYes")).asObject())) {
        button->rawset(n::onClick, handler);
    } else {
        d.rawset(core::Str("yes"), handler);
    }
    return &d;
}

bool grant(core::Runtime& rt, const std::string& kind, std::int64_t amount) {
    host::Player* p = player(rt);
    if (!p) return false;
    if (kind == "coin") {
        p->addCoins(amount);
    } else if (kind == "diamond") {
        p->addDiamonds(amount);
    } else if (kind == "star") {
        p->addStars(amount);
    } else if (kind == "xp") {
        p->experienceManager().addExperience(amount);
    } else if (kind == "smallPresent") {
        p->addSmallPresent(amount);
    } else if (kind == "bigPresent") {
        p->addBigPresent(amount);
    } else if (kind == "upgrade") {
        p->addSkillPoints(amount);
    } else {
        return false;
    }
    note(rt, "granted", kind + " " + std::to_string(amount));
    return true;
}

void note(core::Runtime& rt, const std::string& what, const std::string& detail) { rt.service<host::Log>().record("meta", what, detail); }

}  // namespace atelier::game::meta
