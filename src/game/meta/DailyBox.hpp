#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Bind.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// One challenge of the daily-challenge screen: its task and progress, its rolled rewards (each
// a kind and an amount, never two of one kind) and its refresh and collect buttons. The box
// holds what the screen shows; the challenge itself lives in the profile under `Name`.
class DailyBox : public host::Sprite {
public:
    using Sprite::Sprite;

    struct Reward {
        std::string kind;
        std::int64_t amount = 0;
        core::ObjectRef node;
    };

    int ID = 0;
    core::Str Name;  // the difficulty
    std::vector<Reward> rewards;

    host::GameNode* labelNode() const { return getChild(core::Str("Label")); }
    host::GameNode* counterNode() const { return getChild(core::Str("Counter")); }
    host::GameNode* refreshButton() const { return getChild(core::Str("Refresh")); }
    host::GameNode* collectButton() const { return getChild(core::Str("Button")); }
    // The entries as data sees them (`Table`): {Name = kind, Value = amount}, in order.
    core::Value table() const;
    core::Value rewardNodes() const;

    static void bind(core::ClassBuilder<DailyBox>& b);
};

}  // namespace atelier::game
