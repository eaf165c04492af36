#include "game/battle/units/world/EnemyUnitMovementActionsHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/UnitMovementTask.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/core/util/math/VectorExtensions.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units {
namespace {

constexpr float StillSpeed = 1e-5f;

engine::Vector2 Ground(engine::Vector3 v) {
    return Core::VectorExtensions::GetXZVector(v);
}

engine::Vector2 Heading(engine::Vector2 velocity) {
    const float speed = glm::length(velocity);
    return speed <= StillSpeed ? engine::Vector2(0.0f) : velocity / speed;
}

// Where a body is and how it moves on the ground plane: its physics body's
// values, its transform's (standing still) without one.
void Read(engine::Rigidbody* body, const engine::Transform* transform, engine::Vector2& position,
          engine::Vector2& velocity) {
    if (body != nullptr) {
        position = Ground(body->position());
        velocity = Ground(body->velocity());
        return;
    }
    position = transform != nullptr ? Ground(transform->position()) : engine::Vector2(0.0f);
    velocity = engine::Vector2(0.0f);
}

} // namespace

EnemyUnitMovementActionsHandler::EnemyUnitMovementActionsHandler(kit::SignalBus& signalBus,
                                                                 IUnitsContainer& unitsContainer, Snapshot snapshot,
                                                                 RandomSource random)
    : _signalBus(&signalBus), _scaleSnapshot(snapshot), _random(std::move(random)) {
    const IUnitsContainer::UnitList& enemyShips = unitsContainer.EnemyShips();
    _activeShips.reserve(enemyShips.size());
    _activeTasks.reserve(enemyShips.size());
    for (CoreGameUnit* unit : enemyShips) {
        auto* ship = dynamic_cast<ShipGameUnit*>(unit);
        if (ship == nullptr) {
            kit::Log::Error("The enemy ship " + (unit ? unit->gameObject()->name() : std::string("(none)")) +
                            " is no naval unit and does not dodge");
            continue;
        }
        _activeShips.emplace_back(ship);
        ship->SpeedMultiplier *= NormalSpeedRatio();
        ship->SetSpeed(ship->ForwardForce(), ship->TurningForce());
    }
    _unitDestroyedStreamHandle = _signalBus->Subscribe<Weapons::UnitDestroyedSignal>(
        [this](const Weapons::UnitDestroyedSignal& signal) { OnShipDestroyed(signal); });
    _shipAlertStreamHandle = _signalBus->Subscribe<CoreSignals::ShipAlertedSignal>(
        [this](const CoreSignals::ShipAlertedSignal& signal) { OnShipAlerted(signal); });
}

EnemyUnitMovementActionsHandler::~EnemyUnitMovementActionsHandler() {
    Dispose();
}

void EnemyUnitMovementActionsHandler::Dispose() {
    for (TaskEntry& entry : _activeTasks) {
        entry.Task->Dispose();
    }
    _activeTasks.clear();
    _activeShips.clear();
    _shipAlertStreamHandle.Dispose();
    _unitDestroyedStreamHandle.Dispose();
}

UnitMovementTask* EnemyUnitMovementActionsHandler::ActiveTask(const ShipGameUnit& ship) const {
    for (const TaskEntry& entry : _activeTasks) {
        if (entry.Ship == &ship) {
            return entry.Task.get();
        }
    }
    return nullptr;
}

engine::Vector2 EnemyUnitMovementActionsHandler::TransformToLocalSpace(engine::Vector2 referencePoint,
                                                                       engine::Vector2 forward,
                                                                       engine::Vector2 otherVector) {
    const float theta = std::atan2(forward.y, forward.x) - 3.14159265358979f / 2.0f;
    const engine::Vector2 d = otherVector - referencePoint;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return engine::Vector2(d.x * c + d.y * s, d.y * c - d.x * s);
}

