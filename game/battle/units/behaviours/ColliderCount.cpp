/*
 * Starts a delayed health check for each torpedo-tagged collider that enters the trigger, and
 * destroys the object when a check finds the ship above it below 1 health.
 */
#include "game/battle/units/behaviours/ColliderCount.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/kinds/Ship.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// A copy is a new ship's: no check pending.
ColliderCount::ColliderCount(const ColliderCount& other) = default;
ColliderCount::~ColliderCount() = default;

void ColliderCount::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(TorpedoTag)) {
        return;
    }
    // Finished checks are dropped here, so the list does not grow with every torpedo over a long
    // battle.
    std::erase_if(*_checks, [](const kit::Task<>& task) { return task.IsCompleted(); });
    _checks->push_back(CheckLater());
}

kit::Task<> ColliderCount::CheckLater() {
    const kit::CancellationToken token = _cts->Token();
    // The wait reports cancellation once OnDestroy has run, and the coroutine then ends without
    // touching the component.
    if (co_await kit::Delay(CheckDelay, token).SuppressCancellationThrow()) {
        co_return;
    }
    Ship* ship = GetComponentInParent<Ship>(true);
    if (ship && ship->CurrentHealthPoints() < 1) {
        engine::Object::Destroy(gameObject());
    }
}

void ColliderCount::OnDestroy() {
    _cts->Cancel();
}

} // namespace Game::Units
