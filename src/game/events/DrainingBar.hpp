#pragma once

namespace atelier::game {

// The bar of the draining events: `secondsToLose` seconds deep, full at the start. While it
// stands empty it fails steps at a fixed rate, the first the moment it runs empty, so what it
// fails depends on the time spent empty and not on how long the frames are.
class DrainingBar {
public:
    // Sixty a second: a step each frame of the frame rate the rule was made for.
    static constexpr double kFailPeriodMs = 1000.0 / 60;

    void setDepth(double secondsToLose);
    double fraction() const { return ms_ / fullMs_; }
    // Moves the bar by `seconds` (a loss when negative) over `dt` ms; the steps that fail.
    int advance(double seconds, double dt);

private:
    double fullMs_ = 20000;
    double ms_ = 20000;
    double emptyMs_ = -1;  // how long the bar has stood empty in this stretch; -1 while it is not
    int failed_ = 0;       // the steps failed in this stretch
};

}  // namespace atelier::game
