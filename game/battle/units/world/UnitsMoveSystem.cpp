/*
 * Steers ships with forces on their rigid bodies, along paths found by A* over a quadtree. A path
 * takes several steps to arrive: Run requests a delayed search, files the task under the entity's
 * id, and a later Run moves the finished result into the ship's MoveComponent, where Steer gets
 * it. On update steps the ships' footprints in the quadtree are renewed before new searches are
 * requested. _pendingCount must equal the number of tasks in all lists, because the cleanup of
 * gone entities is skipped when it is zero.
 */
#include "game/battle/units/world/UnitsMoveSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <span>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/MovementFilter.h"
#include "game/core/util/math/PolygonUtils.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/ecs/Filter.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

using Core::PolygonUtils;

constexpr float DegToRad = 0.017453292f;
constexpr float RollEasing = 0.1f;
constexpr float TargetMarkerSize = 0.1f;
constexpr float StartMarkerSize = 0.1f;

float StepDeltaTime() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop ? loop->GetTime().deltaTime : 0.0f;
}

void Steer(engine::Rigidbody& body, engine::Transform& transform, const MoveComponent& move,
           const std::vector<engine::Vector3>& path, float lurch, float deltaTime) {
    const engine::Vector3 position = transform.position();
    const float mass = body.mass();
    const engine::Vector3 nearest = PolygonUtils::FindNearestPoint(std::span<const engine::Vector3>(path), position);

    engine::Transform& bodyTransform = *body.transform();
    // Multiplying by the mass cancels it out again in the physics, so ForwardForce acts as an
    // acceleration and heavy and light ships respond alike.
    body.AddForce(bodyTransform.forward() * move.ForwardForce * mass);
    body.SetMaxAngularVelocity(move.MaxAngularVelocity);

    const engine::Vector3 toPoint = nearest - position;
    const float length = glm::length(toPoint);
    // A ship practically on its nearest path point has no direction to it; the zero vector avoids
    // dividing by almost nothing and yields no torque.
    const engine::Vector3 direction = length > 1e-5f ? toPoint / length : engine::Vector3(0.0f);
    const engine::Vector3 forward = transform.forward();
    // The vertical part of the cross product of forward and direction. Facing (0, 0, 1) with the
    // point towards (1, 0, 0) gives 1, a full turn to that side; a point straight ahead gives 0.
    const float turn = forward.z * direction.x - forward.x * direction.z;
    body.AddTorque(engine::Vector3(0.0f, turn * move.TurningForce * mass, 0.0f));

    // Roll into the turn: the faster the hull yaws, the more it leans out
    // of it, plus whatever the hit feedback adds. Pitch is dropped here.
    const engine::Vector3 euler = engine::Rotations::EulerAngles(body.rotation());
    const engine::Quaternion withoutPitch = engine::Rotations::Euler(0.0f, euler.y, euler.z);
    const float yawRate = body.angularVelocity().y;
    float share = 0.0f;
    // With no limit to divide by, any yaw at all counts as a full share.
    if (move.MaxAngularVelocity > 0.0f) {
        share = std::min(std::abs(yawRate) / move.MaxAngularVelocity, 1.0f);
    } else if (yawRate != 0.0f) {
        share = 1.0f;
    }
    // With MaxTurningAngle 30, MaxAngularVelocity 2 and a yaw rate of 1, the share is 0.5 and the
    // roll is -15 plus the lurch.
    const float sign = yawRate >= 0.0f ? -1.0f : 1.0f;
    const float roll = sign * (move.MaxTurningAngle * share) + lurch;
    const float yaw = engine::Rotations::EulerAngles(withoutPitch).y;
    const engine::Quaternion target = engine::Rotations::Euler(0.0f, yaw, roll);
    // Moves only a small fraction towards the target per step, about 0.0017 at 60 steps a second,
    // so the hull leans over gradually.
    body.SetRotation(
        engine::Rotations::Normalize(engine::Rotations::Lerp(withoutPitch, target, deltaTime * RollEasing)));
}

} // namespace

UnitsMoveSystem::UnitsMoveSystem(QuadTreeType& quadTree, float updateInterval)
    : _quadTree(quadTree), _updateInterval(updateInterval) {}

UnitsMoveSystem::~UnitsMoveSystem() = default;

