#include "engine/render/MaterialTweens.h"

#include <functional>
#include <utility>

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "kit/tween/Tweens.h"

namespace engine {
namespace {

template <class V, class Get, class Set>
kit::Tweener Animate(Material* material, V end, float duration, Get get, Set set) {
    if (!material) {
        return {};
    }
    Ref<Material> ref(material);
    std::function<V()> getter = [ref, get, end]() -> V { return ref ? get(*ref.Get()) : end; };
    std::function<void(V)> setter = [ref, set](V value) {
        if (ref) {
            set(*ref.Get(), value);
        }
    };
    kit::Tweener tween = kit::Tweens::To<V>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(material);
    return tween;
}

} // namespace

kit::Tweener MaterialTweens::DOFloat(Material* material, std::string property, float end, float duration) {
    return Animate(
        material, end, duration, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); });
}

kit::Tweener MaterialTweens::DOColor(Material* material, std::string property, Color end, float duration) {
    return Animate(
        material, end, duration, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, Color c) { m.SetColor(property, c); });
}

kit::Tweener MaterialTweens::DOColor(Material* material, Color end, float duration) {
    return DOColor(material, "_Color", end, duration);
}

kit::Tweener MaterialTweens::DOFade(Material* material, float alpha, float duration) {
    return Animate(
        material, alpha, duration, [](const Material& m) { return m.color().a; },
        [](Material& m, float a) { m.SetColor(m.color().WithAlpha(a)); });
}

} // namespace engine
