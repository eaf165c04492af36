#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/SceneFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::LevelSystem {

// A unit's placement in a level file: {"position", "euler", "scale"}, each
// {"x", "y", "z"}. Not the shared helpers' TransformData: this one keeps
// Euler angles (degrees, applied about z, then x, then y), as the level
// editor writes them.
//
// A placement without "scale" keeps scale (0, 0, 0). Only static units
// (mountains, icebergs, ports) take the scale, so a level that forgets it
// loses just those; shipped files state it.
struct TransformData {
    engine::Vector3 Position{0.0f};
    engine::Vector3 Euler{0.0f};
    engine::Vector3 Scale{0.0f};

    TransformData() = default;
    // Scale (1, 1, 1).
    TransformData(engine::Vector3 position, engine::Vector3 euler);
    // World position, Euler angles and world scale.
    explicit TransformData(const engine::Transform& transform);

    // Position and rotation in one step, then the local scale. A scaled
    // parent would make the file's scale mean something else, so a transform
    // under one throws std::logic_error after its pose was set: spawned units
    // have no scaled parent.
    void ApplyTo(engine::Transform& transform) const;

    bool operator==(const TransformData&) const = default;

    static void Describe(kit::TypeBuilder<TransformData>& type);
};

} // namespace Game::LevelSystem
