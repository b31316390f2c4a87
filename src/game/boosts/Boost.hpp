#pragma once

#include <cstdint>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::game {

// A booster: one object per type for the whole run. It is ready, active for `duration`, then
// cooling down for `currentCooldown` before it is ready again, or used up while the player holds
// none; the stock lives in the player's profile by `boostType`. The base has no effect of its
// own: a type overrides the effect hooks, and data may replace any hook on one booster.
class Boost : public core::Object {
public:
    static constexpr int stateReady = 0;
    static constexpr int stateActive = 1;
    static constexpr int stateCooldown = 2;
    static constexpr int stateUsedUp = 3;

    Boost(core::Runtime& rt, core::ClassInfo* cls);

    core::Str boostType{"Boost"};
    double boostValue = 1;
    double duration = 10000;
    double cooldown = 5000;
    std::int64_t maxAmount = 99;
    double price = 5;
    core::Str iconPath{"images/gui/level_boosters/boost_moodup"};
    double externalBoostsCooldownModifier = 0.5;
    int currentState = stateReady;
    double progress = 0;
    double currentCooldown = 0;
    core::Value button;  // the button of the running level; nil in any other

    // Sets the state for a new level from the stock; a level starts with no time run.
    void onInit();
    // Each value that is given replaces the booster's own; an amount tops the stock up to it.
    void setValues(const core::Value& value, const core::Value& activeMs, const core::Value& cooldownMs, const core::Value& stock,
                   const core::Value& icon);
    void activate();
    // Ends the active time, or makes a running cooldown last (1 + m) times what was left.
    void deactivate(double m);
    // Another booster of the level was fired: a ready one starts a cooldown with half of it
    // run, a cooling one waits half as long again as it had left.
    void takeSharedCooldown();
    void tick(double dt);
    double getProgressFraction() const;

    // The type's hooks.
    virtual void activationEffect();
    virtual void deactivationEffect();
    virtual void onTick() {}
    virtual bool isReady();
    virtual void onStateChanged() {}

    std::int64_t getAmount() const;
    void setAmount(std::int64_t n);
    void addAmount(std::int64_t n) { setAmount(getAmount() + n); }
    void removeAmount(std::int64_t n) { setAmount(getAmount() - n); }
    std::string getNameTextID() const { return "BOOST_NAME_" + boostType.str(); }
    std::string getDescriptionTextID() const { return "BOOST_DESC_" + boostType.str(); }

    bool isActive() const { return currentState == stateActive; }
    bool infinite() const;

    static void bind(core::ClassBuilder<Boost>& b);

private:
    bool outOfStock() const { return getAmount() <= 0 && !infinite(); }
    void endOrLengthen(double m);
    // Writes the state to the log when it changed, or when a cooldown was lengthened.
    void note(int before, const char* why = nullptr);
};

namespace ops {
inline const core::Op<&Boost::activationEffect> activationEffect{"activationEffect"};
inline const core::Op<&Boost::deactivationEffect> deactivationEffect{"deactivationEffect"};
inline const core::Op<&Boost::onTick> boostOnTick{"onTick"};
inline const core::Op<&Boost::isReady> isReady{"isReady"};
inline const core::Op<&Boost::onStateChanged> onStateChanged{"onStateChanged"};
}  // namespace ops

}  // namespace atelier::game
