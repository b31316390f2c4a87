/*
 * Shows the hero's level and experience on a button and animates the fill after a gain.
 * `canStartXpAnimation` sets the target, then repeated `updateXp` calls move the fill until it
 * reaches the target or the level's threshold, where `tryLevelUp` asks the player's experience
 * manager for the next level. The manager decides on the level; the fields here are copies for
 * display, refreshed after each level gained.
 */
#include "game/map/HeroButton.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/map/mapNames.hpp"
#include "game/objects/ProgressBar.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = mapNames;
using core::Table;
using core::Value;

namespace {

double number(const core::Object* o, const core::Str& key) { return o ? o->get(key).asNumber(0) : 0; }

// Scale 1.2, 0.9, 1.2, 0.9, 1.2, then 1, half a second each.
core::Values pulseSteps() {
    core::Values steps;
    for (double s : {1.2, 0.9, 1.2, 0.9, 1.2, 1.0}) steps.push_back(Value(Table::of({{n::scale, s}, {n::duration, 500}})));
    return steps;
}

}  // namespace

core::Object* HeroButton::experience() const {
    // The manager is looked up on each call rather than stored, and callers must handle null.
    core::Object* player = runtime().global(n::player).asObject();
    return player ? player->get(n::experienceManager).asObject() : nullptr;
}

double HeroButton::experienceAt(int position) const {
    const core::TablePtr table = runtime().global(n::experiencePerLevel).asTable();
    if (!table || table->length() == 0) return 0;
    const auto last = static_cast<int>(table->length());
    // Positions outside the table use its nearest end. The empty table has already returned, since
    // `clamp` needs its lower bound not to exceed its upper one.
    return table->get(std::clamp(position, 1, last)).asNumber(0);
}

ProgressBar* HeroButton::bar() const { return dynamic_cast<ProgressBar*>(getChild(n::progressBar)); }

void HeroButton::init(const core::TablePtr& setup) {
    Button::init(setup);
    const core::TablePtr table = runtime().global(n::experiencePerLevel).asTable();
    // Without a table this is 0, so any level of 0 or more counts as the maximum and the threshold
    // is 0.
    maxLevel = table ? static_cast<int>(table->length()) : 0;
    const core::Object* xp = experience();
    level = xp ? static_cast<int>(xp->get(n::level).asInt(1)) : 1;
    targetXp = number(xp, n::xp);
    // The fill starts from the experience before the last gain, leaving the difference to be
    // animated.
    currentXp = number(xp, n::prevXp);
    // At level 3 of 10 this reads entry 4; at level 10 it stays on entry 10.
    xpToNextLevel = experienceAt(std::min(maxLevel, level + 1));
    setText(getChild(n::level_label), std::to_string(level));
    if (level >= maxLevel) {
        updateOnMaxLevel();
    } else {
        updateProgress();
    }
    updateSkillArrow();
}

bool HeroButton::canStartXpAnimation() {
    if (level >= maxLevel) return false;
    const core::Object* xp = experience();
    // Without a manager both numbers are 0, so no animation starts.
    if (number(xp, n::xp) - number(xp, n::prevXp) <= 0) return false;
    targetXp = number(xp, n::xp);
    return true;
}

bool HeroButton::updateXp(double dt) {
    // The fill grows by 800 per 1000 units of `dt`, so a step of 16 adds 12.8.
    currentXp += 800 * dt / 1000;
    // A long frame may carry the fill past the experience held; it stops there, not at the
    // threshold beyond it.
    const bool targetInLevel = targetXp < xpToNextLevel;
    // With threshold 100 and target 90, a jump from 85 to 105 skips this branch and is set back to
    // 90 below. With target 150 the same jump enters it and tries for the next level.
    if (currentXp >= xpToNextLevel && !(targetInLevel && currentXp >= targetXp)) {
        currentXp = 0;
        // True means the animation is over. A level gained below the maximum gives false, so the
        // filling goes on in the new level.
        return !tryLevelUp();
    }
    if (currentXp >= targetXp) {
        currentXp = targetXp;
        updateProgress();
        return !tryLevelUp();
    }
    updateProgress();
    return false;
}

