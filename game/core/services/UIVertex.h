#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Game::Core {

// One vertex of a UI mesh with the channels the UI shaders read.
struct UIVertex {
    engine::Vector3 position{0.0f};
    engine::Color color = engine::Color::white();
    engine::Vector4 uv0{0.0f};
    engine::Vector4 uv1{0.0f};
    engine::Vector4 uv2{0.0f};
    engine::Vector4 uv3{0.0f};

    bool operator==(const UIVertex& other) const = default;
};

} // namespace Game::Core
