#pragma once

#include <string>

#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// A bar that fills by clipping its front image: left to right, or bottom to top when
// `horizontal` is false. `startClip` and `endClip` are the parts of the front image outside
// the moving edge (horizontal: always shown at the left, shown only when full at the right;
// vertical: shown only when full at the top, always shown at the bottom).
class ProgressBar : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    // Stores the fraction (0 for anything at or below 0, or not a number), labels it and clips.
    void setProgress(double fraction);
    void update();
    // Shows the bar full, "100%".
    void finish();
    double progress() const { return progress_; }
    // "100%" at 1 or more, "0%" at 0 or less, else the rounded percentage capped at `maxPercentage`.
    std::string percentText(double fraction) const;

    host::GameNode* back() const { return back_.as<host::GameNode>(); }
    host::GameNode* front() const { return front_.as<host::GameNode>(); }
    host::GameNode* label() const { return label_.as<host::GameNode>(); }

    static void bind(core::ClassBuilder<ProgressBar>& b);

private:
    // The three child setups are kept while the setup is copied and built by `init`, in order:
    // a child reads as its setup until it is built.
    template <core::ObjectRef ProgressBar::*Built, core::Value ProgressBar::*Setup>
    static core::Value child(const ProgressBar& p) {
        return p.*Built ? core::Value(p.*Built) : p.*Setup;
    }
    template <core::Value ProgressBar::*Setup>
    static void setChild(ProgressBar& p, const core::Value& v) {
        p.*Setup = v;
    }

    double progress_ = 0;
    double maxPercentage_ = 99;
    double startClip_ = 0;
    double endClip_ = 0;
    bool horizontal_ = true;
    core::Value backSetup_, frontSetup_, labelSetup_;
    core::ObjectRef back_, front_, label_;
};

}  // namespace atelier::game
