/*
 * Turns touches into a field of view and a velocity held in _inputVelocity, then applies that
 * velocity once a frame to the camera's target and follow offset. GetCameraTargetViewInfo has to
 * run first, on start and again whenever _camera or _targetTransform changes, because it caches
 * the rig parts and bounds that the frame step reads. While a swipe lasts the pan handler writes
 * the velocity; after the release the MoveWithInertia task shrinks it and at its end raises
 * _autoTurnActive. RotateVessel reads only the velocity, so it treats a held swipe and a coast
 * alike.
 */
#include "game/menus/scene/MenuCameraControllerBase.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/core/util/ui/UIExtensions.h"
#include "game/menus/scene/MenuCameraTargetView.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

namespace {

constexpr float InertiaStopLength = 0.1f;
constexpr float SoftZone = 0.01f;
const engine::Vector3 WorldUp{0.0f, 1.0f, 0.0f};

} // namespace

void MenuCameraControllerBase::Inject(kit::DiContainer& container) {
    // The bus is stored before Subscribe runs, so an override of Subscribe can already reach it
    // through Bus().
    SetBus(container.TryResolve<kit::SignalBus>());
    Subscribe();
}

void MenuCameraControllerBase::StartStep() {
    GetCameraTargetViewInfo();
}

void MenuCameraControllerBase::FrameStep() {
    if (_targetTransform && CheckInputDependencies()) {
        HandleInteraction();
    }
}

void MenuCameraControllerBase::DestroyStep() {
    Unsubscribe();
    // The inertia task works on this object's fields, so it is killed here and cannot resume once
    // the object is gone.
    ResetInertia();
}

bool MenuCameraControllerBase::CheckInputDependencies() const {
    // The composer is not required: without one the camera still pans and zooms, and only the soft
    // zone setting is left out.
    return _camera && _transposer;
}

void MenuCameraControllerBase::HandleInteraction() {
    // Input is read before RotateVessel, so a velocity measured in this frame also moves the
    // target in this frame.
    HandleTouchPan();
    HandleTouchZoom();
    RotateVessel();
}

float MenuCameraControllerBase::FieldOfView() const {
    const VirtualCamera* camera = _camera.Get();
    return camera && camera->VCam() ? camera->VCam()->lens.fieldOfView : 0.0f;
}

float MenuCameraControllerBase::Yaw() const {
    const engine::Transform* target = _targetTransform.Get();
    return target ? target->eulerAngles().y : 0.0f;
}

void MenuCameraControllerBase::GetCameraTargetViewInfo() {
    engine::Transform* target = _targetTransform.Get();
    const MenuCameraTargetView* view = target ? target->gameObject()->GetComponent<MenuCameraTargetView>() : nullptr;
    if (view != nullptr) {
        // The view's x bounds serve as the depth bounds of the target, its y bounds as the height
        // bounds of the camera.
        _targeOffsettBoundsZ = view->_offsetBoundsX;
        _targetOffsetBoundsY = view->_offsetBoundsY;
        _resetOrigin = view->_resetOrigin;
    } else {
        // Both branches overwrite the two bounds, so values set on the component itself last only
        // until this method runs.
        _targeOffsettBoundsZ = engine::Vector2(-0.35f, 0.35f);
        _targetOffsetBoundsY = engine::Vector2(-20.0f, 20.0f);
    }
    VirtualCamera* camera = _camera.Get();
    _transposer = camera ? camera->transposer.Get() : nullptr;
    _composer = camera ? camera->composer.Get() : nullptr;
    if (target != nullptr) {
        // RotateVessel writes x and y back from this position each frame and, unless _resetOrigin
        // is set, adds its depth offset to this z.
        _initialTargetPosition = target->localPosition();
    }
    if (engine::RigComposer* composer = _composer.Get()) {
        composer->softZoneWidth = SoftZone;
        composer->softZoneHeight = SoftZone;
    }
    if (engine::RigTransposer* transposer = _transposer.Get()) {
        // The camera starts midway between its height bounds: -20 and 20 give 0, -10 and 30 would
        // give 10.
        transposer->followOffset.y = (_targetOffsetBoundsY.x + _targetOffsetBoundsY.y) * 0.5f;
    }
}

