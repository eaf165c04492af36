#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace kit {

// How a tween blends two values of T at progress t (0 gives `from`, 1 gives
// `to`; eased progress may leave [0, 1]) and adds a relative change.
// Arithmetic types work as they are, integers rounding half to even; vector
// and colour types need from + (to - from) * float and a + b (GLM's types
// have them). Specialise it for a type that has no such operators.
template <typename T>
struct TweenLerp {
    static T Lerp(const T& from, const T& to, double t) {
        if constexpr (std::is_integral_v<T>) {
            const double value = std::nearbyint(static_cast<double>(from) +
                                                (static_cast<double>(to) - static_cast<double>(from)) * t);
            // Overshooting curves must not wrap an unsigned counter round.
            constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
            constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
            return value <= lo ? std::numeric_limits<T>::lowest()
                               : (value >= hi ? std::numeric_limits<T>::max() : static_cast<T>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(from + (to - from) * t);
        } else {
            return from + (to - from) * static_cast<float>(t);
        }
    }
    static T Add(const T& a, const T& b) { return static_cast<T>(a + b); }
};

// What a tween animates, under its timeline: Capture once when the tween
// starts (after its delay; `relative` from SetRelative), then Apply with the
// eased progress each time it moves (0 at the start, 1 at the end of a cycle;
// curves that overshoot go beyond either). A value kind that is not a blend
// of two values (a punch, a shake, a path) implements this and is handed to
// Tweens::Custom, so it gets every option the other tweens have.
class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(double eased) = 0;
};

namespace detail {

template <typename T>
class TweenValue final : public ITweenValue {
public:
    TweenValue(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _from(end), _to(end) {}

    void Capture(bool relative) override {
        _from = _getter ? _getter() : _end;
        _to = relative ? TweenLerp<T>::Add(_from, _end) : _end;
    }
    void Apply(double eased) override {
        if (_setter) {
            _setter(TweenLerp<T>::Lerp(_from, _to, eased));
        }
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _from;
    T _to;
};

} // namespace detail
} // namespace kit
