#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/di/IInjectable.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class RigComposer;
class RigTransposer;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game {
class VirtualCamera;
}

namespace Game::Menus {

// The menu camera's input: a one-finger swipe turns the camera target about
// the vertical and moves the camera up or down, the turn coasts on after the
// finger leaves; a pinch changes the field of view. Velocities are per frame:
// the swipe's speed in pixels a second times the pan speed is applied each
// frame as degrees and as offset.
class MenuCameraControllerBase : public engine::MonoBehaviour, public kit::IInjectable {
public:
    engine::Ref<VirtualCamera> _camera;
    engine::Ref<engine::RigTransposer> _transposer;
    engine::Ref<engine::RigComposer> _composer;
    engine::Ref<engine::Transform> _targetTransform;
    float _idleRotateSpeed = -3.0f;
    float _inputPanSpeed = 3.0f;
    float _inertiaSpeed = 0.01f;
    float _decelerationFactor = 0.7f;
    engine::Vector2 _targeOffsettBoundsZ{-0.2f, 0.2f};
    engine::Vector2 _targetOffsetBoundsY{-20.0f, 20.0f};
    engine::AnimationCurve _panSpeedMappingCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bool _limitRotation = false;
    engine::Vector2 _rotationBoundsX{-30.0f, 30.0f};
    engine::Vector2 _zoomBounds{50.0f, 60.0f};
    float _inputZoomSpeed = 1.0f;
    engine::Vector3 _initialTargetPosition{0.0f};
    engine::Vector3 _initialInputPosition{0.0f};
    engine::Vector3 _lastInputPosition{0.0f};
    engine::Vector3 _inputVelocity{0.0f};
    bool _swiping = false;
    bool _autoTurnActive = false;
    float _cachedVelocityX = 0.0f;
    bool _resetOrigin = false;
    engine::Vector2 RotationVelMinMaxDebug{-100.0f, 100.0f};
    bool overwriteTouch = false;
    engine::Vector2 touch0Debug{0.0f};
    engine::Vector2 touch1Debug{0.0f};
    engine::Vector2 touch0DeltaDebug{0.0f};
    engine::Vector2 touch1DeltaDebug{0.0f};
    bool _configFound = false;

    void Inject(kit::DiContainer& container) override;

    virtual void HandleInteraction();
    virtual float ModifyHorizontalVelocityByAngle(float velocity);
    virtual void GetCameraTargetViewInfo();
    virtual void RotateVessel();
    virtual void HandleTouchPan();
    virtual void HandleMousePan();
    virtual void HandleTouchZoom();
    virtual void DebugSimulateMultiTouchZoom();
    virtual void HandleMouseZoom();
    virtual kit::Task<> MoveWithInertia();
    virtual void ResetInertia();
    virtual bool CheckInputDependencies() const;
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

    bool InertiaRunning() const { return _base->inertia.Count() > 0; }
    // The active camera's field of view; 0 without one.
    float FieldOfView() const;

protected:
    void Start() override { StartStep(); }
    void Update() override { FrameStep(); }
    void OnDestroy() override { DestroyStep(); }

    virtual void StartStep();
    virtual void FrameStep();
    virtual void DestroyStep();
    // The container's bus; Inject takes it.
    kit::SignalBus* Bus() const { return _base->bus; }
    void SetBus(kit::SignalBus* bus) { _base->bus = bus; }

private:
    void Zoom(engine::Vector2 position0, engine::Vector2 delta0, engine::Vector2 position1, engine::Vector2 delta1);
    float Yaw() const;

    struct State {
        kit::SignalBus* bus = nullptr;
        // The inertia routine: none or one.
        kit::TaskGroup inertia;
        bool mouseSwiping = false;
    };
    engine::Transient<State> _base;
};

} // namespace Game::Menus
