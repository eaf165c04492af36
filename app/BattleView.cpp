/*
 * Keeps a fresh picture of the running mission for those who watch it. A hook runs Refresh early
 * in the update phase; it looks the services up again and adds new units to a list that is only
 * appended to until it is cleared whole. A map from unit address to list index goes with that
 * list, and the two must always change together. Units() turns the list into plain states through
 * StateOf and Fill, while the other queries read the services found by the last Refresh and answer
 * null, false or empty when one is missing.
 */
#include "app/BattleView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/MoveComponent.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/ecs/World.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace app {
namespace {

using Game::Units::CoreGameUnit;

// Before the scene objects' own updates, so every reader of the frame sees
// the same look-ups.
constexpr int RefreshOrder = kit::PhaseOrder::Components - 100;

// Null when the unit has no scene object or no health component in it; Fill then leaves the health
// at 0 and Alive false.
Game::Weapons::IHaveHealthPoints* HealthOf(CoreGameUnit& unit) {
    engine::GameObject* object = unit.SceneObject();
    return object ? object->GetComponentInChildren<Game::Weapons::IHaveHealthPoints>(true) : nullptr;
}

} // namespace

BattleView::BattleView(engine::Engine& engine) {
    // The hook calls back through this, so the view has to stay at its address; its copying is
    // deleted in the class.
    _refresh = engine.AddHook(kit::Phase::Update, RefreshOrder, [this] { Refresh(); });
}

BattleView::~BattleView() = default;

void BattleView::Refresh() {
    using Game::Core::PKSceneContext;
    using Game::Core::SceneContextType;
    kit::DiContainer* mission = PKSceneContext::GetContainerFor(SceneContextType::Mission);
    // Another container means another mission scene: the old units go before any new one is
    // numbered, so names begin at 1 again.
    if (mission != _mission) {
        _mission = mission;
        ForgetUnits();
    }
    // Looked up anew each frame and never kept from the last one, so a service that went with its
    // scene leaves null here instead of an old pointer.
    _missionBus = mission ? mission->TryResolve<kit::SignalBus>() : nullptr;
    _missionManager = mission ? mission->TryResolve<Game::MissionManager>() : nullptr;
    _units = mission ? mission->TryResolve<Game::Units::IUnitsContainer>() : nullptr;
    _bootstrap = mission ? mission->TryResolve<Game::Units::GameBootstrap>() : nullptr;
    _guns = mission ? mission->TryResolve<Game::Weapons::PlayerGunSystemsManager>() : nullptr;
    _vehicles = mission ? mission->TryResolve<Game::Weapons::PlayerVehicleInitializationHandler>() : nullptr;
    if (!_units) {
        ForgetUnits();
        return;
    }
    // An unload empties the container: the next level's units count from 1.
    if (_units->AllSpawnedUnits().empty()) {
        ForgetUnits();
    }
    // The live list only: every pointer in it names a unit that exists. A
    // place whose unit is gone may be taken by a new unit at its address.
    for (CoreGameUnit* unit : _units->AllUnits()) {
        const auto place = _places.find(unit);
        // The address alone proves nothing; the reference must still lead to this very unit. If
        // the unit at index 2 was destroyed and a new one took its address while five are listed,
        // the new one is added at index 5 as number 6, and the old entry stays behind, empty.
        if (place != _places.end() && _seen[place->second].Unit.Get() == unit) {
            continue;
        }
        Seen seen;
        seen.Unit = unit;
        // The size before the push is the index the unit will get. Name and map entry both use it,
        // so both must be set before push_back.
        seen.Name = NameFor(*unit, _seen.size());
        seen.Ship = dynamic_cast<Game::Units::ShipGameUnit*>(unit);
        seen.Trooper = dynamic_cast<const Game::Units::ParatrooperView*>(unit);
        _places[unit] = _seen.size();
        _seen.push_back(std::move(seen));
    }
}

// Cleared together: an index left in _places would point outside the emptied list.
void BattleView::ForgetUnits() {
    _seen.clear();
    _places.clear();
}

bool BattleView::LevelOngoing() const {
    return _missionManager && _missionManager->CurrentMissionState == Game::MissionState::Ongoing;
}

Game::Player::PlayerVehicle* BattleView::Vehicle() const {
    return _vehicles ? dynamic_cast<Game::Player::PlayerVehicle*>(_vehicles->PlayerVehicle) : nullptr;
}

