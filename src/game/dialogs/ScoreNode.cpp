/*
 * Builds the star and diamond pictures for level goals and drives the fillable kind while a
 * level's progress changes. The blueprints describe the parts by name; `setupNode` finds those
 * parts and picks the reached or the open look, so it has to run before the other calls do
 * anything visible. `updateProgress` then raises the clipped fill and its percentage, and
 * `finished` switches an open node to the full picture. `unlocked` and `progress` are the shared
 * state: together they decide whether a new progress value is taken or ignored.
 */
#include "game/dialogs/ScoreNode.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// A null `name` leaves the field out, which suits the fixed pictures whose parts are not looked up
// by name here.
TablePtr sprite(const char* name, const char* image, double scale, bool visible = true) {
    TablePtr t = Table::of({{"class", "Sprite"}, {"image", image}, {"scale", scale}, {"anchor", "center"}, {"visible", visible}});
    if (name) t->set("name", name);
    return t;
}

// The scales come in the order fill, empty, full, unlike the images, which come empty, fill, full:
// `star_fillable` gets 1.1 for star_fill, 0.38 for star_empty and 0.75 for score_star. The child
// names must match those `setupNode` looks up. The "outline" preset is read when the blueprint is
// built, so `setups` has to be filled by then.
TablePtr fillable(core::Runtime& rt, const char* empty, const char* fill, const char* full, double fillScale, double emptyScale, double fullScale) {
    const TablePtr setups = rt.global(n::setups).asTable();
    const TablePtr label = withPreset(setups ? setups->get("outline") : Value(), {{"class", "Label"}, {"name", "progress"}, {"y", 110}, {"anchor", "center"},
                                                                                 {"visible", false}});
    return Table::of({{"class", "ScoreNode"},
                      {"children", Table::list({Value(sprite("empty_node", empty, emptyScale)), Value(sprite("fill_node", fill, fillScale, false)),
                                                Value(sprite("full_node", full, fullScale)), Value(label)})}});
}

}  // namespace

// The empty picture is only looked up, never switched; the full picture, or the fill with its
// label, is shown along with it. The fill is clipped to nothing for an open node, and `progress`
// goes back to 0 so that the first value above 0 is taken.
void ScoreNode::setupNode(bool isUnlocked) {
    emptyStar = childValue(*this, "empty_node");
    fullStar = childValue(*this, "full_node");
    fillStar = childValue(*this, "fill_node");
    progressLabel = childValue(*this, "progress");
    unlocked = isUnlocked;
    if (auto* full = fullStar.as<host::GameNode>()) full->setVisible(unlocked);
    if (auto* fill = fillStar.as<host::GameNode>()) fill->setVisible(!unlocked);
    if (auto* label = progressLabel.as<host::GameNode>()) label->setVisible(!unlocked);
    if (!unlocked) updateClipRect(0);
    progress = 0;
}

void ScoreNode::updateProgress(double f) {
    // Written as a negated comparison so that a NaN is turned away too, along with equal and
    // smaller values.
    if (unlocked || !(f > progress)) return;
    progress = f;
    updateClipRect(f);
    // Rounded up but held at 99, so the label shows 100% at no point before the goal is reached:
    // 0.421 gives 43, 0.001 gives 1, and 0.995 would give 100 but shows 99.
    const double shown = std::clamp(std::ceil(100 * f), 0.0, 99.0);
    setText(progressLabel.as<host::GameNode>(), std::to_string(static_cast<int>(shown)) + "%");
}

// Keeps the lowest part `f` of the fill visible. The node's position is taken as its centre, which
// relies on the "center" anchor of the blueprint. At a scaled height of 200 and `f` of 0.25, the
// rectangle starts 50 below the centre and is 50 high, ending at the sprite's lower edge.
void ScoreNode::updateClipRect(double f) {
    auto* fill = fillStar.as<host::GameNode>();
    if (!fill) return;
    const double w = fill->width() * fill->scaleX(), h = fill->height() * fill->scaleY();
    fill->setClipRect({fill->x() - w / 2, fill->y() - h / 2 + h * (1 - f), w, h * f});
}

// Setting `unlocked` makes later `updateProgress` calls return at once; only another
// `setupNode(false)` opens the node again.
void ScoreNode::finished() {
    if (auto* full = fullStar.as<host::GameNode>()) full->setVisible(true);
    if (auto* fill = fillStar.as<host::GameNode>()) {
        fill->removeClipShape();
        fill->setVisible(false);
    }
    if (auto* label = progressLabel.as<host::GameNode>()) label->setVisible(false);
    unlocked = true;
}

void ScoreNode::registerBlueprints(core::Runtime& rt) {
    const TablePtr blueprints = rt.ensureTable("blueprints");
    const char* starEmpty = "images/gui/dialog_score/star_empty";
    const char* diamondField = "images/gui/dialog_score/diamond_big_field";
    blueprints->set("star_earned", Table::of({{"class", "GameNode"},
                                              {"children", Table::list({Value(sprite(nullptr, starEmpty, 0.45)),
                                                                        Value(sprite(nullptr, "images/gui/dialog_score/score_star", 0.9))})}}));
    blueprints->set("star_empty", sprite(nullptr, starEmpty, 0.45));
    blueprints->set("diamond_earned", Table::of({{"class", "GameNode"},
                                                 {"children", Table::list({Value(sprite(nullptr, diamondField, 0.45)),
                                                                           Value(sprite(nullptr, "images/gui/dialog_score/diamond_big", 0.45))})}}));
    blueprints->set("diamond_empty", sprite(nullptr, diamondField, 0.45));
    blueprints->set("star_fillable", fillable(rt, starEmpty, "images/gui/dialog_score/star_fill", "images/gui/dialog_score/score_star", 1.1, 0.38, 0.75));
    blueprints->set("diamond_fillable", fillable(rt, diamondField, "images/gui/dialog_score/diamond_big_fill", "images/gui/dialog_score/diamond_big", 0.38,
                                                 0.38, 0.38));
}

void ScoreNode::bind(core::ClassBuilder<ScoreNode>& b) {
    using T = ScoreNode;
    b.field<&T::unlocked>("unlocked");
    b.field<&T::progress>("progress");
    b.field<&T::emptyStar>("emptyStar");
    b.field<&T::fullStar>("fullStar");
    b.field<&T::fillStar>("fillStar");
    b.field<&T::progressLabel>("progressLabel");
    b.method<&T::setupNode>("setupNode");
    b.method<&T::updateProgress>("updateProgress");
    b.method<&T::updateClipRect>("updateClipRect");
    b.method<&T::finished>("finished");
}

}  // namespace atelier::game
