/*
 * Gathers the trails once on waking and clears that same list at every disable, so trails added
 * later are missed.
 */
#include "game/core/services/trails/TrailResetHelper.h"

#include "engine/scene/GameObject.h"

namespace Game::Core {

void TrailResetHelper::Awake() {
    _trailRenderers.clear();
    for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>(true)) {
        _trailRenderers.emplace_back(trail);
    }
    if (_trailRenderers.empty()) {
        engine::Object::Destroy(this);
    }
}

void TrailResetHelper::OnDisable() {
    for (const auto& trail : _trailRenderers) {
        // A trail destroyed since Awake leaves its reference false.
        if (trail) {
            trail->Clear();
        }
    }
}

} // namespace Game::Core
