#pragma once

#include <cstddef>

#include "core/Table.hpp"
#include "host/level/TriggerSchedule.hpp"

namespace atelier::host {

// The run of an endless level: the waves of its order (`triggerWaves`, each a list of trigger
// entries) play one after another, and after the last the order starts again. Wave n plays at
// pace 1 + speedUp * (n - 1): its waits pass that much faster. Once a wave's last entry has
// fired, the endless clock runs: it holds `clockMs` and also runs at the wave's pace. The wave
// is over, and the next begins with the clock full again, when the shop is empty; the run ends
// when the clock runs out first.
class EndlessRun {
public:
    EndlessRun(core::TablePtr order, double clockMs, double speedUp);

    // A tick of the run; `shopEmpty` says whether any customer is left in the shop. Entries that
    // fall due are handed to `fire`. Gives true when a new wave began.
    bool advance(double dt, bool shopEmpty, const TriggerSchedule::Fire& fire);

    // The wave being played, from 1: the waves reached.
    int wave() const { return wave_; }
    double pace() const;
    // The clock's time used in this wave, 0 until the wave's last entry has fired.
    double clockUsed() const { return used_; }
    double clockMs() const { return clockMs_; }
    bool clockOut() const { return used_ >= clockMs_; }
    // Every entry of the wave has fired.
    bool arrivalsDone() const { return schedule_.done(); }
    std::size_t waveCount() const;

private:
    void beginWave();

    core::TablePtr order_;
    double clockMs_;
    double speedUp_;
    int wave_ = 0;
    TriggerSchedule schedule_;
    double used_ = 0;
};

}  // namespace atelier::host
