#pragma once

#include <vector>

#include "engine/physics/PhysicsFwd.h"
#include "game/core/util/scene/ISceneObject.h"

namespace Game::Weapons {

// Something that can be hit: its colliders, and through the scene-object view
// where it stands.
class IHaveColliders : public virtual Core::ISceneObject {
public:
    virtual const std::vector<engine::Collider*>& Colliders() const = 0;
};

} // namespace Game::Weapons
