#pragma once

#include <string_view>

namespace atelier::core {

// The ease curves shared by animation steps and the scripted camera and position moves.
// Each maps a fraction t in [0, 1] to a fraction.
inline double jcurve(double t) { return t * t; }                  // slow start
inline double rcurve(double t) { return 1 - (t - 1) * (t - 1); }  // slow end
inline double scurve(double t) { return t * t * (3 - 2 * t); }    // slow start and end
inline double linear(double t) { return t; }
// Runs past the end and settles back: the pop-in of dialogs and balloons.
inline double overshoot(double t) {
    constexpr double s = 1.70158;
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

using EaseFn = double (*)(double);

// "easeIn", "easeOut", "easeInOut", "easeInOvershoot"; anything else is linear.
inline EaseFn easeByName(std::string_view name) {
    if (name == "easeIn") return jcurve;
    if (name == "easeOut") return rcurve;
    if (name == "easeInOut") return scurve;
    if (name == "easeInOvershoot") return overshoot;
    return linear;
}

}  // namespace atelier::core
