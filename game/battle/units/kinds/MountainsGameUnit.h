#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/units/kinds/ObstacleGameUnit.h"

namespace engine {
class BoxCollider;
}

namespace Game::Units {

// A mountain or an island: it only blocks ship navigation. It has no health.
class MountainsGameUnit : public ObstacleGameUnit {
public:
    void SetBoxCollider(engine::BoxCollider* boxCollider);

protected:
    engine::Collider* BlockerCollider() const override;

private:
    engine::Ref<engine::BoxCollider> _boxCollider;
};

} // namespace Game::Units
