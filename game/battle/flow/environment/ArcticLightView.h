#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace Game {

// An aurora light: a tint and a direction drawn anew each time it shows.
class ArcticLightView : public engine::MonoBehaviour {
public:
    // The aurora shader of the shipped northern-lights effects.
    static constexpr const char* ArcticShaderName = "NorthernLights/Aurora";

    std::vector<engine::Color> _tintOptions;
    // Degrees about the vertical, from x to y.
    engine::Vector2 _rotationRange{0.0f, 360.0f};
    engine::Ref<engine::Material> _lightMaterial;
    engine::Ref<engine::Transform> _lightTransform;

protected:
    void OnEnable() override;
};

} // namespace Game