void MenuCameraControllerBase::HandleTouchPan() {
    if (engine::Input::touchCount() == 0) {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 position(touch.position.x, touch.position.y, 0.0f);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // A touch that begins over the UI does not set _swiping, so its later moves and its end
        // are passed over.
        if (Core::UIExtensions::IsOverUI(touch.position)) {
            return;
        }
        _swiping = true;
        _initialInputPosition = position;
        _lastInputPosition = position;
        _autoTurnActive = false;
        _inputVelocity = engine::Vector3(0.0f);
        break;
    case engine::TouchPhase::Moved:
        if (_swiping) {
            const float dt = engine::Time::deltaTime();
            if (dt == 0.0f) {
                _inputVelocity = engine::Vector3(0.0f);
            } else {
                // A move of 0.1 pixel in a frame of 0.02 seconds is 5 pixels a second; times the
                // default pan speed of 3 that is 15, applied as 15 degrees a frame.
                _inputVelocity = engine::Vector3((position.x - _lastInputPosition.x) / dt * _inputPanSpeed,
                                                 (position.y - _lastInputPosition.y) / dt * _inputPanSpeed, 0.0f);
            }
            _lastInputPosition = position;
            _inputVelocity.x =
                engine::Mathf::Clamp(_inputVelocity.x, RotationVelMinMaxDebug.x, RotationVelMinMaxDebug.y);
            _inputVelocity.y =
                engine::Mathf::Clamp(_inputVelocity.y, RotationVelMinMaxDebug.x, RotationVelMinMaxDebug.y);
        }
        break;
    case engine::TouchPhase::Ended:
        if (_swiping) {
            _swiping = false;
            // Killing the old task first keeps inertia to one routine; two would shrink the same
            // velocity twice as often.
            _base->inertia.KillAll();
            _base->inertia.Run(MoveWithInertia(), "MenuCameraControllerBase.MoveWithInertia");
        }
        break;
    // A stationary finger leaves the last velocity in place, so the target goes on turning under
    // it.
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

void MenuCameraControllerBase::HandleMousePan() {
    const glm::vec3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (Core::UIExtensions::IsOverUI(engine::Vector2(mouse.x, mouse.y))) {
            return;
        }
        _base->mouseSwiping = true;
        _swiping = true;
        _initialInputPosition = mouse;
        _lastInputPosition = mouse;
        _autoTurnActive = false;
        _inputVelocity = engine::Vector3(0.0f);
    } else if (engine::Input::GetMouseButton(0) && _swiping) {
        // The velocity is measured anew in each frame the button is held, so a mouse at rest gives
        // 0 and stops the turn, unlike a resting finger.
        const float dt = engine::Time::deltaTime();
        _inputVelocity = dt == 0.0f ? engine::Vector3(0.0f)
                                    : engine::Vector3((mouse.x - _lastInputPosition.x) / dt * _inputPanSpeed,
                                                      (mouse.y - _lastInputPosition.y) / dt * _inputPanSpeed, 0.0f);
        _lastInputPosition = mouse;
        _inputVelocity.x = engine::Mathf::Clamp(_inputVelocity.x, RotationVelMinMaxDebug.x, RotationVelMinMaxDebug.y);
        _inputVelocity.y = engine::Mathf::Clamp(_inputVelocity.y, RotationVelMinMaxDebug.x, RotationVelMinMaxDebug.y);
    } else if (engine::Input::GetMouseButtonUp(0) && _swiping) {
        _swiping = false;
        _base->mouseSwiping = false;
        _base->inertia.KillAll();
        _base->inertia.Run(MoveWithInertia(), "MenuCameraControllerBase.MoveWithInertia");
    }
}

void MenuCameraControllerBase::HandleTouchZoom() {
    // The debug values stand in for two fingers and are applied again every frame, so the zoom
    // runs on until a bound holds it.
    if (overwriteTouch) {
        DebugSimulateMultiTouchZoom();
        return;
    }
    if (engine::Input::touchCount() < 2) {
        return;
    }
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    Zoom(first.position, first.deltaPosition, second.position, second.deltaPosition);
}

void MenuCameraControllerBase::DebugSimulateMultiTouchZoom() {
    Zoom(touch0Debug, touch0DeltaDebug, touch1Debug, touch1DeltaDebug);
}

void MenuCameraControllerBase::Zoom(engine::Vector2 position0, engine::Vector2 delta0, engine::Vector2 position1,
                                    engine::Vector2 delta1) {
    VirtualCamera* camera = _camera.Get();
    engine::RigCamera* rig = camera ? camera->VCam() : nullptr;
    if (rig == nullptr) {
        return;
    }
    // Taking off the deltas gives the fingers' distance one frame earlier. Fingers that spread
    // from 200 to 203 pixels change a field of view of 55 by -3 to 52 at zoom speed 1.
    const float previous = glm::length((position0 - delta0) - (position1 - delta1));
    const float current = glm::length(position0 - position1);
    rig->lens.fieldOfView = engine::Mathf::Clamp(rig->lens.fieldOfView + (previous - current) * _inputZoomSpeed,
                                                 _zoomBounds.x, _zoomBounds.y);
}

void MenuCameraControllerBase::HandleMouseZoom() {
    // The headless device has no scroll wheel: nothing to read.
}

float MenuCameraControllerBase::ModifyHorizontalVelocityByAngle(float velocity) {
    const float yaw = Yaw();
    // The phase falls from 1 towards 0 over each half turn: yaw 0 gives 1, 90 gives 0.5, 135 gives
    // 0.25, and 180 starts again at 1.
    const float phase = engine::Mathf::Clamp01((std::fmod(yaw, 180.0f) - 180.0f) / -180.0f);
    return _panSpeedMappingCurve.Evaluate(phase) * velocity;
}

void MenuCameraControllerBase::RotateVessel() {
    engine::Transform* target = _targetTransform.Get();
    engine::RigTransposer* transposer = _transposer.Get();
    if (target == nullptr || transposer == nullptr) {
        return;
    }
    const float angle = ModifyHorizontalVelocityByAngle(_inputVelocity.x);
    // An upward swipe is a positive velocity and lowers the camera, since it is subtracted.
    transposer->followOffset.y = engine::Mathf::Clamp(transposer->followOffset.y - _inputVelocity.y,
                                                      _targetOffsetBoundsY.x, _targetOffsetBoundsY.y);
    if (!_limitRotation) {
        target->Rotate(WorldUp, angle, engine::Space::World);
    } else {
        float yaw = Yaw();
        // Yaw is folded to -180 to 180 so that it compares with signed bounds: 330 becomes -30.
        if (yaw > 180.0f) {
            yaw -= 360.0f;
        }
        const bool inside = yaw > _rotationBoundsX.x && yaw < _rotationBoundsX.y;
        // At or beyond a bound only a turn back towards the range is let through; otherwise the
        // target would stay stuck there.
        const bool backIn = (angle > 0.0f && yaw <= _rotationBoundsX.x) || (angle < 0.0f && yaw >= _rotationBoundsX.y);
        if (inside || backIn) {
            target->Rotate(WorldUp, angle, engine::Space::World);
        }
    }
    // The target moves in depth as a triangle of the yaw: the x bound at 0
    // degrees, the y bound at 180.
    const float c = std::fmod(Yaw() + 360.0f, 360.0f);
    // Yaw is read again after the turn. At 270 degrees t is 1 - 90/180 = 0.5, the same as at 90.
    const float t =
        c <= 180.0f ? engine::Mathf::Clamp01(c / 180.0f) : 1.0f - engine::Mathf::Clamp01((c - 180.0f) / 180.0f);
    float z = _targeOffsettBoundsZ.x + (_targeOffsettBoundsZ.y - _targeOffsettBoundsZ.x) * t;
    if (!_resetOrigin) {
        z += _initialTargetPosition.z;
    }
    target->SetLocalPosition(engine::Vector3(_initialTargetPosition.x, _initialTargetPosition.y, z));
}

kit::Task<> MenuCameraControllerBase::MoveWithInertia() {
    // Kept before the loop shrinks the velocity, so the direction of the release outlives the
    // coast.
    _cachedVelocityX = _inputVelocity.x;
    while (glm::length(_inputVelocity) > InertiaStopLength) {
        co_await kit::Delay(_inertiaSpeed);
        const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _inertiaSpeed);
        // With the defaults and a frame of 0.02 seconds t is only 0.0002, so the factor of 0.7
        // does the slowing: 15 becomes about 10.5, and 15 passes bring it under the stop length.
        _inputVelocity = (_inputVelocity + (engine::Vector3(0.0f) - _inputVelocity) * t) * _decelerationFactor;
        co_await kit::NextFrame();
    }
    // Reached at once when the release was already at or below the stop length; a task that is
    // killed never gets here.
    _autoTurnActive = true;
    _inputVelocity = engine::Vector3(0.0f);
}

void MenuCameraControllerBase::ResetInertia() {
    _base->inertia.KillAll();
    _inputVelocity = engine::Vector3(0.0f);
}

} // namespace Game::Menus
