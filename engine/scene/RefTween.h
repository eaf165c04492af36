#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Ref.h"
#include "kit/tween/Tweener.h"
#include "kit/tween/Tweens.h"

namespace engine {

// A tween of one value of an engine object (a component, a material),
// read with `get(object)` and written with `set(object, value)`, targeted
// at the object so kit::Tweens::Kill(object) stops it. It holds the object
// through a Ref: once the object is destroyed the tween changes nothing
// more. A null object gives an empty tween. What the engine's DO-shortcuts
// (transforms, UI, materials) are made of.
template <class T, class V, class Get, class Set>
kit::Tweener TweenThroughRef(T* object, V end, float duration, Get get, Set set) {
    if (!object) {
        return {};
    }
    Ref<T> ref(object);
    std::function<V()> getter = [ref, get, end]() -> V { return ref ? get(*ref.Get()) : end; };
    std::function<void(V)> setter = [ref, set](V value) {
        if (ref) {
            set(*ref.Get(), value);
        }
    };
    kit::Tweener tween = kit::Tweens::To<V>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(object);
    return tween;
}

} // namespace engine
