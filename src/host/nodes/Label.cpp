#include "host/nodes/Label.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string_view firstCharacters(std::string_view text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    const core::Value found = texts.isTable() ? texts.asTable()->get(id) : core::Value();
    setText(found.isString() ? found.asString() : id.str());
}

void Label::setTextSize(double size) {
    textSize_ = size;
    layout();
}

void Label::layout() {
    lines_.clear();
    const bool wrap = maxWidth_ > 0 && (wordWrap_ || wrapStyle_.view() == "word");
    std::string_view rest = text_;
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
    setSize(widest, static_cast<double>(lines_.size()) * lineHeight());
}

void Label::bind(core::ClassBuilder<Label>& b) {
    using core::Value;
    b.property(nn::text, [](const Label& l) { return Value(l.text_); },
               [](Label& l, const Value& v) { l.setText(core::fromValue<std::string>(v)); });
    b.property(nn::textId, [](const Label& l) { return Value(l.textId_); },
               [](Label& l, const Value& v) { l.setTextId(core::fromValue<core::Str>(v)); });
    b.property(nn::textSize, [](const Label& l) { return l.textSize_; },
               [](Label& l, const Value& v) { l.setTextSize(v.asNumber(40)); });
    b.property(nn::lineHeight, [](const Label& l) { return l.lineHeight(); },
               [](Label& l, const Value& v) {
                   l.lineHeight_ = v.asNumber(0);
                   l.layout();
               });
    b.property(nn::maxWidth, [](const Label& l) { return l.maxWidth_; },
               [](Label& l, const Value& v) {
                   l.maxWidth_ = v.asNumber(0);
                   l.layout();
               });
    b.property(nn::wrapStyle, [](const Label& l) { return Value(l.wrapStyle_); },
               [](Label& l, const Value& v) {
                   l.wrapStyle_ = core::fromValue<core::Str>(v);
                   l.layout();
               });
    b.property(nn::wordWrap, [](const Label& l) { return l.wordWrap_; },
               [](Label& l, const Value& v) {
                   l.wordWrap_ = v.truthy();
                   l.layout();
               });
    b.field(nn::font, &Label::font_);
    b.field(nn::align, &Label::align_);
    b.field(nn::color0, &Label::color0_);
    b.field(nn::color1, &Label::color1_);
    b.getter(nn::lineCount, [](const Label& l) { return static_cast<double>(l.lines_.size()); });
    b.getter(nn::lines, [](const Label& l) {
        auto t = core::Table::make();
        for (const auto& line : l.lines_) t->append(Value(line));
        return Value(t);
    });
    b.rawMethod(nn::setText, [](Label& l, const core::Values& a) -> core::Values {
        l.setText(core::fromValue<std::string>(core::arg(a, 0)));
        return {};
    });
    b.rawMethod(nn::setLayerColor, [](Label& l, const core::Values& a) -> core::Values {
        (core::arg(a, 0).asInt(0) == 0 ? l.color0_ : l.color1_) = core::arg(a, 1);
        return {};
    });
}

}  // namespace atelier::host
