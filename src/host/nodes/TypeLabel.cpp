/*
 * Reveals a label's text by a running character count. setText() puts the count back to 0, tick()
 * raises it until it reaches the text's length, and shownText() cuts the text to its whole part.
 */
#include "host/nodes/TypeLabel.hpp"

namespace atelier::host {

void TypeLabel::setText(std::string text) {
    Label::setText(std::move(text));
    shown_ = 0;
}

void TypeLabel::tick(double dt) {
    if (!isTyping()) return;
    // At speed 30 a tick of 16 adds about 0.53, so the fraction has to survive between ticks. A
    // speed of 0 or less shows everything at once.
    shown_ = typeSpeed_ > 0 ? shown_ + dt / typeSpeed_ : static_cast<double>(characterCount(text()));
}

bool TypeLabel::isTyping() const { return shown_ < static_cast<double>(characterCount(text())); }

void TypeLabel::finishTyping() { shown_ = static_cast<double>(characterCount(text())); }

std::string_view TypeLabel::shownText() const { return firstCharacters(text(), static_cast<std::size_t>(shown_)); }

namespace {

core::Value shownTextOf(const TypeLabel& l) { return l.shownText(); }

}  // namespace

void TypeLabel::bind(core::ClassBuilder<TypeLabel>& b) {
    b.field<&TypeLabel::typeSpeed_>("typeSpeed");
    b.method<&TypeLabel::isTyping>("isTyping");
    b.method<&TypeLabel::finishTyping>("finishTyping");
    b.getter<&shownTextOf>("shownText");
}

}  // namespace atelier::host
