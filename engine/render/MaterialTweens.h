#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderFwd.h"
#include "kit/tween/Tweener.h"

namespace engine {

// Tweens of a material's named values (a glow, a depth tint, a horizon
// offset) on the running main loop. The target is the material, so
// kit::Tweens::Kill(material) stops them; a destroyed material changes nothing
// more; a null material gives an empty tween.
class MaterialTweens {
public:
    static kit::Tweener DOFloat(Material* material, std::string property, float end, float duration);
    static kit::Tweener DOColor(Material* material, std::string property, Color end, float duration);
    // "_Color" and its alpha.
    static kit::Tweener DOColor(Material* material, Color end, float duration);
    static kit::Tweener DOFade(Material* material, float alpha, float duration);
};

} // namespace engine
