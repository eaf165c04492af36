#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light's settings; its direction is its transform's forward.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    // Full cone angle in degrees, for spot lights.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float bounceIntensity = 1.0f;
    int cullingMask = -1;
};

} // namespace engine
