#pragma once

#include <functional>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "game/battle/hud/types/BattleUiPanelProperties.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

class MissionHealthBarView;
namespace engine {
class Camera;
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Game {
class MissionSceneController;
}
namespace Game::Core {
class NightVisionUIView;
}
namespace Game::Units {
class CoreGameUnit;
class GameBootstrap;
class IUnitsContainer;
} // namespace Game::Units
namespace Game::Weapons {
class IAmmoFiredSignal;
class IUnitHealthChangedSignal;
class PlayerCameraController;
class PlayerGunSystemsManager;
class Torpedo;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class HintConfiguration;
}

namespace Game::Core::UI {

class CompassView;
class FriendlyShipHitTutorial;
class HeadShotViewController;
class PeriscopeCracksView;
class PeriscopeScaler;
class SubmarineTutorial;

// The frame of the battle HUD, opened by the mission flow for every level
// (and chunk): the remaining-target counter, the health bar, the compass,
// the periscope with its crosshairs and cracked glass, the homing torpedo's
// lock and target icon, the screen flash, the near-miss texts, the
// precision-hit banner, the night-vision overlay, the friendly-ship warning,
// the diving-submarine hint and the skip hint of the end-of-level wait. It is
// made at its first opening and keeps listening, closed between levels,
// until it is destroyed.
//
// A homing shot is followed until the torpedo first damages a unit, leaves
// play (its despawn, after a miss too) or the level ends, so no shot keeps a
// per-frame update alive.
class BattleUiPanel : public Lumarth::UIFramework::UIScreen<BattleUiPanelProperties>,
                      public IBattleUi,
                      public engine::IPointerDownHandler {
public:
    static constexpr std::string_view TemplateName = "BattleUiPanel";
    static constexpr float PeriscopeOpenScale = 3.0f;
    static constexpr float PeriscopeSeconds = 0.8f;
    static constexpr float CrosshairFadeSeconds = 0.5f;
    static constexpr float PeriscopeLead = 0.03f;
    static constexpr float HintsDelay = 1.0f;
    static constexpr float FlashSeconds = 0.25f;
    static constexpr float TargetIconSeconds = 0.25f;
    static constexpr float LockSeconds = 0.5f;
    static constexpr const char* SkipHintKey = "core_skip_hint";
    static constexpr const char* NearMissKey = "core_near_miss";
    static constexpr const char* NearHitKey = "core_near_hit";

    // Editor fields.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _periscope;
    engine::Ref<engine::CanvasGroup> _periscopeCrosshairGroup;
    engine::Ref<PeriscopeScaler> _periscopeScaler;
    engine::Ref<PeriscopeCracksView> _periscopeCracksView;
    engine::Ref<engine::GameObject> _3rdPersonCrosshair;
    engine::Ref<engine::GameObject> _AAHud;
    engine::Ref<NightVisionUIView> _nightVisionAssets;
    engine::Ref<engine::Text> _targetCount;
    engine::Ref<engine::GameObject> _targetCountParticleSystem;
    engine::Ref<engine::GameObject> _shipsIcon;
    engine::Ref<::MissionHealthBarView> _morskHealthBarView;
    engine::Ref<::Game::Core::UI::CompassView> _compassView;
    engine::Ref<engine::Image> _guidedTargetingIndicator;
    engine::Ref<engine::Image> _guidedTorpedoTargetIcon;
    engine::Ref<engine::Text> _guidedMissileDistanceTxt;
    engine::Ref<engine::Image> _screenFlash;
    engine::Ref<engine::GameObject> _nearMissTextObj;
    engine::Ref<engine::GameObject> _nearHitTextObj;
    engine::Ref<engine::GameObject> _skipHint;
    engine::Ref<engine::GameObject> _skipButtonParent;
    engine::Ref<engine::GameObject> _skipLevelButtonObject;
    engine::Ref<FriendlyShipHitTutorial> friendlyShipHitTutorial;
    engine::Ref<SubmarineTutorial> _submarineTutorial;
    engine::Ref<HeadShotViewController> headshotViewController;

    // Registers the template (its tree built in code, each field a child
    // named after it) and gives the panel layer's entry.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }

    // IBattleUi
    void OnHideWhenLoseScreenShowing() override;
    void ShowSkip(std::function<void()> callback) override;
    ::Game::Core::UI::CompassView* CompassView() const override;
    ::MissionHealthBarView* PlayerHealthBar() const override;
    void SetPlayerHealthBarVisibility(bool visible) override;
    engine::GameObject* SkipLevelButtonObject() const override;
    void SetSkipLevelButtonObject(engine::GameObject* button) override;
    void SetVisibility(bool show) override;
    void SetVisibilityPerObject(bool visible) override;
    void SetTargetsCount(int count, bool playAnim) override;

    void OnPointerDown(engine::PointerEventData& eventData) override;

    void OnTogglePeriscope(bool isEnabled, float delay);

    // Mission hints as the configuration says once it has started, else on
    // (no hints of the mission's own); a test hands in its own record (null:
    // the configuration's again).
    void UseHintConfiguration(const Pellan::PellanKeltaIntegration::Load::HintConfiguration* config) {
        _state->hints = config;
    }

    // The state of the lock, for tests and tools.
    bool IsCheckingAim() const { return _state->checkAim; }
    bool IsAimActive() const { return _state->aimActive; }
    bool HomingTorpedoHasTargetSet() const { return _state->homingTorpedoHasTargetSet; }
    bool IsFollowingHomingTorpedo() const { return _state->homingUpdateHandle.Count() > 0; }
    Units::CoreGameUnit* LockTarget() const { return _state->lockTarget.Get(); }
    bool IsPeriscopeOpen() const { return _state->isPeriscopeOpen; }
    bool IsAATurretLevel() const { return _state->AATurretLevel; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void SetHudType();
    void ShowHealthBar(bool shown);
    bool DamageOn() const;
    void CheckAndShowHints();
    void ShowHints();
    bool MissionHintsActive() const;
    void OnShipHealthChanged(const Weapons::IUnitHealthChangedSignal& signal);
    void OnUnitDestroyed(const Weapons::IUnitHealthChangedSignal& signal);
    void OnAmmoFired(const Weapons::IAmmoFiredSignal& signal);
    void OnAmmunitionSwitched(bool homing);
    void ActivateAim();
    void DisableAim();
    void PlaceLockMarker();
    void FollowHomingTorpedo(Weapons::Torpedo& torpedo);
    void StopFollowingHomingTorpedo();
    void ActivateTorpedoTarget();
    void UpdateHomingTorpedoTarget();
    void DeactivateTorpedoTarget();
    void PlayScreenFlash();
    void PlayNearMissSeq(bool isMiss);
    engine::Camera* MainCamera();
    engine::Vector3 ScreenPointOfLockTarget(engine::Camera& camera) const;

    struct State {
        kit::SignalBus* signalBus = nullptr;
        Units::IUnitsContainer* unitsContainer = nullptr;
        Game::MissionSceneController* missionSceneController = nullptr;
        Weapons::PlayerGunSystemsManager* playerGunSystemsManager = nullptr;
        Units::GameBootstrap* gameBootstrap = nullptr;
        Weapons::PlayerCameraController* playerCameraController = nullptr;
        const Pellan::PellanKeltaIntegration::Load::HintConfiguration* hints = nullptr;

        bool AATurretLevel = true;
        bool isCrosshairImageEnabled = false;
        bool isPeriscopeOpen = false;
        engine::Vector3 periscopeInitScale{1.0f};
        bool checkAim = false;
        bool aimActive = false;
        engine::Ref<Units::CoreGameUnit> lockTarget;
        bool homingTorpedoHasTargetSet = false;
        engine::Ref<Weapons::Torpedo> activeHomingTorpedo;
        engine::Ref<engine::Camera> mainCam;
        engine::Ref<engine::Transform> cameraRotationContainer;
        engine::Ref<engine::RectTransform> guidedImageTransform;
        std::function<void()> OnSkip;

        kit::CompositeDisposable disposable;
        kit::CompositeDisposable homingUpdateHandle;
        kit::Disposable targetLockImageUpdate;
        kit::Sequence seq;
        kit::Sequence guidedAimSeq;
        kit::Sequence guidedTargetSeq;
        kit::Sequence periscopeTween;
        kit::Sequence countSeq;
        kit::Sequence flashSeq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
