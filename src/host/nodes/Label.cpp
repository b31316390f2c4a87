/*
 * Measures text and breaks it into lines by counting characters, with no font involved. The
 * setters for text, size, line height and wrapping store their value and run `layout`, which
 * rebuilds `lines_` and sets the node's size from them. Font, alignment and colours play no part
 * in measuring and are stored without a new layout.
 */
#include "host/nodes/Label.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 continue a character. "é" is
// the bytes C3 A9 and counts once; a combining mark counts as a character of its own.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string_view firstCharacters(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts where character n starts, so no character is split. For "héy" and n = 2, `y` at
        // byte 3 is the first start met with `seen` at 2, and the first 3 bytes come back. The
        // result views the caller's storage and must not outlive it.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n) return text.substr(0, i);
    }
    return text;
}

double Label::measure(std::string_view line) const { return static_cast<double>(characterCount(line)) * advance(); }

void Label::setText(std::string text) {
    text_ = std::move(text);
    layout();
}

void Label::setTextId(const core::Str& id) {
    textId_ = id;
    const core::Value texts = runtime().global(nn::texts);
    // An entry that is not a string counts as lacking too, so the id itself is shown.
    const core::Value found = texts.isTable() ? texts.asTable()->get(id) : core::Value();
    setText(found.isString() ? found.asString() : id.str());
}

void Label::setTextSize(double size) {
    textSize_ = size;
    layout();
}

void Label::layout() {
    lines_.clear();
    // A `maxWidth` of 0 means no limit, whatever the wrap settings say.
    const bool wrap = maxWidth_ > 0 && (wordWrap_ || wrapStyle_.view() == "word");
    std::string_view rest = text_;
    // Tests the whole text, not `rest`, so a trailing newline still gives its empty last line:
    // "a\n" makes "a" and "". The loop ends at the break below; an empty text has no lines and
    // zero size.
    while (!text_.empty()) {
        const auto nl = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, nl);
        if (!wrap) {
            lines_.emplace_back(paragraph);
        } else {
            std::string line;
            std::string_view words = paragraph;
            while (!words.empty()) {
                const auto sp = words.find(' ');
                const std::string_view word = words.substr(0, sp);
                words = sp == std::string_view::npos ? std::string_view() : words.substr(sp + 1);
                const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
                // At text size 40 a character advances 20, so a width of 200 holds 10. In "hello
                // big world", "hello big" measures 180 and stays; adding "world" makes 300, so a
                // new line starts. An exact fit stays on the line, and the check for an empty line
                // keeps an overlong first word from leaving a blank line before it.
                if (!line.empty() && measure(joined) > maxWidth_) {
                    lines_.push_back(line);
                    line = std::string(word);
                } else {
                    line = joined;
                }
            }
            lines_.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
    double widest = 0;
    for (const auto& l : lines_) widest = std::max(widest, measure(l));
    // The two lines "hello big" and "world" at size 40 give 180 by 96.
    setSize(widest, static_cast<double>(lines_.size()) * lineHeight());
}

void Label::setLineHeight(double h) {
    lineHeight_ = h;
    layout();
}

void Label::setMaxWidth(double w) {
    maxWidth_ = w;
    layout();
}

void Label::setWrapStyle(const core::Str& style) {
    wrapStyle_ = style;
    layout();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    layout();
}

void Label::setLayerColor(std::int64_t layer, const core::Value& color) { (layer == 0 ? color0_ : color1_) = color; }

namespace {

// A text size data leaves unreadable is the default one.
void setTextSizeOrDefault(Label& l, const core::Value& v) { l.setTextSize(v.asNumber(40)); }

double lineCountOf(const Label& l) { return static_cast<double>(l.lines().size()); }
// Builds a new table on each read, so changes a script makes to it do not reach the label.
core::Value linesOf(const Label& l) {
    auto t = core::Table::make();
    for (const auto& line : l.lines()) t->append(line);
    return t;
}

}  // namespace

void Label::bind(core::ClassBuilder<Label>& b) {
    b.property<&Label::text, &Label::setText>("text");
    b.property<&Label::textId, &Label::setTextId>("textId");
    b.property<&Label::textSize, &setTextSizeOrDefault>("textSize");
    b.property<&Label::lineHeight, &Label::setLineHeight>("lineHeight");
    b.property<&Label::maxWidth, &Label::setMaxWidth>("maxWidth");
    b.property<&Label::wrapStyle, &Label::setWrapStyle>("wrapStyle");
    b.property<&Label::wordWrap, &Label::setWordWrap>("wordWrap");
    b.field<&Label::font_>("font");
    b.field<&Label::align_>("align");
    b.field<&Label::color0_>("color0");
    b.field<&Label::color1_>("color1");
    b.getter<&lineCountOf>("lineCount");
    b.getter<&linesOf>("lines");
    b.method<&Label::setText>("setText");
    b.method<&Label::setLayerColor>("setLayerColor");
}

}  // namespace atelier::host
