#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/TweenRunner.h"
#include "kit/tween/TweenValue.h"
#include "kit/tween/Tweener.h"

namespace kit {

// Creating and finding tweens on the running main loop. With no loop running,
// creation logs an error and hands back an empty handle (every call on it does
// nothing).
class Tweens {
public:
    // Tweens a value from what the getter reads when the tween starts to `end`
    // over `duration` seconds, writing through the setter every frame. T is
    // taken from `end`: float, double, any integer (rounded half to even), or
    // a vector or colour type (see TweenLerp).
    //   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f);
    template <typename T>
    static Tweener To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        TweenRunner* runner = Runner();
        if (!runner) {
            return {};
        }
        return runner->CreateTweener(
            std::make_unique<detail::TweenValue<T>>(std::move(getter), std::move(setter), std::move(end)), duration);
    }

    // A tween of a value kind of its own (see ITweenValue) over `duration`
    // seconds. An empty value gives an empty handle.
    static Tweener Custom(std::unique_ptr<ITweenValue> value, float duration);

    static kit::Sequence Sequence();
    // Calls `callback` once, `delay` seconds from the next frame on.
    static kit::Sequence DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static size_t ActiveCount();
    static void SetDefaultEase(Ease ease);

private:
    static TweenRunner* Runner();
};

} // namespace kit