void UnitsMoveSystem::Run(kit::ecs::Systems& systems) {
    // Kept for UpdatePath, which resumes after its delay, outside this call, and needs the world
    // then.
    _systems = &systems;
    kit::ecs::World& world = systems.GetWorld();
    if (_filter == nullptr) {
        _filter = &MovementFilter(world);
    }
    const float deltaTime = StepDeltaTime();
    // The time is compared before this step's share is added. After a reset, with an interval of
    // 0.5 and steps of 0.25, the third step is the next update.
    const bool isUpdateStep = _timeFromLastUpdate >= _updateInterval;
    if (isUpdateStep) {
        _timeFromLastUpdate = 0.0f;
    } else {
        _timeFromLastUpdate += deltaTime;
    }

    auto& moves = world.GetPool<MoveComponent>();
    auto& targets = world.GetPool<UnitMoveTargetComponent>();
    auto& refs = world.GetPool<EngineRefsComponent>();
    DropTasksOfGoneEntities(world, *_filter);
    if (isUpdateStep) {
        UpdateQuadTree(*_filter, refs);
    }

    int requests = 0;
    for (const int entity : *_filter) {
        const kit::ecs::PackedEntity packed = world.PackEntity(entity);
        MoveComponent& move = moves.Get(entity);
        EngineRefsComponent& engineRefs = refs.Get(entity);
        ShipGameUnit* ship = MovingShip(engineRefs);
        engine::Rigidbody* body = engineRefs.Rigidbody.Get();
        engine::Transform* transform = engineRefs.Transform.Get();

        // Comes before the new request and before the checks below, so a damaged ship still takes
        // over its finished paths although it is not steered.
        Collect(packed, move);

        if (isUpdateStep && ship != nullptr && transform != nullptr) {
            // The count of requests so far becomes the delay index, so the ships of one update
            // search one after another. Positions are passed as values of this step, and the
            // ship's own tree item is passed along so that it does not block its own search.
            AddTask(packed, UpdatePath(transform->position(), ship->StemPosition(),
                                       targets.Get(entity).TargetPosition, &ship->GetTreeUnit(), packed, requests));
            ++requests;
        }

        if (ship == nullptr || body == nullptr || transform == nullptr) {
            continue;
        }
        if (!_everUpdated) {
            // The level starts with every ship already under way.
            body->SetVelocity(body->transform()->forward() * FirstStepSpeedFactor * move.ForwardForce);
            continue;
        }
        if (ship->IsDamaged || !move.Path || move.Path->empty()) {
            continue;
        }
        Steer(*body, *transform, move, *move.Path, ship->Lurch, deltaTime);
    }
    // Set after the loop, so every ship present in the first run gets the starting velocity. Ships
    // that join later start without it.
    _everUpdated = true;
}

void UnitsMoveSystem::DropTasksOfGoneEntities(kit::ecs::World& world, const kit::ecs::Filter& filter) {
    // A request outlives its step; once its ship's entity is gone (or no
    // longer moves) nobody collects it, and a recycled id must not inherit it.
    if (_pendingCount == 0) {
        // The removal count is left unread here, so removals made meanwhile cost at most one
        // needless scan later.
        return;
    }
    // Nothing left the filter since the last look: every request's ship is
    // still there.
    if (filter.RemovalCount() == _removalsSeen) {
        return;
    }
    _removalsSeen = filter.RemovalCount();
    const auto gone = [&world, &filter](const PathTask& task) {
        int entity = -1;
        return !task.Entity.Unpack(world, entity) || !filter.Contains(entity);
    };
    for (TaskList& tasks : _tasksByEntity) {
        if (tasks.empty()) {
            continue;
        }
        const auto kept = std::remove_if(tasks.begin(), tasks.end(), gone);
        // Counted before the erase, which shortens the list and invalidates kept.
        _pendingCount -= static_cast<size_t>(tasks.end() - kept);
        tasks.erase(kept, tasks.end());
    }
}

void UnitsMoveSystem::AddTask(kit::ecs::PackedEntity entity, kit::Task<PathResult> task) {
    const auto id = static_cast<size_t>(entity.Id);
    // Lists are indexed directly by entity id, so id 7 needs at least 8 of them.
    if (id >= _tasksByEntity.size()) {
        _tasksByEntity.resize(id + 1);
    }
    _tasksByEntity[id].push_back(PathTask{entity, std::move(task)});
    ++_pendingCount;
}

void UnitsMoveSystem::Collect(kit::ecs::PackedEntity entity, MoveComponent& move) {
    const auto id = static_cast<size_t>(entity.Id);
    if (id >= _tasksByEntity.size()) {
        return;
    }
    // The oldest finished request wins, as when all requests were one list.
    TaskList& tasks = _tasksByEntity[id];
    for (auto it = tasks.begin(); it != tasks.end(); ++it) {
        // The whole packed entity is compared, not just the id that chose the list, so an earlier
        // owner of the id cannot pass on its path.
        if (!(it->Entity == entity) || !it->Task.IsCompleted()) {
            continue;
        }
        // A failed or cancelled search leaves the ship's previous path in place; its task is
        // removed all the same.
        if (it->Task.IsCompletedSuccessfully()) {
            // The task keeps its result; moving it out leaves nothing to copy.
            move.Path = std::move(const_cast<PathResult&>(it->Task.Result()).first);
        } else if (it->Task.IsFaulted()) {
            try {
                std::rethrow_exception(it->Task.Exception());
            } catch (const std::exception& error) {
                kit::Log::Error(std::string("A ship's path search failed: ") + error.what());
            } catch (...) {
                kit::Log::Error("A ship's path search failed");
            }
        }
        // Erasing invalidates the iterator, so the method returns at once and takes at most one
        // result per call.
        tasks.erase(it);
        --_pendingCount;
        return;
    }
}

