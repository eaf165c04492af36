#include "game/core/pools/objectpooling/PushToPoolAfterDelay.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/pools/objectpooling/SceneObjectPool.h"

namespace Lumarth::ObjectPooling {

void PushToPoolAfterDelay::OnEnable() {
    _wait->pending = true;
    _wait->due = engine::Time::time() + static_cast<double>(DespawnAfter);
}

void PushToPoolAfterDelay::Update() {
    if (!_wait->pending) {
        return;
    }
    // Frame times are floats: sixty steps of 1/60 s may add up to a hair
    // less than a second, which must still count as one.
    const double tolerance = 1e-6 * std::max(1.0, static_cast<double>(DespawnAfter));
    if (engine::Time::time() < _wait->due - tolerance) {
        return;
    }
    _wait->pending = false;
    if (std::shared_ptr<SceneObjectPool> pool = SceneObjectPool::GetPoolOfInstance(gameObject())) {
        pool->Push(gameObject());
    }
}

} // namespace Lumarth::ObjectPooling
