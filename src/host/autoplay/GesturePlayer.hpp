#pragma once

#include <functional>
#include <optional>

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

class GameNode;

// Plays the minigame that is running (the one its gesture elements report to) the way a
// person does, through the pointer only: it clicks numbered buttons in their order, holds a
// hold button until its meter is full, drags a circle's handle round the ring, rubs over a
// disc, presses a range while the meter is in the green, carries a drag button onto its target
// and pushes a slider to its end. Its skill (0 to 1) sets how quick and sure its hand is: a
// clumsy player presses out of turn, misses the green, drops short, lets go too early, and now
// and then gives up and lets the minigame run out of time.
class GesturePlayer {
public:
    GesturePlayer(core::Runtime& rt, double skill, std::function<double()> chance);

    // One frame's worth of play, before the frame; true while a minigame runs.
    bool play(double nowMs);

private:
    enum class Kind : std::uint8_t { Button, Hold, Circle, Rub, Range, DragAndDrop, Slider, Picking };
    struct Gesture {
        core::ObjectRef element;
        Kind kind = Kind::Button;
        int frame = 0;         // frames since the gesture began
        double aim = 0;        // where a drag or slide is heading, or when a hold lets go
        bool fumble = false;   // this try goes wrong
        Point from, to;        // where a drag starts and ends
    };

    core::Object* current() const;
    // The next step to play: shown and not done, ordered buttons by their numbers.
    core::Object* nextElement(core::Object& game) const;
    std::optional<Kind> kindOf(const core::Object& element) const;
    GameNode* inputOf(core::Object& element, Kind kind) const;
    void begin(core::Object& element, Kind kind, double nowMs);
    // One frame of the gesture; true when it is over (done or to be tried again).
    bool advance(Gesture& g, double nowMs);
    void press(Point p);
    void moveTo(Point p);
    void release();
    double reactionMs();
    static Point centreOf(const GameNode& node);

    core::Runtime& rt_;
    double skill_;
    std::function<double()> chance_;
    core::ObjectRef game_;
    bool givenUp_ = false;
    double nextAt_ = 0;
    std::optional<Gesture> gesture_;
    bool holding_ = false;
};

}  // namespace atelier::host
