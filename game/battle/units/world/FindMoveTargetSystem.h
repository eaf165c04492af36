#pragma once

#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/TreeUnit.h"
#include "kit/ecs/Systems.h"

namespace kit::ecs {
class Filter;
}

namespace Game::Units {

// Once per rendered frame: moves each ship's target on along its route. A
// ship whose bow comes within 70 of its target takes the next move point,
// and after the last one the first again.
class FindMoveTargetSystem final : public kit::ecs::IRunSystem {
public:
    static constexpr float ReachDistance = 70.0f;

    explicit FindMoveTargetSystem(Navigation::QuadTree<TreeUnit>& quadTree) : _quadTree(quadTree) {}

    void Run(kit::ecs::Systems& systems) override;

private:
    // Kept for the systems' shared construction; the route needs no map.
    [[maybe_unused]] Navigation::QuadTree<TreeUnit>& _quadTree;
    kit::ecs::Filter* _filter = nullptr;
};

} // namespace Game::Units
