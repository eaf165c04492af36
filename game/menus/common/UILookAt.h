#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace Game::Menus {

// Turns a UI element about its z axis, every frame, to face a target in the
// screen's plane.
class UILookAt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> _target;
    // Its own transform when not set.
    engine::Ref<engine::Transform> _source;
    bool _lookAtActive = false;

    void SetActive(bool active) { _lookAtActive = active; }
    void SetTarget(engine::Transform* target) { _target = target; }

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Game::Menus
