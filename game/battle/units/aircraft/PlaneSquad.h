#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class Transform;
}

namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

class IPlaneTask;
class PlaneGameUnit;
class PlaneMovementHandler;

// Enemy planes that fly together: the captain flies the squad's task (circle
// around, attack), the followers keep their formation slots behind it every
// frame: a V, or a climbing file while attacking. One task at a time:
// starting one ends the one before. The squad's coordinator pauses it with
// the level, hands it the planes that die and disposes it.
//
// The tasks it hands out use the squad: keep it alive while they run (the
// coordinator holds it for as long as it waits for them).
class PlaneSquad {
public:
    using WipedCallback = std::function<void(PlaneSquad&)>;

    static constexpr size_t MemberCapacity = 8;
    // The formation frame's roll is kept to at most this many degrees.
    static constexpr float MaximumFormationRoll = 3.0f;
    // A follower slows to nothing this close to its slot and flies flat out
    // from this far off (25 + 175).
    static constexpr float FollowerStopDistance = 25.0f;
    static constexpr float FollowerThrottleRange = 175.0f;

    // `members` in joining order; the first one with a movement component is
    // the captain. Without any, the squad has no members and no captain.
    PlaneSquad(std::span<PlaneGameUnit* const> members, bool isPaused, WipedCallback onSquadWiped);
    ~PlaneSquad();
    PlaneSquad(const PlaneSquad&) = delete;
    PlaneSquad& operator=(const PlaneSquad&) = delete;

    PlaneGameUnit* Captain() const { return _captain.Get(); }
    void SetCaptain(PlaneGameUnit* captain) { _captain = captain; }
    int SquadSize() const { return static_cast<int>(_members.size()); }
    // The members in joining order; an entry reads null once its plane's
    // object is gone.
    const std::vector<engine::Ref<PlaneGameUnit>>& Members() const { return _members; }
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);
    bool ShouldUpdateUnits() const { return !_isPaused && !_members.empty(); }
    PlaneMovementHandler* CaptainMovementHandler() const;

    // A plane without a movement component is ignored.
    void Add(PlaneGameUnit* plane);

    // Attack passes at the target until it dies; at once when the squad
    // cannot fly (paused, empty) or the target is dead or no scene component.
    kit::Task<> AttackAsync(Weapons::IHaveHealthPoints* target);
    // Circles the target; at once when the squad cannot fly or there is no target.
    kit::Task<> CircleAroundAsync(engine::Transform* target);
    kit::Task<> CircleAroundAsync(engine::Vector3 targetPosition);
    // Ends the running task, waits a turn of the main loop, then flies this
    // one until it ends. A request made while another waits for its turn
    // takes its place: the earlier one ends without flying.
    kit::Task<> RunTaskAsync(std::shared_ptr<IPlaneTask> task);
    // False when no task was ever started; otherwise the running one is
    // cancelled.
    bool AbortCurrentTask();
    // The task last started; none before the first and after disposal.
    const IPlaneTask* ActiveTask() const { return _activeTask.get(); }
    // How many task requests got past the squad's checks so far: a request
    // after another supersedes it.
    uint64_t TaskRequestCount() const { return _taskRequests; }

    // A member's death: a follower just leaves; a lost captain hands over to
    // the next member, or, paused or with nobody left, the squad reports
    // itself wiped. Either way the running task ends, so the coordinator
    // decides a new one.
    void OnPlaneDestroyed(PlaneGameUnit* plane);

    // Stops the followers' update, forgets the task and cancels it; the
    // members' movement is left as it is.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // Every frame: the followers' throttle and slot.
    void UpdateUnits();

private:
    struct MovementEntry {
        const PlaneGameUnit* key = nullptr;
        engine::Ref<PlaneGameUnit> plane;
        engine::Ref<PlaneMovementHandler> movement;
    };
    PlaneMovementHandler* MovementOf(const PlaneGameUnit* plane) const;

    engine::Ref<PlaneGameUnit> _captain;
    std::vector<engine::Ref<PlaneGameUnit>> _members;
    // Every plane ever added, dead ones too.
    std::vector<MovementEntry> _planeMovementHandlers;
    kit::Disposable _updateHandle;
    kit::CancellationTokenSource _taskCts;
    bool _hasTaskCts = false;
    std::shared_ptr<IPlaneTask> _activeTask;
    WipedCallback _onSquadWiped;
    bool _isPaused = false;
    bool _disposed = false;
    // Bumped by every abort: a request still waiting for its turn starts
    // only if nothing aborted meanwhile.
    uint64_t _taskGeneration = 0;
    uint64_t _taskRequests = 0;
    std::vector<engine::Vector3> _slots;
};

} // namespace Game::Units
