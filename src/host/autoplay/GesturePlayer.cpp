/*
 * Plays a running minigame by pressing, moving and releasing the pointer, one gesture at a time.
 * On each call `play` finds the active game, picks an element with `nextElement`, lets `begin`
 * decide whether the hand will slip, and then has `advance` carry the gesture one frame further.
 * When `advance` reports the end, a reaction pause set in `nextAt_` passes before the next pick,
 * so an element left undone by a slip is simply picked again. `holding_` remembers a pressed
 * pointer between calls.
 */
#include "host/autoplay/GesturePlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Runtime.hpp"
#include "host/autoplay/autoplayNames.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/Input.hpp"

namespace atelier::host {

namespace n = autoplayNames;
using core::Value;

namespace {

GameNode* asNode(const Value& v) { return v.as<GameNode>(); }
bool isDone(const core::Object& element) { return element.get(n::done).truthy(); }
double number(const core::Object& o, const core::Str& name, double fallback = 0) { return o.get(name).asNumber(fallback); }

// Tells whether the game's list of correct colours has this one; without a list no colour is
// wanted.
bool wanted(const core::Object& game, const Value& colour) {
    const core::TablePtr correct = game.get(n::correct).asTable();
    if (!correct) return false;
    for (const Value& c : correct->array()) {
        if (c == colour) return true;
    }
    return false;
}

}  // namespace

// The clamp keeps `1 - skill_` between 0 and 1, on which the odds and frame counts below rely.
GesturePlayer::GesturePlayer(core::Runtime& rt, double skill, std::function<double()> chance)
    : rt_(rt), skill_(std::clamp(skill, 0.0, 1.0)), chance_(std::move(chance)) {}

// Gives a game only between its start and its finish, so a game that is set up but not started
// gets no gestures.
core::Object* GesturePlayer::current() const {
    core::Object* game = rt_.global(n::CallBackActive).asObject();
    if (!game || !game->get(n::started).truthy() || game->get(n::finished).truthy()) return nullptr;
    return game;
}

std::optional<GesturePlayer::Kind> GesturePlayer::kindOf(const core::Object& element) const {
    const core::Str& cls = element.className();
    if (cls == n::MiniGameButton) return Kind::Button;
    if (cls == n::MiniGameHold) return Kind::Hold;
    if (cls == n::MiniGameCircle) return Kind::Circle;
    if (cls == n::MiniGameRub) return Kind::Rub;
    if (cls == n::MiniGameRange) return Kind::Range;
    if (cls == n::MiniGameDragAndDrop) return Kind::DragAndDrop;
    if (cls == n::MiniGameSlider) return Kind::Slider;
    if (cls == n::MiniGamePicking) return Kind::Picking;
    return std::nullopt;
}

// Finds the node the pointer has to take hold of. For a button or a picking element the child's
// name is built from the ordinal or the colour; null means the element cannot be played.
GameNode* GesturePlayer::inputOf(core::Object& element, Kind kind) const {
    auto* node = dynamic_cast<GameNode*>(&element);
    if (!node) return nullptr;
    switch (kind) {
        case Kind::Button: return node->getChild(core::Str("button" + core::numberToString(number(element, n::ordinal))));
        case Kind::Hold: return asNode(element.get(n::sliderButton));
        case Kind::Rub: return node->getChild(n::rubCircle);
        case Kind::Picking: {
            const Value colour = element.get(n::colourName);
            return node->getChild(core::Str("button_" + (colour.isString() ? colour.asString() : colour.describe())));
        }
        default: return node->getChild(n::button);
    }
}

// Elements other than buttons come first, in sequence order; buttons follow by lowest ordinal,
// wherever they stand in the sequence. With buttons 3 and 1 and an unfinished rub, the rub is
// taken, then 1, then 3. Picking elements of an unwanted colour are left out, as they are not to
// be clicked.
core::Object* GesturePlayer::nextElement(core::Object& game) const {
    const core::TablePtr sequence = game.get(n::sequence).asTable();
    if (!sequence) return nullptr;
    core::Object* lowestButton = nullptr;
    core::Object* other = nullptr;
    for (const Value& v : sequence->array()) {
        core::Object* element = v.asObject();
        if (!element || isDone(*element)) continue;
        const std::optional<Kind> kind = kindOf(*element);
        GameNode* input = kind ? inputOf(*element, *kind) : nullptr;
        if (!input || !input->isShown()) continue;
        if (*kind == Kind::Button) {
            if (!lowestButton || number(*element, n::ordinal) < number(*lowestButton, n::ordinal)) lowestButton = element;
        } else if (*kind != Kind::Picking || wanted(game, element->get(n::colourName))) {
            if (!other) other = element;
        }
    }
    return other ? other : lowestButton;
}

// With a chance from 0 to 1, skill 1 gives 105 to 195 ms and skill 0 gives 420 to 780 ms.
double GesturePlayer::reactionMs() {
    const double base = 150 + 450 * (1 - skill_);
    return base * (0.7 + 0.6 * chance_());
}

Point GesturePlayer::centreOf(const GameNode& node) {
    const Rect r = node.localRect();
    return node.toGlobal({r.x + r.width / 2, r.y + r.height / 2});
}

void GesturePlayer::press(Point p) {
    rt_.service<Input>().press(p);
    holding_ = true;
}

void GesturePlayer::moveTo(Point p) { rt_.service<Input>().move(p); }

// Does nothing unless a press is held, so `play` can call it on each frame without a game. The
// pointer is let go where it is, not at a given point.
void GesturePlayer::release() {
    if (!holding_) return;
    rt_.service<Input>().release(rt_.service<Input>().pointer());
    holding_ = false;
}

// Slips are drawn once, at the start, so a gesture keeps its character over its frames. At skill
// 0.7 a button slips with a chance of 0.2 * 0.3, or 6 percent.
void GesturePlayer::begin(core::Object& element, Kind kind, double nowMs) {
    const double clumsy = 1 - skill_;
    Gesture g;
    g.element = element.ref();
    g.kind = kind;
    switch (kind) {
        case Kind::Button:
        case Kind::Picking: g.fumble = chance_() < 0.2 * clumsy; break;
        case Kind::Hold:
            g.fumble = chance_() < 0.25 * clumsy;
            // A slipping hand lets go after 30 to 80 percent of the hold time, 180 to 480 ms of
            // 600; otherwise infinity keeps it pressed until the element reports itself done.
            g.aim = g.fumble ? nowMs + number(element, n::holdTime, 600) * (0.3 + 0.5 * chance_()) : std::numeric_limits<double>::infinity();
            break;
        case Kind::Range:
        case Kind::DragAndDrop: g.fumble = chance_() < 0.3 * clumsy; break;
        default: break;
    }
    gesture_ = g;
}

// Returns true when the gesture is over, whether it succeeded or not. Frame 0 is the press for the
// held gestures, and later frames move the pointer.
bool GesturePlayer::advance(Gesture& g, double nowMs) {
    core::Object* element = g.element.get();
    if (!element) return true;
    GameNode* input = inputOf(*element, g.kind);
    auto* node = dynamic_cast<GameNode*>(element);
    if (!input || !node) return true;
    const int frame = g.frame++;
    if (isDone(*element)) {
        release();
        return true;
    }
    const double clumsy = 1 - skill_;
    switch (g.kind) {
        case Kind::Button:
        case Kind::Picking: {
            GameNode* target = input;
            if (g.fumble) {
                // A hand that goes to the wrong one first.
                if (core::Object* game = current()) {
                    for (const Value& v : game->get(n::sequence).asTable()->array()) {
                        core::Object* other = v.asObject();
                        if (!other || other == element || isDone(*other) || kindOf(*other) != g.kind) continue;
                        if (g.kind == Kind::Picking && wanted(*game, other->get(n::colourName))) continue;
                        if (GameNode* wrong = inputOf(*other, g.kind); wrong && wrong->isShown() && wrong->clickable()) target = wrong;
                        // Only the first fitting candidate is looked at; if it cannot be clicked,
                        // the right target stays chosen.
                        break;
                    }
                }
            }
            if (target->isShown() && target->clickable()) rt_.service<Input>().click(*target);
            return true;
        }
        case Kind::Hold:
            if (frame == 0) {
                press(centreOf(*input));
                return false;
            }
            if (nowMs >= g.aim) {
                release();  // let go too early: the meter drains and it is tried again
                return true;
            }
            return false;
        case Kind::Circle: {
            if (frame == 0) {
                press(centreOf(*input));
                return false;
            }
            const Point at = input->position();
            const double radius = std::hypot(at.x, at.y);
            // At skill 0.7 the step is 66.5 degrees, varied to between 53.2 and 79.8. It is added
            // to the angle where the button is now, not to where the pointer was sent, so a button
            // that lags behind is not left by more than one step.
            const double step = (35 + 45 * skill_) * std::numbers::pi / 180 * (0.8 + 0.4 * chance_());
            const double angle = std::atan2(at.y, at.x) + step;
            moveTo(node->toGlobal({radius * std::cos(angle), radius * std::sin(angle)}));
            return false;
        }
        case Kind::Rub: {
            const Point centre = centreOf(*input);
            if (frame == 0) {
                press(centre);
                return false;
            }
            const Rect box = input->localRect();
            // The smallest of the three limits keeps the stroke inside both the rubbing radius and
            // the node's box.
            const double reach = std::min({number(*element, n::radius, box.width / 2), box.width / 2, box.height / 2}) * input->scaleX();
            const double stroke = reach * (0.45 + 0.3 * skill_);
            // The sides alternate by frame: with a reach of 100 and skill 0.7 the pointer swings
            // between 66 right and 66 left of the centre, and up to 6.6 up or down.
            const double side = frame % 2 == 0 ? 1 : -1;
            moveTo({centre.x + side * stroke, centre.y + stroke * 0.2 * (chance_() - 0.5)});
            return false;
        }
        case Kind::Range: {
            const double meter = number(*element, n::meter);
            const double green = number(*element, n::greenStart);
            if (number(*element, n::state) == 3) return false;  // frozen after a miss
            // The window is kept a little inside the green and capped at 134: a start of 40 allows
            // 43 to 92, a start of 100 allows 103 to 134.
            const bool inside = green + 3 <= meter && meter <= std::min(green + 52, 134.0);
            // A fumbling hand presses outside the green once, then tries again.
            if (inside == g.fumble) return false;
            press(centreOf(*input));
            release();
            if (!g.fumble) return true;
            g.fumble = false;
            return false;
        }
        case Kind::DragAndDrop: {
            if (frame == 0) {
                if (!input->clickable()) {
                    // Undoes the count made above, so the next call tries the press again as frame
                    // 0.
                    g.frame = 0;  // still flying back
                    return false;
                }
                // The button goes where the pointer takes it: the pointer ends as far from
                // where it took hold as the target lies from the button.
                const GameNode* target = node->getChild(n::endPos);
                const Point origin = input->toGlobal({0, 0});
                const Point goal = target ? target->toGlobal({0, 0}) : origin;
                g.from = centreOf(*input);
                // Held at (110, 210) with the button's origin at (100, 200) and the target at
                // (300, 200), the pointer ends at (310, 210); a slip carries it 260 too far in x.
                g.to = {g.from.x + goal.x - origin.x + (g.fumble ? 260 : 0), g.from.y + goal.y - origin.y};
                press(g.from);
                return false;
            }
            // The drag takes 2 frames at skill 1, 3 at 0.7 and 6 at 0, and lets go in the same
            // frame that reaches the goal.
            const int frames = 2 + static_cast<int>(std::lround(4 * clumsy));
            const double t = std::min(1.0, static_cast<double>(frame) / frames);
            moveTo({g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t});
            if (t < 1) return false;
            release();
            return true;
        }
        case Kind::Slider: {
            GameNode* track = node->getChild(n::sliderContainer);
            if (!track) return true;
            if (frame == 0) {
                press(centreOf(*input));
                return false;
            }
            const int frames = 3 + static_cast<int>(std::lround(5 * clumsy));
            // Going on to 1.04 carries the pointer past the end of the track, to 208 for a length
            // of 200, before it lets go. With 5 frames, frame 5 stands at 1.0 and frame 6 is cut
            // from 1.2 to 1.04 and releases.
            const double t = std::min(1.04, static_cast<double>(frame) / frames);
            moveTo(track->toGlobal({number(*element, n::length) * t, 0}));
            if (t >= 1.04) {
                release();
                return true;
            }
            return false;
        }
    }
    return true;
}

// True as long as a game is running, also during a pause or after giving up, so the result says
// that the game is on, not that the pointer moved.
bool GesturePlayer::play(double nowMs) {
    core::Object* game = current();
    if (!game) {
        release();
        game_ = core::ObjectRef();
        gesture_.reset();
        return false;
    }
    if (game_.get() != game) {
        game_ = game->ref();
        gesture_.reset();
        const double clumsy = 1 - skill_;
        // Only a poor player ever gives one up and lets its time run out.
        givenUp_ = chance_() < 0.3 * clumsy * clumsy * clumsy;
        nextAt_ = nowMs + reactionMs();
    }
    if (givenUp_ || nowMs < nextAt_) return true;
    if (!gesture_) {
        core::Object* element = nextElement(*game);
        if (!element) return true;
        // The kind can be read without a check because `nextElement` passes over elements that
        // have none.
        begin(*element, *kindOf(*element), nowMs);
    }
    if (advance(*gesture_, nowMs)) {
        gesture_.reset();
        nextAt_ = nowMs + reactionMs();
    }
    return true;
}

}  // namespace atelier::host
