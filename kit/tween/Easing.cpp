/*
 * Turns a progress value into an eased one with a single switch over the curves. Evaluate clamps
 * its input first, and the formulas rely on that. Many in-out curves come from their in curve
 * through InOut, and the three Bounce curves all come from OutBounce. Nothing is stored, so equal
 * arguments give equal results.
 */
#include "kit/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of the same steepness, each shifted to its own lowest point; the added constants
// are the heights of those points. At t = 0.5 the second one applies: 0.5 - 1.5 / 2.75 is about
// -0.04545, its square times 7.5625 is 0.015625, and adding 0.75 gives 0.765625.
double OutBounce(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1.0 / d1) {
        return n1 * t * t;
    }
    if (t < 2.0 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// In-out from an in curve: the first half eases in, the second half mirrors it.
template <typename In>
double InOut(double t, In in) {
    // For a square `in` and t = 0.75: in(0.5) = 0.25, so the result is 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

} // namespace

double Easing::Evaluate(Ease ease, double t, double overshoot) {
    // Keeps the square roots of the Circ curves from getting a negative argument.
    t = std::clamp(t, 0.0, 1.0);
    const double s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        return InOut(t, [](double x) { return x * x; });
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::InOutCubic:
        return InOut(t, [](double x) { return x * x * x; });
    case Ease::InQuart:
        return std::pow(t, 4.0);
    case Ease::OutQuart:
        return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuart:
        return InOut(t, [](double x) { return std::pow(x, 4.0); });
    case Ease::InQuint:
        return std::pow(t, 5.0);
    case Ease::OutQuint:
        return 1.0 - std::pow(1.0 - t, 5.0);
    case Ease::InOutQuint:
        return InOut(t, [](double x) { return std::pow(x, 5.0); });
    case Ease::InExpo:
        // The power alone would give 2^-10, about 0.001, at t = 0, so the end is returned exactly;
        // OutExpo does the same at 1.
        return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
        return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        if (t == 0.0 || t == 1.0) {
            return t;
        }
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc:
        return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return InOut(t, [](double x) { return 1.0 - std::sqrt(1.0 - x * x); });
    case Ease::InBack:
        // Negative at first, as the square outweighs the cube: with s = 1.70158 and t = 0.5 it
        // gives about -0.0877.
        return (s + 1.0) * t * t * t - s * t * t;
    case Ease::OutBack: {
        // u runs from -1 to 0, which makes this InBack mirrored; at u = -1 the terms cancel to 0.
        const double u = t - 1.0;
        return 1.0 + (s + 1.0) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        // The in-out form pulls harder, as in the classic formulation.
        const double c = s * 1.525;
        return InOut(t, [c](double x) { return (c + 1.0) * x * x * x - c * x * x; });
    }
    case Ease::InElastic:
        // At t = 0 the formula would leave about -0.0005 instead of 0.
        if (t == 0.0 || t == 1.0) {
            return t;
        }
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
    case Ease::OutElastic:
        if (t == 0.0 || t == 1.0) {
            return t;
        }
        return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
    case Ease::InOutElastic: {
        if (t == 0.0 || t == 1.0) {
            return t;
        }
        const double c = 2.0 * kPi / 4.5;
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                       : std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c) / 2.0 + 1.0;
    }
    case Ease::InBounce:
        // OutBounce turned about the middle; InOutBounce squeezes this form into its first half
        // and OutBounce into its second.
        return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is no enumerator; it then eases linearly.
    return t;
}

} // namespace kit
