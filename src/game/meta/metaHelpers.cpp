/*
 * Builds the setup tables that describe meta-game nodes and wraps the work done on live nodes, the
 * player and the log. The builders only return nested tables, and a node exists once such a table
 * reaches `newChild`, as in `addBlueprint`. The node helpers take what `child` returns, null
 * included, and do nothing when the node is missing or of another class. Delays, bursts, sounds
 * and delayed calls are step lists handed to `animate`. Granting and saving are separate calls, so
 * a caller of `grant` has to call `save` afterwards.
 */
#include "game/meta/metaHelpers.hpp"

#include "core/Function.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/NodeWorld.hpp"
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

// Read from the global on each call, so a replaced player is picked up. The result can be null,
// and callers have to test it as `grant` does.
host::Player* player(core::Runtime& rt) { return rt.global(n::player).as<host::Player>(); }

void save(core::Runtime& rt) { core::callIfBound(rt.global(n::player), n::saveToDisk); }

// The script's function gets the bounds in the order given, and `lo` stands in for a result that
// is no number. Without that function the engine's generator is used with the bounds sorted, so
// (5, 2) draws from 2 to 5.
std::int64_t draw(core::Runtime& rt, std::int64_t lo, std::int64_t hi) {
    const Value fn = rt.path("math.Random");
    if (!fn.isFunction()) return rt.random().between(std::min(lo, hi), std::max(lo, hi));
    return core::first(rt.call(fn, {Value(static_cast<double>(lo)), Value(static_cast<double>(hi))})).asInt(lo);
}

// The further keys are written last, so an entry in `more` with the class or name key replaces the
// value given here.
core::TablePtr setup(const char* cls, const char* name, std::initializer_list<std::pair<Value, Value>> more) {
    core::TablePtr t = Table::of({{n::class_, cls}, {n::name, name}});
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

// Flags that are not listed are left out of the table rather than written as false.
core::TablePtr dialogSetup(const core::Str& cls, double width, double height, std::initializer_list<const char*> flags, core::TablePtr parts) {
    core::TablePtr t = Table::of({{n::class_, cls}, {n::name, cls}, {n::anchor, n::center}, {n::width, width}, {n::height, height}});
    for (const char* flag : flags) t->set(core::Str(flag), true);
    t->set(n::children, Value(std::move(parts)));
    return t;
}

// The speed and the children are written after `more`, so `more` cannot change either of them.
core::TablePtr lightRays(const char* name, std::initializer_list<std::pair<Value, Value>> more) {
    core::TablePtr t = setup("RotatingObject", name, more);
    t->set(core::Str("rotationSpeed"), 0.005);
    t->set(n::children, Table::list({setup("Sprite", "lightrays", {{n::image, "images/gui/common_components/lightrays"}})}));
    return t;
}

core::TablePtr storeParts(core::Runtime& rt, const char* panelImage, const char* titleId, const char* container, double width, double height) {
    // Positions count from the dialog's centre with y growing downwards. For 1000 by 800, `top` is
    // -340, the close button sits at (440, -360) and the offers' container at y -133.3.
    const double top = -height / 2 + 60;
    return Table::list({setup("Sprite", "panel", {{n::image, panelImage}}), setup("Sprite", "topbar", {{n::image, "images/gui/dialog_score/topbar2"}, {n::y, top}}),
                        MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "HEADER"}, {n::textId, titleId}, {n::y, top}}),
                        setup("GameNode", container, {{n::y, -height / 6}}), closeButton("button_close", width / 2 - 60, top - 20)});
}

// The picture and plate sprites get a name and a place but no image, and the amount label gets no
// text. The caller fills them in, finding them by the names passed here.
core::TablePtr offerButton(core::Runtime& rt, const char* name, const char* picture, const char* amount, const char* plate, const char* plateImage,
                           std::initializer_list<Value> plateParts) {
    // The list order is green image, given parts, sheen. `plateImage` is the node's name, not a
    // path: the picture shown is fixed.
    core::TablePtr onPlate = Table::list({setup("Sprite", plateImage, {{n::image, "images/gui/common_components/btn_rect_green"}})});
    for (const Value& part : plateParts) onPlate->append(part);
    onPlate->append(setup("ParticleEffect", "button_sheen_FX", {{n::library, "particles/effectsUI"}, {n::emitter, "buttonSheen"}, {n::loop, true}}));
    return setup("Button", name,
                 {{n::width, 400}, {n::height, 440},
                  {n::children, Table::list({setup("Sprite", "border", {{n::image, "images/gui/coin_diamond_store/store_slot"}}), lightRays("beam_parent"),
                                             setup("Sprite", picture, {{n::y, -60}}),
                                             MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, n::Label}, {n::name, amount}, {n::y, 90}}),
                                             setup("Sprite", plate, {{n::y, 170}, {n::children, onPlate}})})}});
}

Value step(std::initializer_list<std::pair<Value, Value>> entries) { return Value(Table::of(entries)); }

core::TablePtr closeButton(const char* name, double x, double y) {
    return setup("Button", name, {{n::image, "images/gui/common_components/btn_x"}, {n::x, x}, {n::y, y}, {n::width, 130}, {n::height, 130}});
}

