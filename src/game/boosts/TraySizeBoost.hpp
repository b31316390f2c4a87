#pragma once

#include <optional>

#include "game/boosts/Boost.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {
class Tray;
}

namespace atelier::game {

// The heroine's tray has `boostValue` more places while it is active. The extra place outlives
// the active time: the tray gives it back at the first tick it has room, never below its size
// without the booster; until then the booster cannot be fired again. The tray, its size without
// the booster and the extra place's sprite belong to the level they were taken in.
class TraySizeBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override {}
    void onTick() override;
    bool isReady() override;

    void updateDefaultTrayMaxSize();
    void validateTray();
    void updateExtraTrayImgPosition(bool vertical);
    void playActivationParticleEffect(host::Tray& tray);

    host::Tray* tray();
    std::optional<int> defaultTrayMaxSize;
    host::GameNode* extraTrayImg() const;

private:
    core::ObjectRef tray_;
    core::ObjectRef extraTrayImg_;
};

}  // namespace atelier::game
