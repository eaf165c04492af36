/*
 * Reads the lens's field of view in Awake and writes it back on disable.
 */
#include "game/battle/flow/camera/FieldOfViewResetComponent.h"

#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"

namespace Game {

void FieldOfViewResetComponent::Awake() {
    _virtualCamera = GetComponent<engine::RigCamera>();
    if (!_virtualCamera) {
        engine::Object::Destroy(this);
        return;
    }
    // Whatever value the lens has now is the default, so earlier changes count towards it.
    _defaultFov = _virtualCamera->lens.fieldOfView;
    _isInitialized = true;
}

void FieldOfViewResetComponent::OnDisable() {
    if (_isInitialized && _virtualCamera) {
        _virtualCamera->lens.fieldOfView = _defaultFov;
    }
}

} // namespace Game
