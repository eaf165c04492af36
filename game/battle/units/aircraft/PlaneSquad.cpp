/*
 * Keeps a group of planes in formation around a captain and runs one flight task at a time for
 * that captain. Attack and circle requests build a task and pass through RunTaskAsync, which
 * cancels the old task, waits a frame and starts the new one if no later abort or disposal came in
 * between. Independently, a per-frame subscription places the followers from the captain's pose
 * and the kind of the last started task. Deaths, pauses and disposal act on the same member list,
 * captain and cancellation source.
 */
#include "game/battle/units/aircraft/PlaneSquad.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/aircraft/FormationUtility.h"
#include "game/battle/units/aircraft/PlaneAttackTask.h"
#include "game/battle/units/aircraft/PlaneCircleAroundTask.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "kit/reactive/Observables.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

PlaneSquad::PlaneSquad(std::span<PlaneGameUnit* const> members, bool isPaused, WipedCallback onSquadWiped)
    : _onSquadWiped(std::move(onSquadWiped)), _isPaused(isPaused) {
    const size_t capacity = std::max(MemberCapacity, members.size());
    _members.reserve(capacity);
    _planeMovementHandlers.reserve(capacity);
    _slots.reserve(capacity);
    for (PlaneGameUnit* plane : members) {
        Add(plane);
    }
    // Taken from the list that Add filled, not from the input, so planes skipped for having no
    // movement cannot become captain.
    if (!_members.empty()) {
        _captain = _members.front();
    }
    // The subscription captures this, so it has to be disposed before the squad goes; the
    // destructor sees to that.
    _updateHandle = kit::Observables::EveryUpdate().Subscribe([this](const int64_t&) { UpdateUnits(); });
}

PlaneSquad::~PlaneSquad() {
    Dispose();
}

// Entries outlive membership, so a plane that has left the squad is still found here. The result
// is null for an unknown plane and for one whose movement component is gone.
PlaneMovementHandler* PlaneSquad::MovementOf(const PlaneGameUnit* plane) const {
    if (plane == nullptr) {
        return nullptr;
    }
    for (const MovementEntry& entry : _planeMovementHandlers) {
        if (entry.key == plane) {
            return entry.movement.Get();
        }
    }
    return nullptr;
}

PlaneMovementHandler* PlaneSquad::CaptainMovementHandler() const {
    return MovementOf(_captain.Get());
}

void PlaneSquad::Add(PlaneGameUnit* plane) {
    if (plane == nullptr) {
        return;
    }
    auto* movement = plane->gameObject()->GetComponentInChildren<PlaneMovementHandler>(true);
    if (movement == nullptr) {
        return;
    }
    // A joining plane takes over the squad's pause state, so one added to a paused squad does not
    // fly off alone.
    movement->SetIsActive(!_isPaused);
    _members.emplace_back(plane);
    const auto known = std::find_if(_planeMovementHandlers.begin(), _planeMovementHandlers.end(),
                                    [plane](const MovementEntry& entry) { return entry.key == plane; });
    // The key is a plain address, which a new plane may share with a destroyed one. Replacing the
    // entry keeps the lookup from stopping at the stale one.
    if (known != _planeMovementHandlers.end()) {
        *known = MovementEntry{plane, plane, movement};
    } else {
        _planeMovementHandlers.push_back(MovementEntry{plane, plane, movement});
    }
}

void PlaneSquad::SetIsPaused(bool isPaused) {
    _isPaused = isPaused;
    for (const MovementEntry& entry : _planeMovementHandlers) {
        // A shot-down plane that falls is the plane's own: its mover, set
        // going again, would stop it in its next step and leave it hanging
        // in the air, and stopped, it would turn the falling body kinematic.
        if (!entry.movement || !entry.plane || !entry.plane->IsAlive()) {
            continue;
        }
        entry.movement->SetIsActive(!isPaused);
    }
}

kit::Task<> PlaneSquad::AttackAsync(Weapons::IHaveHealthPoints* target) {
    // The health interface carries no position, so the target must also be a component to give the
    // task a transform; a null target casts to null.
    auto* component = dynamic_cast<engine::Component*>(target);
    if (!ShouldUpdateUnits() || target == nullptr || !target->IsAlive() || component == nullptr) {
        co_return;
    }
    auto task = std::make_shared<PlaneAttackTask>(CaptainMovementHandler(), target, component->transform());
    kit::Task<> run = RunTaskAsync(std::move(task));
    co_await run;
}

kit::Task<> PlaneSquad::CircleAroundAsync(engine::Transform* target) {
    if (!ShouldUpdateUnits() || target == nullptr) {
        co_return;
    }
    auto task = std::make_shared<PlaneCircleAroundTask>(CaptainMovementHandler(), target);
    kit::Task<> run = RunTaskAsync(std::move(task));
    co_await run;
}