Game::Weapons::IGunController* BattleView::CurrentGun() const {
    return _guns ? _guns->Current() : nullptr;
}

std::vector<std::string> BattleView::ActiveGuns() const {
    std::vector<std::string> guns;
    // Before the guns are set up the answer is an empty list. Afterwards the manager's order is
    // kept, and a gun that is carried but not active is left out.
    if (!_guns || !_guns->IsInitialized()) {
        return guns;
    }
    for (Game::Weapons::IGunController* controller : _guns->GunControllers()) {
        Game::Weapons::IGun* body = controller ? controller->ControlledGun() : nullptr;
        if (body && _guns->IsGunActive(body->Identifier())) {
            guns.push_back(body->Identifier());
        }
    }
    return guns;
}

bool BattleView::TorpedoesEndTheLevel() const {
    if (!_missionManager || !_missionManager->CurrentMissionConfig) {
        return false;
    }
    const std::shared_ptr<Game::MissionChunkData> chunk = _missionManager->CurrentMissionConfig->GetCurrentChunk();
    // Each link may be missing between levels, and any gap answers false. IsTutorial walks the
    // same chain for another level type.
    return chunk && chunk->RuntimeConfig && chunk->RuntimeConfig->LevelType() == Game::LevelType::BonusCargoHunt;
}

bool BattleView::IsTutorial() const {
    if (!_missionManager || !_missionManager->CurrentMissionConfig) {
        return false;
    }
    const std::shared_ptr<Game::MissionChunkData> chunk = _missionManager->CurrentMissionConfig->GetCurrentChunk();
    return chunk && chunk->RuntimeConfig && chunk->RuntimeConfig->LevelType() == Game::LevelType::Tutorial;
}

// The number counts the place among all units, not among those of one type: a destroyer at place 0
// is "Destroyer 1" and a paratrooper right after it "Paratrooper 2".
std::string BattleView::NameFor(const CoreGameUnit& unit, size_t place) {
    return kit::EnumOf<Game::UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(unit.UnitType()))) + " " +
           std::to_string(place + 1);
}

// For a caller without a record of the unit: casts and health are searched on each call. The name
// matches Units() only if place is the unit's index there.
BattleView::UnitState BattleView::StateOf(CoreGameUnit& unit, size_t place, kit::ecs::World* world) {
    return Fill(unit, NameFor(unit, place), dynamic_cast<Game::Units::ShipGameUnit*>(&unit),
                dynamic_cast<const Game::Units::ParatrooperView*>(&unit), HealthOf(unit), world);
}

BattleView::UnitState BattleView::StateOf(Seen& seen, kit::ecs::World* world) {
    // The reference must be live, which Units() checks before calling. Only the health is searched
    // for again, as long as there is none.
    CoreGameUnit& unit = *seen.Unit.Get();
    if (!seen.Health) {
        seen.Health = HealthOf(unit);
    }
    return Fill(unit, seen.Name, seen.Ship, seen.Trooper, seen.Health.Get(), world);
}

