#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine
namespace kit {
class SignalBus;
}
namespace Game {
class MissionSceneController;
}
namespace Game::Units {
class Ship;
}
namespace Game::Weapons {
class IAmmoFiredSignal;
class IHealthOperationInfo;
class IPreHealthOperationStreamProvider;
class OwnershipHandler;
} // namespace Game::Weapons
namespace Game::Core {
class UIManager;
}

namespace Game::Core {

// The first mission's overlay: it walks the player through shooting the
// first ship, turning the view, zooming and sinking the second ship, points
// at the controls with its finger, shows one prompt, makes every hit of the
// mission lethal and reports each section to the tutorial funnel. It lives on
// the tutorial levels' own object and keeps nothing past the mission.
class TutorialCanvas final : public engine::MonoBehaviour {
public:
    static constexpr const char* FunnelName = "Tutorial_Funnel";
    static constexpr const char* WrongShipCountMessage = "Tutorial script requires 2 ships to be present in the scene";
    static constexpr float ZoomFingerXOffset = 100.0f;
    // The yaw (degrees) strictly inside which the second ship is in view,
    // and the field of view under which the player has zoomed.
    static constexpr float ScrollYawMin = 270.0f;
    static constexpr float ScrollYawMax = 300.0f;
    static constexpr float ZoomedFieldOfView = 30.0f;
    static constexpr float TorpedoAimDistance = 2500.0f;
    // The finger's pulse on the fire button, and the press steps of its
    // joystick and zoom paths.
    static constexpr float FirePulseSeconds = 0.6f;
    static constexpr float FirePulseScale = 1.2f;
    static constexpr float JoystickPressSeconds = 0.4f;
    static constexpr float ZoomPressSeconds = 0.8f;

    // The overlay's scene objects, each a named child of `object`, and the
    // component itself.
    static TutorialCanvas* Build(engine::GameObject& object);

    void Inject(kit::DiContainer& container);

    // None until the scene has started, and none again once the ship's
    // object is gone.
    Units::Ship* ShipTarget1() const;
    Units::Ship* ShipTarget2() const;

    void HideAll();
    // Pops the prompt in after `delay`, holds it `waitDuration` seconds and
    // pops it out; a new prompt ends the running one first.
    void TriggerTextPrompt(const std::string& prompt, float delay, float waitDuration);
    void ResetPromptState();
    // The finger's loops: a pulse on the fire button, a slide along the
    // joystick, a climb up the zoom control.
    void PointFireButton();
    void ShowJoyStickSequence(float pulseTime);
    void ShowZoomSeq2(float pulseTime);
    // For controls and animation events; nothing in code calls them.
    void PointZoomButton();
    void SetTimer();
    // Scales `transformButton` up and back endlessly; after every loop the
    // image shows `sprite1`, then `sprite2`, and is shown on every second one.
    void StartPulseWithSpriteSwap(engine::Transform* transformButton, engine::Image* image, float pulseTime,
                                  float scalePulse, engine::Sprite* sprite1, engine::Sprite* sprite2);
    void StopPulse(engine::Transform* transformButton);

    // Scene references, set when the overlay is built.
    engine::Ref<engine::GameObject> finger2;
    engine::Ref<engine::Image> finger2Image;
    // The finger's two poses: entry 0 pressing, entry 1 lifted.
    std::array<engine::Ref<engine::Sprite>, 2> finger2Sprites;
    engine::Ref<engine::GameObject> fakeJoystick;
    engine::Ref<engine::Transform> fakeJoystickHandle;
    engine::Ref<engine::GameObject> pressCircle;
    engine::Ref<engine::GameObject> arrows;
    engine::Ref<engine::Image> tutorialPromptContainer;
    engine::Ref<engine::Text> tutorialPromptText;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class TutorialCanvasTestAccess;

    void OnLevelStarted();
    void OnPreHealthOperation(const Weapons::IHealthOperationInfo& info) const;
    void OnTorpedoLaunched(const Weapons::IAmmoFiredSignal& signal);
    bool GetShipTargets();
    void TryPlaceFingerOnFireButton();
    void TryPlaceFingerOnZoomPanel();
    // One press of the finger: entry 0 of its sprites at the start, entry 1
    // at the end.
    void PressStep(float pulseTime);
    void ShowFingerSprite(int entry);
    void KillFingerTweens(bool complete);
    void ToggleZoomUi(bool enable);
    void Track(const char* step, int position, const char* lengthKey = nullptr, float seconds = 0.0f) const;
    static bool IsSunk(const engine::Ref<Units::Ship>& target);

    kit::SignalBus* _signalBus = nullptr;
    MissionSceneController* _sceneController = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
    UIManager* _uiManager = nullptr;
    Weapons::IPreHealthOperationStreamProvider* _streamProvider = nullptr;

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Transform> _camRotateTransform;
    engine::Ref<Units::Ship> _target1;
    engine::Ref<Units::Ship> _target2;
    bool _targetsChosen = false;

    // One live overlay's subscriptions: a copy of the template starts
    // without any.
    engine::Transient<kit::CompositeDisposable> _signalHandles;
    engine::Transient<kit::Disposable> _torpedoFiredHandle;
    engine::Transient<kit::Disposable> _healthOperationStreamHandle;
    engine::Transient<kit::Disposable> _cinematicHandle;
    bool _cinematicSubscribed = false;

    // The finger waits, frame by frame, for the panel it points at; a wait
    // ends when the panel opens or the overlay goes with its level.
    bool _waitingForFirePanel = false;
    bool _waitingForZoomPanel = false;
    float _zoomPulseTime = ZoomPressSeconds;

    // The running animations; a copy of the template starts without any.
    struct Animations {
        kit::Sequence seq;
        kit::Sequence textPromptSeq;
        // The pulse's sprite swap and the paths' press step, each its own tween.
        kit::Sequence swap;
        kit::Sequence press;
    };
    engine::Transient<Animations> _tweens;

    bool _isVisible = false;
    double _timer = 0.0;
    bool target1Hit = false;
    bool target2Hit = false;
    bool cameraTarget2 = false;
    bool cameraZoomed = false;
    bool _joystickTutorialWasSkipped = false;
    bool _isSecondShipShotAt = false;
};

} // namespace Game::Core
