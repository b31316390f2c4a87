#pragma once

#include <string>
#include <vector>

#include "core/Object.hpp"
#include "core/Runtime.hpp"

namespace atelier::game {

// The state of the diamond-pack purchase, one for the run rather than per dialog, so that a
// request outlives the dialog that made it: the packs offered, the pack whose request runs (0:
// none; packs count from 1), the waiting notice and the last status the store reported.
class DiamondPurchase {
public:
    explicit DiamondPurchase(core::Runtime& rt) : rt_(rt) {}

    struct Pack {
        std::string id;
        double price = 0;
        std::string currencyCode;
        std::string image;
        std::int64_t diamondReward = 0;
    };

    // The store's products that the pack data knows, each with its entry's image and reward.
    const std::vector<Pack>& collect();
    const std::vector<Pack>& packs() const { return packs_; }
    const Pack* pack(int k) const;

    int pending = -1;
    core::ObjectRef notice;
    int lastStatus = 0;

private:
    core::Runtime& rt_;
    std::vector<Pack> packs_;
};

}  // namespace atelier::game