bool HeroButton::tryLevelUp() {
    core::Object* xp = experience();
    // The manager is asked first, because the level and experience read below are its values after
    // the advance.
    if (!xp || !core::askIfBound(xp, n::tryAchieveNextLevel).truthy()) return false;
    level = static_cast<int>(xp->get(n::level).asInt(level));
    xpToNextLevel = experienceAt(std::min(maxLevel, level + 1));
    currentXp = number(xp, n::prevXp);
    targetXp = number(xp, n::xp);
    if (host::GameNode* label = getChild(n::level_label)) {
        const core::ObjectRef labelRef = label->ref();
        const int shown = std::min(level, maxLevel);
        animate(*label, {Value(Table::of({{n::scale, 0}, {n::duration, 300}})),
                         Value(Table::of({{n::call, core::makeFunction(n::call, [labelRef, shown](const core::Values&) -> core::Values {
                                               setText(labelRef.as<host::GameNode>(), std::to_string(shown));
                                               return {};
                                           })}})),
                         Value(Table::of({{n::scale, 1.2}, {n::duration, 200}})), Value(Table::of({{n::scale, 1}, {n::duration, 100}}))});
    }
    updateSkillArrow();
    if (level >= maxLevel) {
        updateOnMaxLevel();
        // False here means there is nothing left to fill, even though a level was gained.
        return false;
    }
    updateProgress();
    return true;
}

void HeroButton::updateProgress() {
    // A threshold of 0 shows a full bar and avoids the division; otherwise 30 of 120 gives 0.25.
    const double shown = level >= maxLevel ? 1 : (xpToNextLevel > 0 ? std::min(currentXp / xpToNextLevel, 1.0) : 1);
    if (ProgressBar* b = bar()) b->setProgress(shown);
    setText(getChild(n::exp_label), host::toNumberString(currentXp) + " / " + host::toNumberString(xpToNextLevel));
}

void HeroButton::updateSkillArrow() {
    host::GameNode* arrow = getChild(n::skillArrow);
    if (!arrow) return;
    core::Object* player = runtime().global(n::player).asObject();
    // Without a player the check stops before reading any field, and the arrow is hidden.
    const bool canBuy = player && core::askIfBound(player->get(n::heroAbilityManager), n::canBuyAnyUpgrade, {player->get(n::skillPoints)}).truthy();
    arrow->setVisible(canBuy);
    if (canBuy) animate(*arrow, pulseSteps());
}

void HeroButton::updateOnMaxLevel() {
    if (ProgressBar* b = bar()) b->setProgress(1);
    // The threshold stands on both sides, as in "500 / 500", whatever experience is held.
    setText(getChild(n::exp_label), host::toNumberString(xpToNextLevel) + " / " + host::toNumberString(xpToNextLevel));
}

void HeroButton::bind(core::ClassBuilder<HeroButton>& b) {
    using T = HeroButton;
    // The strings are the names data uses, so renaming a C++ member must leave them as they are.
    b.field<&T::maxLevel>("maxLevel");
    b.field<&T::level>("level");
    b.field<&T::xpToNextLevel>("xpToNextLevel");
    b.field<&T::currentXp>("currentXp");
    b.field<&T::targetXp>("targetXp");
    b.field<&T::animated>("animated");
    b.method<&T::canStartXpAnimation>("canStartXpAnimation");
    b.method<&T::updateXp>("updateXp");
    b.method<&T::tryLevelUp>("tryLevelUp");
    b.method<&T::updateProgress>("updateProgress");
    b.method<&T::updateSkillArrow>("updateSkillArrow");
    b.method<&T::updateOnMaxLevel>("updateOnMaxLevel");
}

}  // namespace atelier::game
