#include "game/battle/units/kinds/ObstacleGameUnit.h"

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/core/util/math/PolygonUtils.h"
#include "kit/core/Log.h"

namespace Game::Units {

// A copy is a new unit: its own item, entered into its own level.
ObstacleGameUnit::ObstacleGameUnit(const ObstacleGameUnit& other) = default;

ObstacleGameUnit::~ObstacleGameUnit() = default;

engine::Rect ObstacleGameUnit::CalculateBounds() {
    if (const engine::Collider* collider = BlockerCollider()) {
        const engine::Bounds box = collider->bounds();
        const engine::Vector3 min = box.min();
        const engine::Vector3 size = box.size();
        _boundsRect = engine::Rect(min.x, min.z, size.x, size.z);
    }
    return _boundsRect;
}

TreeUnit& ObstacleGameUnit::GetTreeUnit() {
    if (!*_treeUnit) {
        *_treeUnit = std::make_unique<TreeUnit>();
    }
    TreeUnit& item = **_treeUnit;
    item.SetPosition(Core::PolygonUtils::ToQuadTreeSpace(transform()->position()));
    item.SetBounds(_boundsRect);
    item.SetBlocker(true);
    return item;
}

void ObstacleGameUnit::InjectToEcs(GameBootstrap& gameBootstrap) {
    _bootstrap = &gameBootstrap;
    GameBootstrap::UnitQuadTree* quadTree = gameBootstrap.QuadTree();
    if (quadTree == nullptr) {
        kit::Log::Error("The obstacle " + gameObject()->name() + " finds no navigation map to block");
        return;
    }
    if (BlockerCollider() == nullptr) {
        kit::Log::Error("The obstacle " + gameObject()->name() + " has no collider to block ships with");
        return;
    }
    CalculateBounds();
    TreeUnit& item = GetTreeUnit();
    // Put in for good: later splits of its cells hand it on.
    quadTree->InsertFixed(item, Navigation::RotatedRect(_boundsRect, 0.0f));
}

void ObstacleGameUnit::OnDestroy() {
    // The map holds the item by reference; it must not outlive the unit in
    // a map that is still read (the level's, until the next one replaces it).
    if (_bootstrap && *_treeUnit) {
        if (GameBootstrap::UnitQuadTree* quadTree = _bootstrap->QuadTree()) {
            quadTree->Remove(**_treeUnit);
        }
    }
    CoreGameUnit::OnDestroy();
}

} // namespace Game::Units
