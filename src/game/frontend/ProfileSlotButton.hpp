#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

// A profile slot laid out among up to five, in one row or three over two: its avatar and name
// (or the empty-slot picture), its level on a blimp, and whether it is selected.
class ProfileSlotButton : public host::Button {
public:
    using Button::Button;

    void init(const core::TablePtr& setup) override;
    // Keys `index` (from 0), `twoRows`, `level`, `selected`, `avatarIndex`.
    void setup(const core::Value& desc);

    static void registerBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<ProfileSlotButton>& b);

private:
    core::Value background_, avatar_, level_, levelLabel_;
};

}  // namespace atelier::game
