#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A text. Its size is measured, not drawn: every character advances half the text size and
// every line is 1.2 text sizes high (or `lineHeight`), so layouts built on measured sizes come
// out the same everywhere. With `wrapStyle` "word" (or `wordWrap`) and a `maxWidth`, lines
// break between words; a word longer than the width stands alone on its line.
class Label : public GameNode {
public:
    using GameNode::GameNode;

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);
    // The text of the id in `texts`, or the id itself when `texts` lacks it.
    void setTextId(const core::Str& id);
    const core::Str& textId() const { return textId_; }
    double textSize() const { return textSize_; }
    void setTextSize(double size);
    // Each of these lays the text out again.
    void setLineHeight(double h);
    double maxWidth() const { return maxWidth_; }
    void setMaxWidth(double w);
    const core::Str& wrapStyle() const { return wrapStyle_; }
    void setWrapStyle(const core::Str& style);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // Layer 0 takes the first colour, any other the second.
    void setLayerColor(std::int64_t layer, const core::Value& color);
    const std::vector<std::string>& lines() const { return lines_; }
    double advance() const { return textSize_ / 2; }
    double lineHeight() const { return lineHeight_ > 0 ? lineHeight_ : textSize_ * 6 / 5; }
    double measure(std::string_view line) const;

    static void bind(core::ClassBuilder<Label>& b);

private:
    void layout();

    std::string text_;
    core::Str textId_;
    double textSize_ = 40;
    double lineHeight_ = 0;
    double maxWidth_ = 0;
    core::Str wrapStyle_;
    bool wordWrap_ = false;
    core::Str font_;
    core::Str align_;
    core::Value color0_;
    core::Value color1_;
    std::vector<std::string> lines_;
};

// Characters in a UTF-8 text.
std::size_t characterCount(std::string_view text);
// The first n characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t n);

}  // namespace atelier::host
