#pragma once

#include <vector>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Clears every trail below its object when the object is switched off, so
// an effect taken from a pool starts without the last use's lines.
class TrailResetHelper : public engine::MonoBehaviour {
public:
    // The trails it clears, found when it wakes (inactive children included).
    const std::vector<engine::Ref<engine::TrailRenderer>>& TrailRenderers() const { return _trailRenderers; }

protected:
    // With no trail below it, it removes itself.
    void Awake() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::TrailRenderer>> _trailRenderers;
};

} // namespace Game::Core