// The label starts without text. Its x of 80 counts from the widget, so moving the widget moves
// both parts.
core::TablePtr balanceWidget(core::Runtime& rt, const char* widget, const char* label, const char* icon, double x, double y) {
    return setup("Sprite", widget,
                 {{n::x, x}, {n::y, y},
                  {n::children, Table::list({setup("Sprite", "icon", {{n::image, icon}}),
                                             MiniGameElement::withPreset(rt, core::Str("txt_number_small"), {{n::class_, n::Label}, {n::name, label}, {n::x, 80}})})}});
}

// A null root gives null, so lookups can be chained without a test between them.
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

// The handler is stored on the node itself, so a second call replaces the first action. `action`
// must hold a callable, since an empty std::function throws when it is run.
void onClick(host::GameNode* node, std::function<void()> action) {
    if (!node) return;
    node->rawset(n::onClick, Value(core::makeFunction(n::onClick, [action = std::move(action)](const core::Values&) -> core::Values {
                     action();
                     return {Value(true)};
                 })));
}

// The handler keeps a reference object instead of a pointer, and looks the dialog up at the click.
// If it no longer resolves, the click does nothing.
void closes(host::GameNode* button, host::Dialog& dialog) {
    const core::ObjectRef ref = dialog.ref();
    onClick(button, [ref] {
        if (auto* d = ref.as<host::Dialog>()) d->close();
    });
}

// Sets x once from the current width, for example 960 for a width of 1920. It has to be called
// again after the width changes.
void centreHorizontally(host::GameNode& dialog) { dialog.setX(dialog.runtime().service<host::NodeWorld>().unitWidth() / 2); }

void setFrame(host::GameNode* node, int frame) {
    if (auto* s = dynamic_cast<host::Sprite*>(node)) {
        // The size is read before the frame changes, because the new frame may bring its own. It
        // is put back only if both sides were above zero, so a sprite not yet sized keeps what the
        // frame gives it.
        const double w = s->width(), h = s->height();
        s->setFrame(frame);
        if (w > 0 && h > 0) {
            s->setWidth(w);
            s->setHeight(h);
        }
    }
}

// Unlike `setFrame`, this does not put the old size back.
void setImage(host::GameNode* node, const std::string& image) {
    if (auto* s = dynamic_cast<host::Sprite*>(node)) s->setImage(core::Str(image));
}

void popIn(host::GameNode& dialog) {
    // The small scale is set directly and before the node is shown, so the dialog is not seen at
    // full size before it grows.
    dialog.setScale(0.01);
    dialog.setVisible(true);
    animate(dialog, {Value(Table::of({{n::scale, 1}, {n::duration, 300}, {n::ease, n::easeInOvershoot}, {n::visible, true}}))});
}

void burst(host::GameNode& node, const char* library, const char* emitter, double delayMs,
           std::initializer_list<std::pair<const char*, Value>> extra) {
    // The extra keys are written last and can replace the library or the emitter.
    core::TablePtr step = Table::of({{n::particle, library}, {n::emitter, emitter}});
    for (const auto& [key, v] : extra) step->set(core::Str(key), v);
    // The wait is a step of its own ahead of the burst. A delay of zero or less adds no such step.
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

// The delay step is there even for 0, so the action still runs through the animation rather than
// inside this call.
void after(host::GameNode& node, double delayMs, std::function<void()> action) {
    const Value call(core::makeFunction(n::call, [action = std::move(action)](const core::Values&) -> core::Values {
        action();
        return {};
    }));
    animate(node, {Value(Table::of({{n::delay, delayMs}})), Value(Table::of({{n::call, call}}))});
}

// The event is dropped without a message when the script has no such function.
void track(core::Runtime& rt, const std::string& name, const std::string& params) {
    const Value fn = rt.path("Brim.trackEvent");
    if (fn.isFunction()) rt.call(fn, {Value(name), Value(params)});
}

// Whether this returns is up to the runtime's assertion, so code after a call must cope with going
// on.
void fail(core::Runtime& rt, const std::string& message) { rt.assertion(false, message); }

host::GameNode& addBlueprint(host::GameNode& parent, const char* id) {
    const core::TablePtr blueprints = parent.runtime().global(n::blueprints).asTable();
    const core::TablePtr setup = blueprints ? blueprints->get(core::Str(id)).asTable() : nullptr;
    // A missing `blueprints` table and an unknown id both end here, so the reference returned is
    // always to a real node.
    if (!setup) throw core::Error(std::string("blueprints.") + id + " is missing");
    return parent.newChild(setup);
}

host::Dialog* notice(core::Runtime& rt, const char* textKey, bool waiting, std::function<void()> onButton) {
    auto* s = rt.global(n::scene).as<host::Scene>();
    if (!s) return nullptr;
    host::Dialog& d = s->createYesNoDialog(Value(textKey));
    const core::Str setup(waiting ? "setupWaitingForServerDialog" : "setupOkDialog");
    // The set-up runs before the handler is stored, so a handler it put in the same place is
    // replaced by the one below.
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
    // A dialog that has a `buttonYes` node gets the handler on that node; otherwise it goes in the
    // dialog's own `yes` entry.
    if (auto* button = dynamic_cast<host::GameNode*>(d.get(core::Str("buttonYes")).asObject())) {
        button->rawset(n::onClick, handler);
    } else {
        d.rawset(core::Str("yes"), handler);
    }
    return &d;
}

// Also false without a player. The amount is passed on unchecked, and only a successful grant is
// logged: "coin" with 50 records "coin 50".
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
