/*
 * Enlarges the current level's default tray and takes the extra room back once it is free.
 * Activation stores the tray and its former size, raises `maxSize` and shows a sprite at the new
 * last place. From then on the work is done by `onTick`: it refreshes the remembered size first,
 * because hiding the sprite, shrinking the tray and `isReady` all compare `maxSize` with it.
 */
#include "game/boosts/TraySizeBoost.hpp"

#include <algorithm>

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/level/Level.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;

namespace {

constexpr int kLargestTray = 6;

}  // namespace

// The tray taken at the last activation, while it is still the running level's default tray;
// a tray of an earlier level is dropped with what the booster knew of it.
host::Tray* TraySizeBoost::tray() {
    auto* taken = tray_.as<host::Tray>();
    host::Level* level = boostHelpers::level(runtime());
    if (taken && level && level->getDefaultTray() == taken) return taken;
    tray_ = {};
    extraTrayImg_ = {};
    defaultTrayMaxSize.reset();
    return nullptr;
}

host::GameNode* TraySizeBoost::extraTrayImg() const { return extraTrayImg_.as<host::GameNode>(); }

void TraySizeBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    host::Tray* t = level ? level->getDefaultTray() : nullptr;
    if (!t) return;
    tray_ = t->ref();
    defaultTrayMaxSize = t->maxSize;
    t->maxSize += static_cast<int>(boostValue);
    t->hasExtraBoosterPlace = true;
    host::GameNode* img = extraTrayImg();
    if (img) {
        img->setVisible(true);
    } else {
        img = &t->newChild(Table::of({{n::class_, n::Sprite}, {n::name, n::extra_tray}, {n::image, n::extraTrayImage}, {n::anchor, n::center}}));
        extraTrayImg_ = img->ref();
    }
    // The position comes from `tray_` and the raised `maxSize`, so both must be set before this
    // call. A tray taller than it is wide counts as vertical.
    updateExtraTrayImgPosition(t->height() > t->width());
    img->sendToBack();
    playActivationParticleEffect(*t);
}

void TraySizeBoost::playActivationParticleEffect(host::Tray& t) {
    boostHelpers::burst(t, {n::particlesEffects, n::map_star_unlock, 100, std::nullopt, std::nullopt});
}

void TraySizeBoost::updateDefaultTrayMaxSize() {
    host::Tray* t = tray();
    if (!t || !defaultTrayMaxSize) return;
    // A change of the tray's size by anything else while the place is there carries into the default.
    if (isActive() || t->maxSize > *defaultTrayMaxSize) {
        defaultTrayMaxSize = t->maxSize - static_cast<int>(boostValue);
    } else {
        defaultTrayMaxSize = t->maxSize;
    }
}

void TraySizeBoost::onTick() {
    updateDefaultTrayMaxSize();
    host::Tray* t = tray();
    if (!t || !defaultTrayMaxSize) return;
    host::GameNode* img = extraTrayImg();
    if (t->maxSize == *defaultTrayMaxSize && img) img->setVisible(false);
    if (!isActive() && *defaultTrayMaxSize < t->maxSize) validateTray();
    if (img && img->visible()) updateExtraTrayImgPosition(t->height() > t->width());
}

// Takes back unused places, but not below the default. With default 4, `maxSize` 5 and four
// products, one place is free and the size becomes 4. With no products, 5 - 5 = 0 is clamped up to
// 4. A full tray is left alone, and a later tick tries again.
void TraySizeBoost::validateTray() {
    host::Tray* t = tray();
    if (!t || !defaultTrayMaxSize) return;
    const int free = t->maxSize - static_cast<int>(t->products().size());
    if (free <= 0) return;
    // The `min` keeps the lower bound from exceeding the upper one, which `std::clamp` requires.
    t->maxSize = std::clamp(t->maxSize - free, std::min(*defaultTrayMaxSize, kLargestTray), kLargestTray);
    t->doBlink(true);
    if (host::GameNode* img = extraTrayImg()) img->setVisible(false);
    t->hasExtraBoosterPlace = false;
}

void TraySizeBoost::updateExtraTrayImgPosition(bool vertical) {
    host::Tray* t = tray();
    host::GameNode* img = extraTrayImg();
    if (!t || !img) return;
    const host::Point o = t->getItemOffset();
    const host::Point s = t->getItemSpacing();
    // Places count from zero: with `maxSize` 5 the sprite sits four spacings from the first item.
    const double last = t->maxSize - 1;
    host::Point at{o.x + last * s.x, o.y + last * s.y};
    if (vertical) {
        img->setRotation(270);
        at.y -= 7;
    } else {
        img->setRotation(0);
        at.x += 7;
    }
    img->setPosition(at);
}

bool TraySizeBoost::isReady() {
    if (!Boost::isReady()) return false;
    // Called before `defaultTrayMaxSize` is read, since `tray()` empties it when the level has
    // changed.
    host::Tray* t = tray();
    return !defaultTrayMaxSize || !t || *defaultTrayMaxSize == t->maxSize;
}

}  // namespace atelier::game
