#pragma once

#include "host/nodes/Label.hpp"

namespace atelier::host {

// A label that types its text out, one character every `typeSpeed` ms; the measured size is
// the whole text's, so a balloon does not grow while it types.
class TypeLabel : public Label {
public:
    using Label::Label;

    void setText(std::string text) override;
    void tick(double dt) override;
    bool isTyping() const;
    void finishTyping();
    std::string_view shownText() const;

    static void bind(core::ClassBuilder<TypeLabel>& b);

private:
    double typeSpeed_ = 30;
    double shown_ = 0;
};

}  // namespace atelier::host
