#include "app/snapshots/BattleSnapshotReader.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/types/PlayerVehicle.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/navigation/RotatedRect.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/ecs/World.h"

namespace app {
namespace {

using Game::Units::CoreGameUnit;
using Game::Units::ShipGameUnit;

constexpr float DegToRad = 3.14159265358979f / 180.0f;

engine::Vector2 Ground(engine::Vector3 v) {
    return {v.x, v.z};
}

engine::Vector2 Direction(engine::Vector3 v) {
    const engine::Vector2 flat = Ground(v);
    const float length = std::sqrt(flat.x * flat.x + flat.y * flat.y);
    return length > 1e-6f ? flat / length : engine::Vector2(0.0f);
}

BattleSnapshot::Side SideOf(const CoreGameUnit& unit) {
    switch (unit.GetUnitBehaviour()) {
    case Game::Units::UnitBehaviour::Enemy:
        return BattleSnapshot::Side::Enemy;
    case Game::Units::UnitBehaviour::Friendly:
        return BattleSnapshot::Side::PlayerSide;
    case Game::Units::UnitBehaviour::Neutral:
        return BattleSnapshot::Side::Neutral;
    }
    return BattleSnapshot::Side::Neutral;
}

// The footprint as the navigation map holds it: a ship's hull size centred
// on the ship and turned by its heading. Other units (planes, ports, mines)
// stand as the box around their colliders.
std::array<engine::Vector2, 4> FootprintOf(CoreGameUnit& unit) {
    engine::Transform* transform = unit.Transform();
    const engine::Vector2 centre = Ground(transform->position());
    engine::Rect rect(centre.x - BattleSnapshotReader::UnmeasuredUnitSize / 2.0f,
                      centre.y - BattleSnapshotReader::UnmeasuredUnitSize / 2.0f,
                      BattleSnapshotReader::UnmeasuredUnitSize, BattleSnapshotReader::UnmeasuredUnitSize);
    float rotation = 0.0f;
    if (auto* ship = dynamic_cast<ShipGameUnit*>(&unit)) {
        const engine::Rect hull = ship->BoundsRect();
        rect = engine::Rect(centre.x - hull.width / 2.0f, centre.y - hull.height / 2.0f, hull.width, hull.height);
        rotation = -transform->eulerAngles().y * DegToRad;
    } else {
        bool any = false;
        engine::Vector2 low{0.0f};
        engine::Vector2 high{0.0f};
        for (engine::Collider* collider : unit.Colliders()) {
            if (collider == nullptr) {
                continue;
            }
            const engine::Bounds bounds = collider->bounds();
            const engine::Vector2 min = Ground(bounds.min());
            const engine::Vector2 max = Ground(bounds.max());
            low = any ? glm::min(low, min) : min;
            high = any ? glm::max(high, max) : max;
            any = true;
        }
        if (any) {
            rect = engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
        }
    }
    const Game::Navigation::RotatedRect turned(rect, rotation);
    // Around the box, not criss-cross.
    return {turned.UpperLeftCorner(), turned.UpperRightCorner(), turned.LowerRightCorner(), turned.LowerLeftCorner()};
}

std::vector<engine::Vector2> PathOf(const ShipGameUnit& ship, kit::ecs::World* world) {
    std::vector<engine::Vector2> path;
    int entity = -1;
    if (world == nullptr || !ship.IsRegisteredInEcs() || !ship.UnitEntity().Unpack(*world, entity)) {
        return path;
    }
    auto& moves = world->GetPool<Game::Units::MoveComponent>();
    if (!moves.Has(entity) || !moves.Get(entity).Path) {
        return path;
    }
    for (const engine::Vector3& point : *moves.Get(entity).Path) {
        path.push_back(Ground(point));
    }
    return path;
}

} // namespace

std::optional<BattleSnapshot> BattleSnapshotReader::ReadCurrentBattle() {
    using Game::Core::PKSceneContext;
    using Game::Core::SceneContextType;
    Game::Units::GameBootstrap* bootstrap = nullptr;
    Game::Units::IUnitsContainer* units = nullptr;
    if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, bootstrap) ||
        !PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, units)) {
        return std::nullopt;
    }
    Game::Weapons::PlayerVehicleInitializationHandler* vehicles = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, vehicles);
    return Read(*bootstrap, *units, vehicles ? vehicles->PlayerVehicle : nullptr);
}

std::optional<BattleSnapshot> BattleSnapshotReader::Read(const Game::Units::GameBootstrap& bootstrap,
                                                         const Game::Units::IUnitsContainer& units,
                                                         const Game::Player::PlayerVehicle* vehicle) {
    if (!bootstrap.enabled() || bootstrap.QuadTree() == nullptr) {
        return std::nullopt;
    }
    BattleSnapshot snapshot;
    snapshot.area = bootstrap.QuadTree()->Bounds();
    kit::ecs::World* world = bootstrap.World();
    for (CoreGameUnit* unit : units.AllUnits()) {
        engine::GameObject* object = unit ? unit->SceneObject() : nullptr;
        if (object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        BattleSnapshot::Unit mark;
        mark.side = SideOf(*unit);
        mark.footprint = FootprintOf(*unit);
        for (const engine::Vector3& point : unit->MovePoints) {
            mark.route.push_back(Ground(point));
        }
        if (auto* ship = dynamic_cast<const ShipGameUnit*>(unit)) {
            mark.path = PathOf(*ship, world);
        }
        snapshot.units.push_back(std::move(mark));
    }
    if (vehicle != nullptr && vehicle->gameObject()->activeInHierarchy()) {
        // The vehicle's models face their object's back: it is placed turned
        // half round, and turns after the player's camera from there.
        const engine::Transform* root = vehicle->transform();
        snapshot.vehicle = BattleSnapshot::Vehicle{Ground(root->position()), Direction(-root->forward())};
    }
    // In flight means launched: a projectile waiting in its gun or its pool
    // is kinematic.
    for (Game::Weapons::ProjectileBase* projectile :
         engine::Object::FindObjectsOfType<Game::Weapons::ProjectileBase>()) {
        engine::Rigidbody* body = projectile->Rigidbody();
        if (body == nullptr || body->isKinematic()) {
            continue;
        }
        engine::Vector2 heading = Direction(body->velocity());
        if (heading == engine::Vector2(0.0f)) {
            heading = Direction(projectile->transform()->forward());
        }
        snapshot.projectiles.push_back({Ground(projectile->transform()->position()), heading});
    }
    return snapshot;
}

} // namespace app
