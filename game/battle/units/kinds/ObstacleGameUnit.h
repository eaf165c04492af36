#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/TreeUnit.h"

namespace engine {
class Collider;
}

namespace Game::Units {

class GameBootstrap;

// A unit that ships sail around: when it joins the level's battle world it
// puts one blocker into the navigation map, the ground-plane rectangle of
// its blocking collider's world box, and leaves it there for the level (a
// wreck still blocks; an iceberg's blocker stays where the iceberg started).
class ObstacleGameUnit : public CoreGameUnit {
public:
    ObstacleGameUnit() = default;
    ObstacleGameUnit(const ObstacleGameUnit& other);
    ~ObstacleGameUnit() override;

    // The collider's world box on the ground plane (x, then z); stored.
    engine::Rect CalculateBounds();
    const engine::Rect& BoundsRect() const { return _boundsRect; }
    // The unit's navigation item: its ground position, its bounds, blocking.
    TreeUnit& GetTreeUnit();

    void InjectToEcs(GameBootstrap& gameBootstrap) override;

protected:
    // The collider the blocker is measured from; none blocks nothing.
    virtual engine::Collider* BlockerCollider() const = 0;
    void OnDestroy() override;

private:
    engine::Rect _boundsRect{};
    engine::Transient<std::unique_ptr<TreeUnit>> _treeUnit;
    engine::Ref<GameBootstrap> _bootstrap;
};

} // namespace Game::Units
