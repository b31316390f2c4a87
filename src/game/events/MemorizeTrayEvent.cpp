/*
 * Swaps the default tray's onProductAdded member for a function that covers each arriving product
 * with a question mark, and undoes it all at the end. onEventInitialize saves the member and
 * installs the function, which hands each product to hideProduct; onEventEnded then works back
 * through the hidden_ list that hideProduct filled.
 */
#include "game/events/MemorizeTrayEvent.hpp"

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

void MemorizeTrayEvent::init(const core::TablePtr& desc) { defaultUndecidedSteps(desc, host::UndecidedSteps::Won); }

void MemorizeTrayEvent::onEventInitialize() {
    const host::Level* level = host::Level::current(runtime());
    host::Tray* found = level ? level->getDefaultTray() : nullptr;
    runtime().assertion(found != nullptr, "level dont have tray");
    if (!found) return;
    tray = Value(found);
    // Saved before the set below; afterwards only the event's own function would be left to save.
    trayHook_ = core::saveMember(*found, n::onProductAdded);
    core::ObjectRef self = ref();
    found->set(n::onProductAdded, core::makeFunction(n::onProductAdded, [self](const Values& args) -> Values {
                   auto* me = self.as<MemorizeTrayEvent>();
                   auto* product = core::arg(args, 1).as<host::GameNode>();
                   if (me && product && !me->ended()) me->hideProduct(*product);
                   return {};
               }));
}

void MemorizeTrayEvent::hideProduct(host::GameNode& product) {
    auto* sprite = dynamic_cast<host::Sprite*>(&product);
    // The picture is read now, because the animation's call replaces it and the old one could not
    // be read back later.
    hidden_.push_back(Hidden{product.ref(), sprite ? sprite->image() : core::Str()});
    host::levelLog(runtime(), "event", "hidesProduct", product.name().str());
    core::ObjectRef ref = product.ref();
    // This step stands between the fade to alpha 0 and the fade back to 1, so the picture changes
    // while the product cannot be seen.
    const Value toQuestionMark(core::makeFunction(n::call, [ref](const Values&) -> Values {
        if (auto* s = ref.as<host::Sprite>()) s->setImage(n::questionMarkImage);
        return {};
    }));
    animate(product, {Table::of({{n::particle, n::particlesEffectsUI}, {n::emitter, n::removeItem}, {n::loop, false}}),
                      Table::of({{n::alpha, 0}, {n::duration, 100}}), Table::of({{n::call, toQuestionMark}}),
                      Table::of({{n::alpha, 1}, {n::duration, 300}})});
}

void MemorizeTrayEvent::onEventEnded() {
    if (auto* t = tray.as<host::Tray>()) core::restoreMember(*t, n::onProductAdded, trayHook_);
    for (const Hidden& h : hidden_) {
        auto* s = h.product.as<host::Sprite>();
        if (!s) continue;
        // Cancelled first, since a swap still waiting in the animation would put the question mark
        // over the restored picture. The fade may have stopped part way, hence the alpha of 1.
        s->cancelAnimations();
        s->setAlpha(1);
        if (!h.image.empty()) s->setImage(h.image);
    }
    if (!hidden_.empty()) host::levelLog(runtime(), "event", "undone", "the tray's products show again");
    hidden_.clear();
}

void MemorizeTrayEvent::bind(core::ClassBuilder<MemorizeTrayEvent>& b) {
    using T = MemorizeTrayEvent;
    b.field<&T::tray>("tray");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