EnemyUnitMovementActionsHandler::Crossing EnemyUnitMovementActionsHandler::FindCrossing(engine::Vector2 p,
                                                                                        engine::Vector2 v,
                                                                                        float length,
                                                                                        engine::Vector2 q,
                                                                                        engine::Vector2 u) {
    Crossing crossing;
    const float speed = glm::length(v);
    const engine::Vector2 h = Heading(v);
    const engine::Vector2 g = Heading(u);
    engine::Vector2 point(0.0f);
    crossing.HasCrossing = Core::VectorExtensions::FindIntersectionPoint(p, h, q, g, false, point);
    crossing.Point = crossing.HasCrossing ? point : engine::Vector2(0.0f);

    // The time to the crossing, from the x components as the dodge always
    // took it. A projectile without x speed would make it infinite or no
    // number, and the hold that follows would never end: its z speed stands
    // in, and with neither it is 0 (the normal force returns after the ramp).
    float t = (crossing.Point.x - q.x) / u.x;
    if (u.x == 0.0f) {
        t = u.y != 0.0f ? (crossing.Point.y - q.y) / u.y : 0.0f;
    }
    if (!std::isfinite(t)) {
        t = 0.0f;
    }
    crossing.TimeToCrossing = t;

    if (!crossing.HasCrossing) {
        crossing.InPath = true;
        return crossing;
    }
    const float ahead = TransformToLocalSpace(p, h, crossing.Point).y - length * 0.5f;
    // What the ship still covers braking evenly to a stop over the reaction.
    const float reach = (-speed / ReactionTime) * 0.5f * t * t + glm::length(v * t);
    // A reach that is no number counts as short of the crossing.
    crossing.InPath = ahead <= 0.0f || ahead <= reach;
    return crossing;
}

float EnemyUnitMovementActionsHandler::Draw() {
    return _random ? _random() : kit::EngineRandom::Shared().Value();
}

void EnemyUnitMovementActionsHandler::OnShipAlerted(const CoreSignals::ShipAlertedSignal& signal) {
    ShipGameUnit* ship = signal.ShipGameUnit;
    Weapons::IProjectile* projectile = signal.AlertingProjectile;
    if (ship == nullptr || projectile == nullptr) {
        return;
    }
    // A ship whose object went without a destruction (a despawn) leaves a
    // task that will never call back; its entry must not shadow a later
    // ship at the same address.
    _activeTasks.erase(std::remove_if(_activeTasks.begin(), _activeTasks.end(),
                                      [](const TaskEntry& entry) { return entry.Task->TargetUnit() == nullptr; }),
                       _activeTasks.end());
    if (ActiveTask(*ship) != nullptr) {
        return;
    }
    engine::Vector2 p(0.0f), v(0.0f), q(0.0f), u(0.0f);
    Read(ship->Rigidbody(), ship->transform(), p, v);
    Read(projectile->Rigidbody(), projectile->Transform(), q, u);
    const Crossing crossing = FindCrossing(p, v, ship->Length, q, u);

    const float sailOn = AlertSpeedRatio() * ship->ForwardForce();
    float targetForce = 0.0f;
    if (Draw() < CorrectDecisionPercentage()) {
        // Right: sail through before the projectile arrives, or stop short.
        targetForce = crossing.InPath ? sailOn : 0.0f;
    } else if (Draw() < FiftyPercent) {
        return;
    } else {
        targetForce = crossing.InPath ? 0.0f : sailOn;
    }
    TaskEntry entry;
    entry.Ship = ship;
    entry.Task = std::make_unique<UnitMovementTask>(*ship, targetForce, ReactionTime,
                                                    crossing.TimeToCrossing - ReactionTime,
                                                    [this](UnitMovementTask& task) { OnTaskFinished(task); });
    _activeTasks.push_back(std::move(entry));
}

void EnemyUnitMovementActionsHandler::OnTaskFinished(UnitMovementTask& task) {
    const auto found = std::find_if(_activeTasks.begin(), _activeTasks.end(),
                                    [&task](const TaskEntry& entry) { return entry.Task.get() == &task; });
    if (found == _activeTasks.end()) {
        return;
    }
    ShipGameUnit* ship = task.TargetUnit();
    // The task is being dropped from inside its own call back; its run keeps
    // what it needs and reads nothing of it afterwards.
    _activeTasks.erase(found);
    if (ship != nullptr) {
        ship->SetSpeed(ship->ForwardForce(), ship->TurningForce());
    }
}

void EnemyUnitMovementActionsHandler::OnShipDestroyed(const Weapons::UnitDestroyedSignal& signal) {
    IGameUnit* receiver = signal.Receiver();
    auto* ship = receiver != nullptr ? dynamic_cast<ShipGameUnit*>(receiver->CoreGameUnit()) : nullptr;
    if (ship == nullptr) {
        return;
    }
    _activeShips.erase(std::remove_if(_activeShips.begin(), _activeShips.end(),
                                      [ship](const engine::Ref<ShipGameUnit>& active) {
                                          return !active || active.Get() == ship;
                                      }),
                       _activeShips.end());
    const auto found = std::find_if(_activeTasks.begin(), _activeTasks.end(),
                                    [ship](const TaskEntry& entry) { return entry.Ship == ship; });
    if (found != _activeTasks.end()) {
        // Dropped as it is: a destroyed ship's force is not given back.
        std::unique_ptr<UnitMovementTask> task = std::move(found->Task);
        _activeTasks.erase(found);
        task->Dispose();
    }
}

} // namespace Game::Units
