/*
 * Turns rubbing over a disc into step progress. `setup` reads the goal and the radius from the
 * item and hangs the pointer handlers on the disc node. The down and up handlers just keep
 * `pressed`; the move handler measures each move from `previous_`, adds it to `progress`, scales
 * the fill, steps the frame strips and reports the step at the goal. `previous_` links one move to
 * the next, and leaving the disc clears it, so the next stroke starts from nothing.
 */
#include "game/minigames/MiniGameRub.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/minigames/miniGameNames.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The fill is a child of the disc and starts at scale 0, so nothing of it shows until a counted
// move scales it up.
TablePtr MiniGameRub::blueprint(core::Runtime& rt) {
    return Table::of(
        {{n::class_, "MiniGameRub"},
         {n::children,
          Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                       Table::of({{n::class_, n::Button},
                                  {n::name, n::rubCircle},
                                  {n::image, "images/gui/minigames/mg_rub"},
                                  {n::scale, 1},
                                  {n::anchor, n::center},
                                  {n::children, Table::list({Table::of({{n::class_, n::Sprite},
                                                                        {n::name, n::rubFill},
                                                                        {n::image, "images/gui/minigames/mg_rub_fill"},
                                                                        {n::scale, 0},
                                                                        {n::anchor, n::center},
                                                                        {n::alpha, 0.5}}),
                                                             withPreset(rt, n::outline,
                                                                        {{n::class_, n::Label},
                                                                         {n::name, n::Label},
                                                                         {n::textId, "RUB"},
                                                                         {n::textSize, 50},
                                                                         {n::color1, 0},
                                                                         {n::anchor, n::center},
                                                                         {n::rotation, 0}})})}})})}});
}

host::GameNode* MiniGameRub::inputNode() const { return node(n::rubCircle); }

void MiniGameRub::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    takePosition(item);
    // The goal is kept squared to match the squared move lengths: the default 500 gives 250000,
    // which 100 moves of 50 units reach (100 * 2500).
    const double len = item->get(n::lenght).asNumber(500);
    goal = len * len;
    host::GameNode* disc = inputNode();
    radius = item->get(n::radius).asNumber(disc ? disc->width() : 0);
    // An absent key means true, so the hold rule is turned off just by a falsy value that is
    // really present.
    needHoldMouse = item->get(n::needHoldMouse).isNil() || item->get(n::needHoldMouse).truthy();
    takeTrait(item);
    setupImages(item);
    if (disc) {
        // The disc takes no clicks; its pointer handlers are the element's.
        disc->setClickable(false);
        onPointer(*disc, n::onMouseMoved, static_cast<PointerHandler>(&MiniGameRub::onCircleMouseMoved));
        onPointer(*disc, n::onMouseLeftDown, static_cast<PointerHandler>(&MiniGameRub::onCircleMouseLeftDown));
        onPointer(*disc, n::onMouseLeftUp, static_cast<PointerHandler>(&MiniGameRub::onCircleMouseLeftUp));
    }
}

void MiniGameRub::onCircleMouseLeftDown(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool /*flag*/) { pressed = true; }
void MiniGameRub::onCircleMouseLeftUp(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool /*flag*/) { pressed = false; }

// Changes nothing itself, so the caller must add the result before it moves `previous_` on. With
// no earlier point there is no stroke yet and the result is 0.
double MiniGameRub::calculateProgress(double x, double y) const {
    if (!previous_) return 0;
    const double dx = x - previous_->x;
    const double dy = y - previous_->y;
    return dx * dx + dy * dy;
}

// The disc is centred on the element's own origin.
bool MiniGameRub::insideCircle(double x, double y) const {
    // Squares are compared, which needs no root; a point exactly on the edge counts as inside.
    const host::Point p = toLocal({x, y});
    return p.x * p.x + p.y * p.y <= radius * radius;
}

void MiniGameRub::onCircleMouseMoved(host::GameNode& /*node*/, double x, double y, bool flag) {
    // Without dropping the last point, a pointer that left the disc and came back elsewhere would
    // earn the whole jump, squared, as one move.
    if (!flag || done_ || !insideCircle(x, y)) {
        previous_.reset();
        return;
    }
    if (needHoldMouse && !pressed) return;
    if (!previous_) {
        previous_ = host::Point{x, y};
        return;
    }
    progress += calculateProgress(x, y);
    previous_ = host::Point{x, y};
    // The last move can overshoot, so the fraction is capped at 1, and a goal of 0 counts as full
    // instead of being divided by. At 125000 of 250000 the fraction is 0.5 and the fill scale 1.1.
    const double fraction = goal > 0 ? std::clamp(progress / goal, 0.0, 1.0) : 1.0;
    if (host::GameNode* fill = node(n::rubFill)) fill->setScale(fraction * kFillScale);
    stepStripsFull(fraction);
    if (progress >= goal) reportStep(*this);
}

void MiniGameRub::setItemVisible(bool visible) {
    for (const core::Str* name : {&n::rubCircle, &n::rubFill}) {
        if (host::GameNode* part = node(*name)) part->setVisible(visible);
    }
}

void MiniGameRub::bind(core::ClassBuilder<MiniGameRub>& b) {
    bindElement(b);
    using T = MiniGameRub;
    b.readOnly<&T::progress>("progress");
    b.readOnly<&T::goal>("goal");
    b.readOnly<&T::radius>(n::radius);
    b.readOnly<&T::pressed>("pressed");
    b.method<&T::insideCircle>("insideCircle");
    b.method<&T::calculateProgress>("calculateProgress");
}

}  // namespace atelier::game
