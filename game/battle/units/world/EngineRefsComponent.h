#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game::Units {

class CoreGameUnit;

// The scene side of a unit's entity. Refs, because a unit's object can be
// destroyed while its entity still waits for the level's teardown.
struct EngineRefsComponent {
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Transform> Transform;
    engine::Ref<CoreGameUnit> Unit;
};

} // namespace Game::Units