void UnitsMoveSystem::UpdateQuadTree(kit::ecs::Filter& filter, kit::ecs::Pool<EngineRefsComponent>& refs) {
    for (const int entity : filter) {
        EngineRefsComponent& engineRefs = refs.Get(entity);
        ShipGameUnit* ship = MovingShip(engineRefs);
        engine::Transform* transform = engineRefs.Transform.Get();
        if (ship == nullptr || transform == nullptr) {
            continue;
        }
        TreeUnit& item = ship->GetTreeUnit();
        // Taken out and inserted again, because the item's place in the tree depends on the
        // footprint it was inserted with.
        _quadTree.Remove(item);
        engine::Rect footprint = item.Bounds();
        const engine::Vector2 position = item.Position();
        // Centres the copied rectangle on the item: position (10, 4) and size 6 by 2 give a corner
        // at (7, 3). The item's own bounds stay as they are.
        footprint.x = position.x - footprint.width / 2.0f;
        footprint.y = position.y - footprint.height / 2.0f;
        const float yaw = transform->eulerAngles().y;
        _quadTree.Insert(item, Navigation::RotatedRect(footprint, -yaw * DegToRad));
    }
}

kit::Task<UnitsMoveSystem::PathResult> UnitsMoveSystem::UpdatePath(engine::Vector3 myPosition,
                                                                   engine::Vector3 stemPosition,
                                                                   engine::Vector2 targetPosition, TreeUnit* treeUnit,
                                                                   kit::ecs::PackedEntity entity, int index) {
    // Real time: the searches of one update stay spread out during a pause
    // or a slowed camera shot.
    const double delay = static_cast<double>(index) * RequestSpacing;
    co_await kit::Delay(delay, kit::DelayType::Realtime, kit::Phase::Update);

    // The ship may have gone while the request waited; its item with it,
    // and with the level's world the map it searched.
    int alive = -1;
    // The checks run in this order because Unpack needs a living world. Only after them may
    // treeUnit, a plain pointer into the ship, be used.
    if (_systems == nullptr || !_systems->IsWorldAlive() || !entity.Unpack(_systems->GetWorld(), alive)) {
        co_return PathResult{{}, entity};
    }

    const engine::Vector2 start = PolygonUtils::ToQuadTreeSpace(stemPosition);
    const std::array<TreeUnit*, 1> nonBlockingUnits{treeUnit};
    const QuadTreeType::AStar::Path cells =
        _aStar.FindPath(start, targetPosition, _quadTree, TargetMarkerSize, StartMarkerSize,
                        std::span<TreeUnit* const>(nonBlockingUnits), MaxSearchIterations);
    if (!cells || cells->empty()) {
        // Without a route the path is one point at the target, at the ship's own height, so the
        // ship heads straight for it.
        co_return PathResult{{engine::Vector3(targetPosition.x, myPosition.y, targetPosition.y)}, entity};
    }
    co_return PathResult{ConvertAStarPath(_quadTree, *cells, myPosition), entity};
}

std::vector<engine::Vector3> UnitsMoveSystem::ConvertAStarPath(const QuadTreeType& /*quadTree*/,
                                                               const QuadTreeType::NodeList& cells,
                                                               engine::Vector3 position) {
    std::vector<engine::Vector3> points;
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (cells.size() > 1) {
        points.reserve(cells.size() - 1);
    }
    engine::Vector2 reference(0.0f, 0.0f);
    for (const QuadTreeType* cell : cells) {
        const engine::Vector2 centre = cell->Position();
        if (PolygonUtils::NormSqr(reference) < 1e-10f) {
            reference = centre;
            continue;
        }
        engine::Vector2 crossing(0.0f, 0.0f);
        // Each point lies where the line between two neighbouring centres meets the later cell's
        // bounds, so the ship aims for the passage between cells and not for their middles. A path
        // of one cell gives no points, and Run does not steer along an empty path.
        PolygonUtils::LineRectIntersection(reference, centre, cell->Bounds(), crossing);
        points.emplace_back(crossing.x, position.y, crossing.y);
        reference = centre;
    }
    return points;
}

void UnitsMoveSystem::DrawPath(const std::vector<engine::Vector3>& /*points*/) {}

} // namespace Game::Units
