#pragma once

#include <string>
#include <vector>

#include "core/Object.hpp"

namespace atelier::host {

class Customer;
class GameNode;
class Level;

// A competent player that plays a level only by clicking nodes through the input path. When
// the heroine is free it checks out who waits at a register, hands over what her tray holds
// to the customer who ordered it first, fetches from a product source what the waiting orders
// still need, and cleans a dirty station; boosters it would use when offered. It draws nothing
// at random, so a level played with one seed plays the same every time.
class AutoPlayer {
public:
    explicit AutoPlayer(core::Runtime& rt);

    // One decision, made before a frame; true when it clicked something.
    bool step();
    // Plays frames of `frameMs` until the level has its result or `limitMs` have passed; the ms played.
    double play(double frameMs, double limitMs);
    // The nodes clicked so far, by name, in order.
    const std::vector<std::string>& clicks() const { return clicks_; }

private:
    Level* level() const;
    bool heroBusy() const;
    std::vector<Customer*> orderingCustomers() const;
    bool checkOut();
    bool deliver(const std::vector<Customer*>& waiting);
    bool fetch(const std::vector<Customer*>& waiting);
    bool clean();
    // The hook for boosters: none are offered to the engine's own levels yet.
    bool useBoosters() { return false; }
    void click(GameNode& node);

    core::Runtime& rt_;
    std::vector<std::string> clicks_;
    int settle_ = 0;  // frames to wait after a click, until the heroine has taken it up
};

}  // namespace atelier::host
