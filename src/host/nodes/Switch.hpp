#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::host {

// A button that stays checked or unchecked. Switches sharing a `group` under one stage act as
// a choice: checking one unchecks the others. `valueChanged(switch, checked)` hears each change.
class Switch : public Button {
public:
    using Button::Button;

    bool checked() const { return checked_; }
    void setChecked(bool on);
    void clicked() override;

    static void bind(core::ClassBuilder<Switch>& b);

private:
    bool checked_ = false;
    core::Value group_;
};

}  // namespace atelier::host