kit::Task<> PlaneSquad::CircleAroundAsync(engine::Vector3 targetPosition) {
    if (!ShouldUpdateUnits()) {
        co_return;
    }
    auto task = std::make_shared<PlaneCircleAroundTask>(CaptainMovementHandler(), targetPosition);
    kit::Task<> run = RunTaskAsync(std::move(task));
    co_await run;
}

kit::Task<> PlaneSquad::RunTaskAsync(std::shared_ptr<IPlaneTask> task) {
    if (!task || !ShouldUpdateUnits()) {
        co_return;
    }
    AbortCurrentTask();
    // Read after the abort, which bumps the counter itself. With the counter at 0, a first request
    // keeps 1 and a second in the same turn keeps 2; the first then wakes, sees 2 instead of its 1
    // and ends.
    const uint64_t generation = _taskGeneration;
    ++_taskRequests;
    co_await kit::NextFrame();
    // Two requests within one turn would otherwise both start and fly one
    // captain against each other; and a task made for a captain that died
    // meanwhile would wait for its arrival for ever.
    if (_disposed || generation != _taskGeneration) {
        co_return;
    }
    // A cancelled source stays cancelled, so every started task needs a fresh one.
    _taskCts = kit::CancellationTokenSource();
    _hasTaskCts = true;
    _activeTask = task;
    // The coroutine holds its own share of the task, so Dispose can drop _activeTask while Run is
    // still winding down.
    kit::Task<> run = task->Run(_taskCts.Token());
    co_await run;
}

bool PlaneSquad::AbortCurrentTask() {
    // Bumped even when no task was ever started, because a first request may be waiting for its
    // frame and must be stopped too.
    ++_taskGeneration;
    if (!_hasTaskCts) {
        return false;
    }
    _taskCts.Cancel();
    return true;
}

void PlaneSquad::OnPlaneDestroyed(PlaneGameUnit* plane) {
    const auto found = std::find_if(_members.begin(), _members.end(),
                                    [plane](const engine::Ref<PlaneGameUnit>& member) { return member.Get() == plane; });
    // The null test matters beyond the search: a member whose object is gone also reads null and
    // would match.
    if (plane == nullptr || found == _members.end()) {
        return;
    }
    // Erased before the squad's state is asked, so the front is now the next in joining order and
    // an empty list counts as nobody left.
    _members.erase(found);
    if (plane != _captain.Get()) {
        return;
    }
    if (ShouldUpdateUnits()) {
        _captain = _members.front();
    } else if (_onSquadWiped) {
        _onSquadWiped(*this);
    }
    AbortCurrentTask();
}

void PlaneSquad::Dispose() {
    // Stops requests still waiting for their frame, since disposal does not bump the generation.
    // The destructor comes through here again after an explicit call.
    _disposed = true;
    _updateHandle.Dispose();
    _activeTask.reset();
    if (_hasTaskCts) {
        _taskCts.Cancel();
    }
}

void PlaneSquad::UpdateUnits() {
    if (!ShouldUpdateUnits()) {
        return;
    }
    PlaneGameUnit* captain = _captain.Get();
    if (captain == nullptr) {
        return;
    }
    const engine::Transform& frame = *captain->transform();
    const engine::Vector3 euler = frame.eulerAngles();
    // The engine reports a roll in [0, 360): a bank the other way (350) is
    // limited to the same 3 degrees as one of 10.
    const engine::Quaternion rotation =
        engine::Rotations::Euler(euler.x, euler.y, std::min(euler.z, MaximumFormationRoll));
    // The active task stays set after it has ended, so the formation keeps that task's shape until
    // another one starts.
    const PlaneFormationType type = dynamic_cast<const PlaneAttackTask*>(_activeTask.get()) != nullptr
                                        ? PlaneFormationType::VerticalAttackLine
                                        : PlaneFormationType::NeutralVShape;
    _slots.resize(_members.size());
    FormationUtility::WriteFormationOnPosition(type, frame.position(), rotation, FormationUtility::DefaultUnitSize,
                                               _slots);
    // Slot 0 belongs to the captain, who is the front member after construction and after a
    // handover, and who steers by the task instead.
    for (size_t i = 1; i < _members.size(); ++i) {
        PlaneGameUnit* member = _members[i].Get();
        PlaneMovementHandler* movement = MovementOf(member);
        if (member == nullptr || movement == nullptr) {
            continue;
        }
        const float distance = glm::distance(member->transform()->position(), _slots[i]);
        // At 112.5 from the slot this gives (112.5 - 25) / 175 = 0.5; at 20 the negative value is
        // clamped to 0, and from 200 on it stays at 1.
        movement->SetThrottle(std::clamp((distance - FollowerStopDistance) / FollowerThrottleRange, 0.0f, 1.0f));
        movement->SetDestination(Util::Helpers::TransformData(_slots[i], rotation), 1);
    }
}

} // namespace Game::Units