BattleView::UnitState BattleView::Fill(CoreGameUnit& unit, std::string name, Game::Units::ShipGameUnit* ship,
                                       const Game::Units::ParatrooperView* trooper,
                                       Game::Weapons::IHaveHealthPoints* health, kit::ecs::World* world) {
    UnitState state;
    state.Unit = &unit;
    state.Name = std::move(name);
    state.Enemy = unit.GetUnitBehaviour() == Game::Units::UnitBehaviour::Enemy;
    state.Ship = unit.NavigationSpace() == Game::Units::UnitNavigationSpace::Naval;
    state.Aerial = unit.NavigationSpace() == Game::Units::UnitNavigationSpace::Aerial;
    if (health) {
        state.Health = health->CurrentHealthPoints();
        state.BaseHealth = health->BaseHealthPoints();
        state.Alive = health->IsAlive();
    }
    if (engine::Transform* transform = unit.Transform()) {
        state.Position = transform->position();
        state.Heading = HeadingOf(transform->forward());
    }
    // A paratrooper is a target in the air until it has landed.
    if (trooper) {
        // Added to what the navigation space says, never taken away from it; a landed or dead
        // trooper falls back to that.
        state.Aerial = state.Aerial || (trooper->IsFalling() && !trooper->IsDead());
    }
    if (ship) {
        if (engine::Rigidbody* body = ship->Rigidbody()) {
            state.Velocity = body->velocity();
        }
        const engine::Rect hull = ship->BoundsRect();
        // The longer side counts as the length whichever axis it lies on: a rectangle 12 wide and
        // 80 high gives length 80 and beam 12.
        state.Length = std::max(hull.width, hull.height);
        state.Beam = std::min(hull.width, hull.height);
        int entity = -1;
        // The entity number may be used only after Unpack has succeeded in this world. A ship not
        // registered, without the component or without a path yet keeps Path null.
        if (world != nullptr && ship->IsRegisteredInEcs() && ship->UnitEntity().Unpack(*world, entity)) {
            auto& moves = world->GetPool<Game::Units::MoveComponent>();
            if (moves.Has(entity) && moves.Get(entity).Path) {
                state.Path = &*moves.Get(entity).Path;
            }
        }
    }
    // The address of the unit's own list, not a copy, so it is good only as long as the unit is.
    state.Route = &unit.MovePoints;
    state.Static = unit.NavigationSpace() == Game::Units::UnitNavigationSpace::Static;
    if (state.Static) {
        for (const engine::Collider* collider : unit.Colliders()) {
            if (collider == nullptr || collider->isTrigger() || !collider->isActiveAndEnabled()) {
                continue;
            }
            const engine::Bounds bounds = collider->bounds();
            // Measures to the four corners of the box seen from above, height ignored, and keeps
            // the farthest over all solid colliders. With the unit at the origin and a box from
            // -30 to 30 in x and -40 to 40 in z the radius is 50. Position must be filled in
            // before this.
            for (float x : {bounds.min().x, bounds.max().x}) {
                for (float z : {bounds.min().z, bounds.max().z}) {
                    state.Radius = std::max(state.Radius, std::hypot(x - state.Position.x, z - state.Position.z));
                }
            }
        }
    }
    return state;
}

std::vector<BattleView::UnitState> BattleView::Units() const {
    std::vector<UnitState> states;
    states.reserve(_seen.size());
    kit::ecs::World* world = _bootstrap ? _bootstrap->World() : nullptr;
    for (Seen& seen : _seen) {
        // A destroyed unit is passed over but its entry stays, so the places and names of the
        // units after it do not shift. StateOf may store a health reference in the entry, which is
        // why the list is mutable in this const method.
        if (seen.Unit.Get()) {
            states.push_back(StateOf(seen, world));
        }
    }
    return states;
}

std::string BattleView::NameOf(const CoreGameUnit* unit) const {
    const auto place = _places.find(unit);
    // The pointer is only looked up and compared, never read through, so asking about a unit that
    // has since been destroyed just gives an empty name.
    if (unit == nullptr || place == _places.end() || _seen[place->second].Unit.Get() != unit) {
        return {};
    }
    return _seen[place->second].Name;
}

std::vector<BattleView::ProjectileState> BattleView::ProjectilesInFlight() const {
    std::vector<ProjectileState> flying;
    if (!_mission) {
        return flying;
    }
    // Pooled projectiles wait switched off; the ones switched on are out.
    for (Game::Weapons::ProjectileBase* projectile : engine::Object::FindObjectsOfType<Game::Weapons::ProjectileBase>()) {
        ProjectileState state;
        state.Projectile = projectile;
        state.Identifier = projectile->Identifier();
        // Without the gun manager no projectile is counted as the player's.
        state.FiredByPlayer = _guns && _guns->IsOwnedByPlayer(Game::Weapons::OwnerRef(projectile));
        state.Position = projectile->transform()->position();
        if (engine::Rigidbody* body = projectile->Rigidbody()) {
            state.Velocity = body->velocity();
        }
        flying.push_back(std::move(state));
    }
    return flying;
}

float BattleView::HeadingOf(engine::Vector3 direction) {
    // A direction straight up or down has no heading over the water and reads as 0.
    if (direction.x == 0.0f && direction.z == 0.0f) {
        return 0.0f;
    }
    // With x first, the angle runs from +z towards +x: (1, 0, 0) gives 90, and (-1, 0, 0) gives
    // -90, which becomes 270 below.
    float degrees = std::atan2(direction.x, direction.z) * 57.29577951308232f;
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in a float once 360 is added;
    // turning it into 0 keeps the result below 360.
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace app
