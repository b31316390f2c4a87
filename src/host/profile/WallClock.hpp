#pragma once

namespace atelier::host {

// Wall-clock time in seconds, for the profile's timers (spin waits, daily rewards). Injected, so
// tests and scripted runs decide what time it is.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double now() const = 0;
};

// The machine's clock: seconds since the epoch.
class SystemClock : public WallClock {
public:
    double now() const override;
};

// A clock that stands still until told otherwise.
class ManualClock : public WallClock {
public:
    explicit ManualClock(double start = 1'700'000'000) : now_(start) {}
    double now() const override { return now_; }
    void set(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace atelier::host
