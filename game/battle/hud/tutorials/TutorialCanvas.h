#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Camera;
class GameObject;
class Image;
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

    // The overlay's scene objects, each a named child of `object`, and the
    // component itself.
    static TutorialCanvas* Build(engine::GameObject& object);

    void Inject(kit::DiContainer& container);

    // None until the scene has started, and none again once the ship's
    // object is gone.
    Units::Ship* ShipTarget1() const;
    Units::Ship* ShipTarget2() const;

    void HideAll();
    void TriggerTextPrompt(const std::string& prompt, float delay, float waitDuration);
    void ResetPromptState();

    // Scene references, set when the overlay is built.
    engine::Ref<engine::GameObject> finger2;
    engine::Ref<engine::Image> finger2Image;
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
    void PointFireButton();
    void TryPlaceFingerOnFireButton();
    void ShowJoyStickSequence();
    void ShowZoomSeq2();
    void TryPlaceFingerOnZoomPanel();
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
