/*
 * Animates material values through TweenThroughRef, which gets the material, the end value, the
 * duration and two lambdas to read and write the value. The lambdas capture the property name by
 * copy, so a tween does not depend on the caller's string staying alive.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/render/Material.h"
#include "engine/scene/RefTween.h"

namespace engine {

kit::Tweener MaterialTweens::DOFloat(Material* material, std::string property, float end, float duration) {
    return TweenThroughRef(
        material, end, duration, [property](const Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); });
}

kit::Tweener MaterialTweens::DOColor(Material* material, std::string property, Color end, float duration) {
    return TweenThroughRef(
        material, end, duration, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, Color c) { m.SetColor(property, c); });
}

kit::Tweener MaterialTweens::DOColor(Material* material, Color end, float duration) {
    return DOColor(material, "_Color", end, duration);
}

// The setter rereads the colour at each write and replaces only its alpha, so red, green and blue
// may change while the fade runs.
kit::Tweener MaterialTweens::DOFade(Material* material, float alpha, float duration) {
    return TweenThroughRef(
        material, alpha, duration, [](const Material& m) { return m.color().a; },
        [](Material& m, float a) { m.SetColor(m.color().WithAlpha(a)); });
}

} // namespace engine
