/*
 * Runs the battle HUD: it builds the panel's template, listens to the mission's signals and moves
 * the periscope, target counter, hints and homing-torpedo markers in answer. Homing aim is a small
 * cycle: switching to homing ammunition makes each frame look for a target, a found target shows
 * the lock marker, and firing hands that target to the torpedo and swaps the marker for an icon
 * that follows it. The search rests until the torpedo's target is released. Services come from the
 * container and may be null, so their users check first.
 */
#include "game/battle/hud/panel/BattleUiPanel.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfigExtensions.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/chunks/LevelChunksView.h"
#include "game/battle/hud/combo/HeadShotViewController.h"
#include "game/battle/hud/compass/CompassView.h"
#include "game/battle/hud/health/EnemyGunDamageHintView.h"
#include "game/battle/hud/health/EnemyHealthView.h"
#include "game/battle/hud/health/EnemyHpBarHandler.h"
#include "game/battle/hud/health/MissionHealthBarView.h"
#include "game/battle/hud/indicators/TargetIndicator.h"
#include "game/battle/hud/indicators/TargetIndicatorTargets.h"
#include "game/battle/hud/nightvision/NightVisionUIView.h"
#include "game/battle/hud/panel/FriendlyShipHitTutorial.h"
#include "game/battle/hud/panel/SubmarineTutorial.h"
#include "game/battle/hud/periscope/NearMissView.h"
#include "game/battle/hud/periscope/PeriscopeCracksView.h"
#include "game/battle/hud/periscope/PeriscopeScaler.h"
#include "game/battle/hud/results/SkipLevelButton.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/weapons/adapter/TargetLockStrategy.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/projectiles/IHomingProjectile.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/IProjectileData.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "game/core/util/scene/SceneObjectExtensions.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/HintConfiguration.h"
#include "game/menus/common/AdsButton.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

namespace {

using Pellan::PellanKeltaIntegration::Load::HintConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Weapons::CameraMode;

// The lock marker appears at 2.5 times its size and transparent, then shrinks to 1.5 times while
// it fades in to 0.8, so it seems to close in on the target.
constexpr float LockMarkerStartScale = 2.5f;
constexpr float LockMarkerScale = 1.5f;
constexpr float LockMarkerAlpha = 0.8f;
constexpr float TargetIconStartScale = 1.25f;
constexpr float CounterPunch = 1.4f;
constexpr float CounterPunchSeconds = 0.5f;
constexpr int CounterPunchVibrato = 2;
constexpr float CounterPunchElasticity = 0.25f;
// Far enough to leave any screen: an icon whose target is behind the camera.
constexpr float BehindCameraFactor = 10000.0f;

// Both forms accept something missing or already destroyed and then do nothing, which is why the
// callers below pass their references without a check.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

void SetActive(engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

engine::Transform* TransformOf(engine::Component* component) {
    return component ? component->transform() : nullptr;
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Places an element by an anchor of its parent, keeping its size.
void Anchor(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position) {
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the same point as the anchor, the position is the gap between matching
    // corners: (40, -200) at the top left puts the element's own top-left corner 40 units right of
    // and 200 below the parent's.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
}

engine::RectTransform* Stretched(engine::RectTransform* rect) {
    // Anchors on opposite corners with no size difference make the element exactly as large as its
    // parent, and keep it so when the parent changes size.
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    return rect;
}

engine::Image* Picture(const char* name, engine::Transform* parent, engine::Color colour, engine::Vector2 at,
                       engine::Vector2 size) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent);
    HudViews::Place(image->rectTransform(), at, size);
    image->SetColor(colour);
    // Decoration must not catch presses meant for what lies beneath it.
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, float fontSize) {
    engine::Text* label = engine::UiFactory::CreateText(name, parent, text);
    label->SetFontSize(fontSize);
    label->raycastTarget = false;
    return label;
}

bool IsHomingAmmunition(const Weapons::AmmoBlueprint* ammunition) {
    Weapons::TorpedoType type{};
    // The type is compared only if the conversion succeeded; otherwise it still holds its initial
    // value and says nothing about the ammunition.
    return ammunition && Weapons::TorpedoTypeConverter::ReturnTorpedoType(*ammunition, type) &&
           type == Weapons::TorpedoType::HomingTorpedo;
}

// A homing torpedo: a torpedo that takes a target to steer at.
Weapons::Torpedo* AsHomingTorpedo(Weapons::IProjectile* projectile) {
    // A null projectile passes through both casts as null, so callers need to check only the
    // result.
    auto* torpedo = dynamic_cast<Weapons::Torpedo*>(projectile);
    return torpedo && dynamic_cast<Weapons::IHomingProjectile*>(projectile) ? torpedo : nullptr;
}

} // namespace

// Nothing here is required: a service that is not registered stays null, and the feature that
// needs it is skipped.
void BattleUiPanel::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.signalBus = container.TryResolve<kit::SignalBus>();
    state.unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    state.missionSceneController = container.TryResolve<Game::MissionSceneController>();
    state.playerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    state.gameBootstrap = container.TryResolve<Units::GameBootstrap>();
    state.playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
}

// Asks the scene only while no live camera is cached, so a camera that appears late, or replaces a
// destroyed one, is picked up by the next call. The result can still be null.
engine::Camera* BattleUiPanel::MainCamera() {
    State& state = *_state;
    // The scene may hand its camera out after the panel was made.
    if (!state.mainCam && state.missionSceneController) {
        state.mainCam = state.missionSceneController->MissionCamera();
        state.cameraRotationContainer = TransformOf(state.mainCam.Get());
    }
    return state.mainCam.Get();
}

// Injection comes first, because the camera, the hiding and the subscriptions all read the
// injected services. The panel is hidden before it subscribes, and the level-started signal later
// shows it.
void BattleUiPanel::OnCreated() {
    State& state = *_state;
    HudViews::InjectFromMission(*this, TemplateName);
    // In the language of the run, chosen after the template was built.
    for (const char* path : {"_skipHint/Text", "friendlyShipHitTutorial/Text", "_submarineTutorial/Text"}) {
        // The template stores a localisation key as the label's text, and here the key is replaced
        // by its translation. The paths must match the object names used in the template; a path
        // that finds nothing is skipped, and its label goes on showing the key.
        if (engine::Transform* found = transform()->Find(path)) {
            if (auto* label = found->gameObject()->GetComponent<engine::Text>()) {
                label->SetText(LocaHelper::GetText(label->text()));
            }
        }
    }
    MainCamera();
    state.guidedImageTransform = RectOf(_guidedTargetingIndicator.Get());
    if (PeriscopeScaler* scaler = _periscopeScaler.Get()) {
        // The rest size from which every opening and closing is worked out, so it has to be read
        // before the first periscope animation.
        state.periscopeInitScale = scaler->GetAspectAppliedScale();
    }
    if (HeadShotViewController* banner = headshotViewController.Get()) {
        banner->Initialize();
    }
    SetVisibility(false);

    kit::SignalBus* bus = state.signalBus;
    // Without a bus nothing announces a level, so the panel stays hidden as it was left above.
    if (!bus) {
        return;
    }
    kit::CompositeDisposable& subscriptions = state.disposable;
    subscriptions.Add(bus->Subscribe<LevelStartedSignal>([this] { OnLevelStarted(); }));
    subscriptions.Add(bus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); }));
    subscriptions.Add(bus->Subscribe<Weapons::IUnitHealthChangedSignal>(
        [this](const Weapons::IUnitHealthChangedSignal& signal) { OnShipHealthChanged(signal); }));
    subscriptions.Add(bus->Subscribe<Weapons::IUnitDestroyedSignal>(
        [this](const Weapons::IUnitDestroyedSignal& signal) { OnUnitDestroyed(signal); }));
    subscriptions.Add(bus->Subscribe<Weapons::IAmmoFiredSignal>(
        [this](const Weapons::IAmmoFiredSignal& signal) { OnAmmoFired(signal); }));
    subscriptions.Add(bus->Subscribe<Weapons::PrecisionStrikeSignal>([this] {
        if (HeadShotViewController* banner = headshotViewController.Get()) {
            banner->PlayPrecisionBannerAnim();
        }
    }));
    // The flag is turned round: cinematic mode on means the HUD's objects go off.
    subscriptions.Add(bus->Subscribe<CoreSignals::ToggleCinematicUISignal>(
        [this](const CoreSignals::ToggleCinematicUISignal& signal) { SetVisibilityPerObject(!signal.Enable); }));
    subscriptions.Add(bus->Subscribe<CoreSignals::TogglePeriscopeSignal>(
        [this](const CoreSignals::TogglePeriscopeSignal& signal) { OnTogglePeriscope(signal.IsEnabled, signal.Delay); }));
    subscriptions.Add(bus->Subscribe<CoreSignals::TriggerScreenFlashSignal>([this] { PlayScreenFlash(); }));
    subscriptions.Add(bus->Subscribe<CoreSignals::PlayNearMissSignal>(
        [this](const CoreSignals::PlayNearMissSignal& signal) { PlayNearMissSeq(signal.IsMiss); }));
    subscriptions.Add(bus->Subscribe<Weapons::AmmunitionSwitchedSignal>(
        [this](const Weapons::AmmunitionSwitchedSignal& signal) {
            // Only the kind of ammunition is passed on; a null blueprint counts as not homing and
            // so ends the aiming.
            OnAmmunitionSwitched(IsHomingAmmunition(signal.AmmoBlueprint));
        }));
    if (Weapons::PlayerCameraController* cameras = state.playerCameraController) {
        // Every change of camera mode looks at the periscope again; the
        // current mode comes at once.
        subscriptions.Add(cameras->ActiveCameraModeProperty().Subscribe(
            [this](CameraMode) { OnTogglePeriscope(_state->isCrosshairImageEnabled, 0.0f); }));
    }
}

void BattleUiPanel::OnOpening() {
    State& state = *_state;
    // The overlay goes with the closed panel; the next level opens it anew.
    state.periscopeTween.Kill();
    // The flag and the object are reset together. If the flag still said open while the overlay
    // was off, the next request to open would count as already done and show nothing.
    state.isPeriscopeOpen = false;
    SetActive(_periscope, false);
    SetActive(_periscopeCracksView.Get(), true);
    SetActive(_compassView.Get(), true);
    SetHudType();
    SetActive(_nearMissTextObj, false);
    SetActive(_nearHitTextObj, false);
    SetActive(_skipHint, false);
}

void BattleUiPanel::OnOpened() {
    ShowHealthBar(DamageOn());
}

void BattleUiPanel::OnDestroyed() {
    State& state = *_state;
    // These handlers capture the panel by plain pointer, so none of them may outlive it. The
    // sequences are stopped for the same reason: they animate the panel's elements.
    state.disposable.Dispose();
    state.homingUpdateHandle.Dispose();
    state.targetLockImageUpdate.Dispose();
    state.seq.Kill();
    state.guidedTargetSeq.Kill();
    state.guidedAimSeq.Kill();
    state.periscopeTween.Kill();
    state.countSeq.Kill();
    state.flashSeq.Kill();
}

bool BattleUiPanel::DamageOn() const {
    // Without properties or a level configuration, damage counts as off and the health bar stays
    // hidden.
    return Properties && Properties->RuntimeConfig && Properties->RuntimeConfig->DamageOn;
}

void BattleUiPanel::SetHudType() {
    const LevelRuntimeConfig* level = Properties ? Properties->RuntimeConfig.get() : nullptr;
    // All three must hold: a known level, planes in it, and the bonus airplane type. A normal
    // level that merely has planes keeps the periscope.
    _state->AATurretLevel =
        level && LevelConfigExtensions::LevelHasPlanes(*level) && level->LevelType() == LevelType::BonusAirplane;
}

void BattleUiPanel::ShowHealthBar(bool shown) {
    SetActive(_morskHealthBarView.Get(), shown);
}

void BattleUiPanel::OnLevelStarted() {
    SetVisibility(true);
    CheckAndShowHints();
    ShowHealthBar(DamageOn());
}

void BattleUiPanel::OnLevelEnded() {
    State& state = *_state;
    // Cleared first, so the per-frame search cannot lock again after the level. Aiming comes back
    // only when a later ammunition switch reports homing ammunition.
    state.checkAim = false;
    DisableAim();
    // A torpedo still running when the level ends is followed no more, and
    // the next level's lock must not wait for it.
    if (state.homingTorpedoHasTargetSet) {
        DeactivateTorpedoTarget();
    }
    StopFollowingHomingTorpedo();
}

// Fades the whole panel through its group, while the objects under it stay active and keep
// updating. The bar has a second condition, since it also depends on the level's damage setting.
void BattleUiPanel::SetVisibility(bool show) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(show ? 1.0f : 0.0f);
    }
    ShowHealthBar(show && DamageOn());
    if (kit::SignalBus* bus = _state->signalBus) {
        bus->Fire(CoreSignals::TutorialVisibilitySignal(show));
    }
    OnTogglePeriscope(show, 0.0f);
}

// Unlike the group fade, this switches single objects off and on. What is not named here, such as
// the screen flash or the tutorials, keeps its own state during a cinematic.
void BattleUiPanel::SetVisibilityPerObject(bool visible) {
    _state->periscopeTween.Kill();
    OnTogglePeriscope(visible, 0.0f);
    SetActive(_targetCount.Get(), visible);
    SetActive(_morskHealthBarView.Get(), visible);
    SetActive(_nightVisionAssets.Get(), visible);
    SetActive(_shipsIcon, visible);
    SetActive(_skipButtonParent, visible);
    SetActive(_compassView.Get(), visible);
}

// Chooses one of three aiming views. With the HUD enabled, the vehicle camera gets the
// third-person crosshair, an anti-aircraft level in another camera mode gets its own crosshair,
// and otherwise the periscope opens. With the HUD disabled, all three are closed.
void BattleUiPanel::OnTogglePeriscope(bool isEnabled, float delay) {
    State& state = *_state;
    // Remembered because a change of camera mode calls this method again with the stored value.
    state.isCrosshairImageEnabled = isEnabled;
    const CameraMode mode =
        state.playerCameraController ? state.playerCameraController->ActiveCameraMode() : CameraMode::GunFP;
    SetActive(_3rdPersonCrosshair, mode == CameraMode::VehicleTP && isEnabled);
    bool open = mode != CameraMode::VehicleTP && isEnabled;
    if (state.AATurretLevel) {
        // Anti-aircraft levels aim through their own crosshair, never the periscope.
        SetActive(_AAHud, open);
        open = false;
    }
    // Camera changes and repeated requests often ask for the state already reached; returning here
    // keeps the animation from starting over. The two plain crosshairs above have been updated by
    // then.
    if (open == state.isPeriscopeOpen) {
        return;
    }
    // The older sequence is completed, not just dropped. A closing one switches the overlay off as
    // it completes, and that has to happen before the opening below switches it on.
    state.periscopeTween.Kill(true);
    const float from = delay + PeriscopeLead;
    engine::GameObject* periscope = _periscope.Get();
    engine::Transform* overlay = periscope ? periscope->transform() : nullptr;
    engine::CanvasGroup* crosshairs = _periscopeCrosshairGroup.Get();
    const engine::Vector3 base = state.periscopeInitScale;
    // The sequence may finish after the overlay was destroyed, so its callbacks go through a
    // reference that can be checked.
    engine::Ref<engine::GameObject> ref = periscope;
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    if (open) {
        state.isPeriscopeOpen = true;
        if (overlay) {
            // The overlay is put at its starting scale before it is switched on; otherwise it
            // could show for a moment at the scale of its last use.
            overlay->SetLocalScale(base * PeriscopeOpenScale);
            periscope->SetActive(true);
        }
        if (crosshairs) {
            crosshairs->SetAlpha(0.0f);
        }
        seq.AppendInterval(delay);
        // Opening runs from the base scale times the open factor down or up to the base, and
        // closing runs the same way back. Both begin after the requested delay plus the fixed
        // lead.
        seq.Insert(from, engine::TransformTweens::DOScale(overlay, base, PeriscopeSeconds).SetEase(kit::Ease::OutQuad));
        seq.Insert(from, engine::UiTweens::DOFade(crosshairs, 1.0f, CrosshairFadeSeconds));
        seq.OnComplete([ref, base] {
            if (engine::GameObject* live = ref.Get()) {
                live->transform()->SetLocalScale(base);
            }
        });
    } else {
        state.isPeriscopeOpen = false;
        if (overlay) {
            overlay->SetLocalScale(base);
        }
        if (crosshairs) {
            crosshairs->SetAlpha(1.0f);
        }
        seq.Insert(from, engine::TransformTweens::DOScale(overlay, base * PeriscopeOpenScale, PeriscopeSeconds)
                             .SetEase(kit::Ease::Linear));
        seq.Insert(PeriscopeLead, engine::UiTweens::DOFade(crosshairs, 0.0f, CrosshairFadeSeconds));
        seq.OnComplete([ref, base] {
            if (engine::GameObject* live = ref.Get()) {
                // The overlay stays active until the closing has played out. The scale is then put
                // back to its base, so no enlarged or reduced size is left behind on the inactive
                // object.
                live->SetActive(false);
                live->transform()->SetLocalScale(base);
            }
        });
    }
    state.periscopeTween = seq;
    SetActive(_periscopeCracksView.Get(), !isEnabled);
}

void BattleUiPanel::SetTargetsCount(int count, bool playAnim) {
    State& state = *_state;
    // No targets left means no indicators either, so the engine-wide list is emptied. This happens
    // with or without the animation: a count of 0 clears the list and the label reads "0".
    if (count < 1) {
        TargetIndicator::Targets(gameObject()->engine()).Clear();
    }
    engine::Text* label = _targetCount.Get();
    if (label) {
        label->SetText(std::to_string(count));
    }
    if (!playAnim) {
        return;
    }
    state.countSeq.Kill(true);
    if (label) {
        engine::Transform* bump = label->transform();
        // A punch swings around the scale it starts from. Starting again from a half-finished one
        // would build up, so the old sequence is ended and the scale set to 1 first.
        bump->SetLocalScale(engine::Vector3(1.0f));
        kit::Sequence seq = kit::Tweens::Sequence();
        seq.SetTarget(this);
        seq.Append(engine::TransformTweens::DOPunchScale(bump, engine::Vector3(CounterPunch), CounterPunchSeconds,
                                                         CounterPunchVibrato, CounterPunchElasticity)
                       .SetEase(kit::Ease::InOutQuad));
        engine::Ref<engine::Transform> ref = bump;
        seq.OnComplete([ref] {
            if (engine::Transform* live = ref.Get()) {
                live->SetLocalScale(engine::Vector3(1.0f));
            }
        });
        state.countSeq = seq;
    }
    if (engine::GameObject* burst = _targetCountParticleSystem.Get()) {
        SceneObjectExtensions::Reset(*burst);
    }
}

// Replaces any earlier callback. The hint stays up until the player presses, and its being active
// is what makes a press count as a skip.
void BattleUiPanel::ShowSkip(std::function<void()> callback) {
    SetActive(_skipHint, true);
    _state->OnSkip = std::move(callback);
}

void BattleUiPanel::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    engine::GameObject* hint = _skipHint.Get();
    // Presses arrive here at other times too. The stored callback is not cleared after use, so
    // this test is what keeps a later press from running it again.
    if (!hint || !hint->activeSelf()) {
        return;
    }
    // Held here: the callback may end the wait and close the panel.
    std::function<void()> skip = _state->OnSkip;
    if (skip) {
        skip();
    }
    SetActive(_skipHint, false);
}

void BattleUiPanel::OnHideWhenLoseScreenShowing() {
    ShowHealthBar(false);
}

::Game::Core::UI::CompassView* BattleUiPanel::CompassView() const {
    return _compassView.Get();
}

::MissionHealthBarView* BattleUiPanel::PlayerHealthBar() const {
    return _morskHealthBarView.Get();
}

void BattleUiPanel::SetPlayerHealthBarVisibility(bool visible) {
    if (::MissionHealthBarView* bar = PlayerHealthBar()) {
        bar->SetVisibility(visible);
    }
}

engine::GameObject* BattleUiPanel::SkipLevelButtonObject() const {
    return _skipLevelButtonObject.Get();
}

void BattleUiPanel::SetSkipLevelButtonObject(engine::GameObject* button) {
    _skipLevelButtonObject = button;
}

// Hints set on the panel's state win over the global configuration. Before the configuration has
// finished loading the answer is false, since its section may not be read yet.
bool BattleUiPanel::MissionHintsActive() const {
    if (const HintConfiguration* hints = _state->hints) {
        return hints->MissionHintsActive;
    }
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() && config->Get<HintConfiguration>().MissionHintsActive;
}

void BattleUiPanel::CheckAndShowHints() {
    if (MissionHintsActive()) {
        return;
    }
    // A level started during the previous wait replaces that wait, so only one call is pending.
    // The call holds a checked reference, because the panel may be gone when the delay ends.
    _state->seq.Kill();
    engine::Ref<BattleUiPanel> self = this;
    _state->seq = kit::Tweens::DelayedCall(HintsDelay, [self] {
        if (BattleUiPanel* live = self.Get()) {
            live->ShowHints();
        }
    });
}

void BattleUiPanel::ShowHints() {
    State& state = *_state;
    Units::IUnitsContainer* units = state.unitsContainer;
    if (!units) {
        return;
    }
    // The friendly ships are looked at only when the level has some; the tutorial then searches
    // among them with the mission camera.
    if (units->TotalFriendlyUnits() > 0) {
        if (FriendlyShipHitTutorial* warning = friendlyShipHitTutorial.Get()) {
            warning->SearchForFriendlyShip(units->FriendlyShips(), MainCamera());
        }
    }
    // The level the bootstrap has built is preferred; the configuration the panel was opened with
    // serves only when the bootstrap has none.
    const LevelRuntimeConfig* built = state.gameBootstrap ? state.gameBootstrap->CurrentLevelConfig() : nullptr;
    if (!built && Properties) {
        built = Properties->RuntimeConfig.get();
    }
    const ::Game::UnitType diving[] = {::Game::UnitType::SubmarineDive, ::Game::UnitType::TritonDive};
    // The diving hint needs a level that is not under water and at least one unit that can dive.
    // With no known configuration it is left out.
    if (built && built->EnvironmentType() != LevelEnvironmentType::Underwater && units->HasUnits(diving)) {
        if (SubmarineTutorial* hint = _submarineTutorial.Get()) {
            hint->Show();
        }
    }
}

void BattleUiPanel::OnShipHealthChanged(const Weapons::IUnitHealthChangedSignal& signal) {
    const Weapons::IHealthOperationData* operation = signal.OperationData();
    // Positive amounts are healing and end here: +10 is ignored, while -10 goes on, and so does 0.
    if (!operation || operation->Amount() > 0) {
        return;
    }
    Units::IGameUnit* receiver = signal.Receiver();
    const Units::CoreGameUnit* unit = receiver ? receiver->CoreGameUnit() : nullptr;
    if (unit && unit->UnitType() == ::Game::UnitType::Hospital) {
        const auto* health = dynamic_cast<const Weapons::IHaveHealthPoints*>(receiver);
        // A hospital ship with health left brings up the warning. The hit that takes its last
        // point does not, since nothing is left to spare.
        if (health && health->CurrentHealthPoints() > 0) {
            if (FriendlyShipHitTutorial* warning = friendlyShipHitTutorial.Get()) {
                warning->Show();
            }
        }
    }
    SetActive(_periscopeCracksView.Get(), true);
}

void BattleUiPanel::OnUnitDestroyed(const Weapons::IUnitHealthChangedSignal& signal) {
    Units::IGameUnit* receiver = signal.Receiver();
    const Units::CoreGameUnit* lock = _state->lockTarget.Get();
    // The units are compared by identity. The check for a missing lock matters: a receiver without
    // a core unit gives null and would otherwise match an empty lock.
    if (receiver && lock && receiver->CoreGameUnit() == lock) {
        // Only the marker goes. The next frame's search, if homing ammunition is still selected,
        // finds another target and shows the marker anew.
        DisableAim();
    }
}

void BattleUiPanel::OnAmmunitionSwitched(bool homing) {
    _state->checkAim = homing;
}

// Runs the aim in three states: off when the ammunition is not homing, resting while a torpedo has
// its target, and otherwise searching along the camera's view.
void BattleUiPanel::Update() {
    State& state = *_state;
    // Repeated on every frame without homing ammunition. Each step has no further effect once
    // done, so a switch of ammunition needs only to clear the flag.
    if (!state.checkAim) {
        state.aimActive = false;
        SetActive(_guidedTargetingIndicator.Get(), false);
        state.targetLockImageUpdate.Dispose();
        return;
    }
    // Resting here also protects the lock: the torpedo icon reads the same stored target, and a
    // new search would make it jump to whatever the camera now looks at.
    if (state.homingTorpedoHasTargetSet) {
        return;
    }
    engine::Camera* camera = MainCamera();
    Units::CoreGameUnit* target = nullptr;
    bool found = false;
    if (camera && state.unitsContainer) {
        const engine::Transform* view = camera->transform();
        found = Weapons::TargetLockStrategy::FindTargetToLock(state.unitsContainer->EnemyShips(), view->position(),
                                                              view->forward(), target);
    }
    // Stored on each search, even if the aim is already on. When the view moves straight from one
    // enemy to another, the marker follows the new one without playing its entrance again; only
    // found and lost start or stop it.
    state.lockTarget = target;
    if (found != state.aimActive) {
        if (state.aimActive) {
            DisableAim();
        } else {
            ActivateAim();
        }
    }
}

void BattleUiPanel::ActivateAim() {
    State& state = *_state;
    engine::Image* marker = _guidedTargetingIndicator.Get();
    SetActive(marker, true);
    state.aimActive = true;
    // Ended before the starting values are set, since completing it would write its own final
    // scale and alpha over them.
    state.guidedAimSeq.Kill(true);
    if (marker) {
        marker->transform()->SetLocalScale(engine::Vector3(LockMarkerStartScale));
        EngineExtensions::SetAlpha(marker, 0.0f);
        kit::Sequence seq = kit::Tweens::Sequence();
        seq.SetTarget(this);
        seq.Append(engine::TransformTweens::DOScale(marker->transform(), LockMarkerScale, LockSeconds));
        seq.Join(engine::UiTweens::DOFade(marker, LockMarkerAlpha, LockSeconds));
        state.guidedAimSeq = seq;
    }
    engine::Ref<BattleUiPanel> self = this;
    // Placed in late update, after this frame's search has chosen the target, so the marker does
    // not trail it by a frame.
    state.targetLockImageUpdate = kit::Observables::EveryLateUpdate().Subscribe([self](int64_t) {
        if (BattleUiPanel* live = self.Get()) {
            live->PlaceLockMarker();
        }
    });
}

// Leaves the stored target alone on purpose of order: firing calls this and then still places the
// torpedo's icon on that target.
void BattleUiPanel::DisableAim() {
    State& state = *_state;
    state.aimActive = false;
    SetActive(_guidedTargetingIndicator.Get(), false);
    state.targetLockImageUpdate.Dispose();
}

engine::Vector3 BattleUiPanel::ScreenPointOfLockTarget(engine::Camera& camera) const {
    const Units::CoreGameUnit* target = _state->lockTarget.Get();
    // Without a target the answer is the zero point, which looks like a real screen corner, so
    // callers make sure of a target beforehand.
    return target ? camera.WorldToScreenPoint(target->transform()->position()) : engine::Vector3(0.0f);
}

void BattleUiPanel::PlaceLockMarker() {
    engine::RectTransform* marker = _state->guidedImageTransform.Get();
    engine::Camera* camera = MainCamera();
    if (!marker || !camera || !_state->lockTarget) {
        return;
    }
    const engine::Vector3 screen = ScreenPointOfLockTarget(*camera);
    // Only the screen position is kept; the third value is the distance from the camera and would
    // push a flat marker out of its plane.
    marker->SetPosition(engine::Vector3(screen.x, screen.y, 0.0f));
}

void BattleUiPanel::OnAmmoFired(const Weapons::IAmmoFiredSignal& signal) {
    State& state = *_state;
    Weapons::Ammo* ammo = signal.Ammo();
    // Enemies fire through the same signal, so a shot counts only while a lock is shown and the
    // player's own guns own the ammunition.
    if (!state.aimActive || !ammo || !state.playerGunSystemsManager ||
        !state.playerGunSystemsManager->IsOwnedByPlayer(Weapons::OwnerRef::Of(ammo))) {
        return;
    }
    Units::CoreGameUnit* target = state.lockTarget.Get();
    if (!target) {
        return;
    }
    for (Weapons::IProjectile* projectile : signal.Projectiles()) {
        Weapons::Torpedo* torpedo = AsHomingTorpedo(projectile);
        if (!torpedo) {
            continue;
        }
        // The cast cannot fail here, because the helper above returned a torpedo only after making
        // the same cast.
        dynamic_cast<Weapons::IHomingProjectile*>(projectile)->SetTarget(target->transform());
        // Set before the following starts: its update treats an empty torpedo reference as one
        // that is gone and would stop at once.
        state.activeHomingTorpedo = torpedo;
        ActivateTorpedoTarget();
        FollowHomingTorpedo(*torpedo);
        // The first homing torpedo of a salvo takes the lock. With three fired together, the other
        // two get no target from this panel, as there is one icon and one followed torpedo.
        return;
    }
}

void BattleUiPanel::FollowHomingTorpedo(Weapons::Torpedo& torpedo) {
    State& state = *_state;
    kit::CompositeDisposable& follow = state.homingUpdateHandle;
    // Drops the subscriptions of the torpedo followed before but leaves the collection usable for
    // the ones added below.
    follow.Clear();
    kit::SignalBus* bus = state.signalBus;
    if (!bus) {
        return;
    }
    const Weapons::IProjectileData* data = torpedo.ObjectData();
    const double lifeTime = data ? data->LifeTime() : 0.0;
    engine::Engine* engine = &gameObject()->engine();
    // With a life of 12 seconds and a launch at 30, damage up to time 42 can end the follow;
    // anything later is taken for another shot's. Without data the life is 0.
    const double hitsUntil = engine->GetTime().time + lifeTime;
    const Weapons::OwnerRef shooter = Weapons::OwnerRef::Of(static_cast<Weapons::IProjectile*>(&torpedo));
    // Serves only as an identity in the comparisons below and is not dereferenced there, as the
    // torpedo may already be gone.
    const Weapons::IProjectile* projectile = &torpedo;
    engine::Ref<BattleUiPanel> self = this;

    // Its first damage to a unit within its life ends the follow.
    follow.Add(bus->Subscribe<Weapons::IUnitHealthChangedSignal>(
        [self, shooter, hitsUntil, engine](const Weapons::IUnitHealthChangedSignal& signal) {
            BattleUiPanel* live = self.Get();
            if (!live || !(signal.Operator() == shooter) || engine->GetTime().time > hitsUntil) {
                return;
            }
            live->DeactivateTorpedoTarget();
            // Comes last, because it drops the very subscription this handler belongs to; no
            // captured value may be read after it.
            live->StopFollowingHomingTorpedo();
        }));
    follow.Add(kit::Observables::EveryLateUpdate().Subscribe([self](int64_t) {
        if (BattleUiPanel* live = self.Get()) {
            live->UpdateHomingTorpedoTarget();
        }
    }));
    // A shared flag, since the handler's captures are constant: it lets the first collision count
    // and the later ones of the same torpedo pass.
    auto collided = std::make_shared<bool>(false);
    follow.Add(bus->Subscribe<Weapons::IProjectileCollisionSignal>(
        [self, projectile, collided](const Weapons::IProjectileCollisionSignal& signal) {
            BattleUiPanel* live = self.Get();
            if (!live || *collided || signal.Projectile() != projectile) {
                return;
            }
            *collided = true;
            // Releases the target but keeps the follow, which then ends with the damage or when
            // the torpedo leaves play.
            live->DeactivateTorpedoTarget();
        }));
    // Leaving play, a miss too, ends it: nothing is left to follow.
    follow.Add(bus->Subscribe<Weapons::IBlueprintObjectDeSpawnedSignal>(
        [self, projectile](const Weapons::IBlueprintObjectDeSpawnedSignal& signal) {
            BattleUiPanel* live = self.Get();
            if (!live || dynamic_cast<const Weapons::IProjectile*>(signal.BlueprintObject()) != projectile) {
                return;
            }
            // A collision may have released the target already. Releasing it twice would set the
            // icon back to full size and play its shrinking again.
            if (live->_state->homingTorpedoHasTargetSet) {
                live->DeactivateTorpedoTarget();
            }
            live->StopFollowingHomingTorpedo();
        }));
}

void BattleUiPanel::StopFollowingHomingTorpedo() {
    _state->homingUpdateHandle.Clear();
}

void BattleUiPanel::ActivateTorpedoTarget() {
    State& state = *_state;
    DisableAim();
    engine::Image* icon = _guidedTorpedoTargetIcon.Get();
    SetActive(icon, true);
    // Set even when there is no icon, because this flag is what rests the lock search in the
    // update.
    state.homingTorpedoHasTargetSet = true;
    if (!icon) {
        return;
    }
    engine::Camera* camera = MainCamera();
    engine::RectTransform* panel = RectOf(this);
    if (camera && panel) {
        const engine::Vector3 screen = ScreenPointOfLockTarget(*camera);
        engine::Vector2 local(0.0f);
        // Gives the icon a place at once, in the panel's own coordinates, so it does not appear
        // where the last torpedo left it. From the next late update on, the follow moves it.
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, engine::Vector2(screen.x, screen.y),
                                                                          local);
        icon->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    state.guidedTargetSeq.Kill(true);
    icon->transform()->SetLocalScale(engine::Vector3(TargetIconStartScale));
    EngineExtensions::SetAlpha(icon, 0.0f);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    // This easing overshoots: the icon goes from 1.25 to a little under 1 and then settles there.
    seq.Append(engine::TransformTweens::DOScale(icon->transform(), 1.0f, TargetIconSeconds).SetEase(kit::Ease::OutBack));
    seq.Join(engine::UiTweens::DOFade(icon, 1.0f, TargetIconSeconds).SetEase(kit::Ease::OutBack));
    state.guidedTargetSeq = seq;
}

void BattleUiPanel::UpdateHomingTorpedoTarget() {
    State& state = *_state;
    const Units::CoreGameUnit* target = state.lockTarget.Get();
    const Weapons::Torpedo* torpedo = state.activeHomingTorpedo.Get();
    if (!torpedo) {
        // Gone without a word (a level taken down): nothing left to follow.
        StopFollowingHomingTorpedo();
        return;
    }
    engine::Camera* camera = MainCamera();
    engine::Image* icon = _guidedTorpedoTargetIcon.Get();
    // If the target is gone but the torpedo still runs, the icon and its distance stay as they
    // last were until the follow ends.
    if (!target || !camera || !icon) {
        return;
    }
    engine::Vector3 screen = ScreenPointOfLockTarget(*camera);
    // A negative depth means the target is behind the camera, where its projected point would
    // still fall on the screen. A horizontal position of 300 becomes 3,000,000 and takes the icon
    // out of view.
    if (screen.z < 0.0f) {
        screen.x *= BehindCameraFactor;
    }
    icon->transform()->SetPosition(engine::Vector3(screen.x, screen.y, 0.0f));
    if (engine::Text* distance = _guidedMissileDistanceTxt.Get()) {
        // The straight line from torpedo to target, with two decimals: points 120 units apart read
        // "120.00m".
        const float metres = glm::length(target->transform()->position() - torpedo->transform()->position());
        distance->SetText(kit::NumberFormat::Format(metres, "F2") + "m");
    }
}

void BattleUiPanel::DeactivateTorpedoTarget() {
    State& state = *_state;
    state.guidedTargetSeq.Kill(true);
    if (engine::Image* icon = _guidedTorpedoTargetIcon.Get()) {
        // Completing the entrance and setting full size gives the shrinking the same start,
        // however early the torpedo was stopped.
        icon->transform()->SetLocalScale(engine::Vector3(1.0f));
        kit::Sequence seq = kit::Tweens::Sequence();
        seq.SetTarget(this);
        seq.Append(engine::TransformTweens::DOScale(icon->transform(), 0.0f, TargetIconSeconds));
        seq.Join(engine::UiTweens::DOFade(icon, 0.0f, TargetIconSeconds));
        state.guidedTargetSeq = seq;
    }
    // Lets the update search for a lock again, even while the icon is still shrinking.
    state.homingTorpedoHasTargetSet = false;
}

void BattleUiPanel::PlayScreenFlash() {
    State& state = *_state;
    engine::Image* flash = _screenFlash.Get();
    if (!flash) {
        return;
    }
    // A flash during a flash starts again; the first one's end would
    // otherwise switch the second off.
    state.flashSeq.Kill();
    flash->gameObject()->SetActive(true);
    EngineExtensions::SetAlpha(flash, 1.0f);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Append(engine::UiTweens::DOFade(flash, 0.0f, FlashSeconds));
    engine::Ref<engine::Image> ref = flash;
    // The flash covers the whole screen, so once transparent it is switched off and not left to be
    // drawn unseen.
    seq.OnComplete([ref] { SetActive(ref.Get(), false); });
    state.flashSeq = seq;
}

void BattleUiPanel::PlayNearMissSeq(bool isMiss) {
    // Switched off before it is switched on, so a second message of the same kind in a row enables
    // its object afresh. The two texts share one place, and showing one hides the other.
    SetActive(_nearMissTextObj, false);
    if (isMiss) {
        SetActive(_nearMissTextObj, true);
        SetActive(_nearHitTextObj, false);
    } else {
        SetActive(_nearHitTextObj, false);
        SetActive(_nearHitTextObj, true);
    }
}

Lumarth::UIFramework::ScreenInfo BattleUiPanel::RegisterTemplate(engine::Engine& engine) {
    // The enemy bars the panel's handler makes.
    EnemyHealthView::RegisterTemplates(engine);
    const std::string name(TemplateName);
    // The builder captures nothing, so the registry may run it after this call has returned.
    // Creation order is also drawing order: later children lie over earlier ones and get a press
    // first.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        engine::RectTransform* rect = Stretched(root.AddComponent<engine::RectTransform>());
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto* panel = root.AddComponent<BattleUiPanel>();
        panel->_canvasGroup = group;
        const engine::Vector2 top(0.5f, 1.0f);
        const engine::Vector2 topLeft(0.0f, 1.0f);

        // The periscope's ring, its crosshairs fading with it.
        engine::Image* periscope = engine::UiFactory::CreateImage("_periscope", rect);
        Stretched(periscope->rectTransform());
        periscope->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
        periscope->raycastTarget = false;
        // Read for the overlay's base scale; on an object of its own, which
        // wakes with the panel, so its own start never lands in the middle of
        // the overlay's opening.
        engine::RectTransform* scaler = engine::UiFactory::CreateRect("_periscopeScaler", rect);
        panel->_periscopeScaler = scaler->gameObject()->AddComponent<PeriscopeScaler>();
        // The crosshairs are a child of the ring, so they scale and switch off with it, while
        // their own group lets them fade at a different time.
        engine::RectTransform* crosshairs = Stretched(engine::UiFactory::CreateRect("_periscopeCrosshairGroup", periscope->transform()));
        panel->_periscopeCrosshairGroup = crosshairs->gameObject()->AddComponent<engine::CanvasGroup>();
        Picture("Horizontal", crosshairs, engine::Color(0.1f, 0.1f, 0.1f, 0.9f), engine::Vector2(0.0f),
                engine::Vector2(900.0f, 4.0f));
        Picture("Vertical", crosshairs, engine::Color(0.1f, 0.1f, 0.1f, 0.9f), engine::Vector2(0.0f),
                engine::Vector2(4.0f, 900.0f));
        // Starts off, in step with the closed state that the panel's opening sets.
        periscope->gameObject()->SetActive(false);
        panel->_periscope = periscope->gameObject();

        PeriscopeCracksView* cracks = PeriscopeCracksView::Create(rect);
        cracks->gameObject()->SetName("_periscopeCracksView");
        panel->_periscopeCracksView = cracks;

        engine::Image* thirdPerson = Picture("_3rdPersonCrosshair", rect, engine::Color(1.0f, 1.0f, 1.0f, 0.8f),
                                             engine::Vector2(0.0f), engine::Vector2(64.0f));
        thirdPerson->gameObject()->SetActive(false);
        panel->_3rdPersonCrosshair = thirdPerson->gameObject();
        engine::Image* antiAir = Picture("_AAHud", rect, engine::Color(1.0f, 0.9f, 0.3f, 0.8f), engine::Vector2(0.0f),
                                         engine::Vector2(240.0f));
        antiAir->gameObject()->SetActive(false);
        panel->_AAHud = antiAir->gameObject();

        NightVisionUIView* nightVision = NightVisionUIView::Create(rect);
        nightVision->gameObject()->SetName("_nightVisionAssets");
        panel->_nightVisionAssets = nightVision;

        TargetIndicator::Create(rect);

        auto* compass = ::Game::Core::UI::CompassView::Create(rect);
        compass->gameObject()->SetName("_compassView");
        Anchor(RectOf(compass), top, engine::Vector2(0.0f, -40.0f));
        panel->_compassView = compass;

        engine::Image* ships = Picture("_shipsIcon", rect, engine::Color(0.9f, 0.9f, 0.9f, 1.0f), engine::Vector2(0.0f),
                                       engine::Vector2(72.0f));
        Anchor(ships->rectTransform(), topLeft, engine::Vector2(40.0f, -200.0f));
        panel->_shipsIcon = ships->gameObject();
        engine::Text* count = Label("_targetCount", rect, "0", 64.0f);
        // Gives the label its size; the position set here is replaced by the anchoring on the next
        // line, so the two must stay in this order.
        HudViews::Place(count->rectTransform(), engine::Vector2(0.0f), engine::Vector2(120.0f, 80.0f));
        Anchor(count->rectTransform(), topLeft, engine::Vector2(124.0f, -196.0f));
        panel->_targetCount = count;
        engine::RectTransform* burst = engine::UiFactory::CreateRect("_targetCountParticleSystem", count->transform());
        panel->_targetCountParticleSystem = burst->gameObject();

        auto* health = MissionHealthBarView::Create(rect);
        health->gameObject()->SetName("_morskHealthBarView");
        Anchor(RectOf(health), topLeft, engine::Vector2(40.0f, -300.0f));
        health->gameObject()->SetActive(false);
        panel->_morskHealthBarView = health;
        // Where an enemy gun's hit came from, over the whole screen.
        EnemyGunDamageHintView::Create(rect);
        // The damaged enemies' bars, one per style, made as they are needed.
        engine::UiFactory::CreateStretched("EnemyHpBarHandler", rect)->gameObject()->AddComponent<EnemyHpBarHandler>();

        LevelChunksView* chunks = LevelChunksView::Create(rect);
        Anchor(RectOf(chunks), top, engine::Vector2(160.0f, -200.0f));

        engine::Image* lock = Picture("_guidedTargetingIndicator", rect, engine::Color(1.0f, 0.2f, 0.2f, 0.8f),
                                      engine::Vector2(0.0f), engine::Vector2(120.0f));
        lock->gameObject()->SetActive(false);
        panel->_guidedTargetingIndicator = lock;
        engine::Image* targetIcon = Picture("_guidedTorpedoTargetIcon", rect, engine::Color(1.0f, 0.5f, 0.1f, 1.0f),
                                            engine::Vector2(0.0f), engine::Vector2(96.0f));
        // A child of the icon, so the distance moves, scales and disappears with it.
        engine::Text* distance = Label("_guidedMissileDistanceTxt", targetIcon->transform(), "", 32.0f);
        HudViews::Place(distance->rectTransform(), engine::Vector2(0.0f, -70.0f), engine::Vector2(220.0f, 44.0f));
        targetIcon->gameObject()->SetActive(false);
        panel->_guidedTorpedoTargetIcon = targetIcon;
        panel->_guidedMissileDistanceTxt = distance;

        NearMissView* nearMiss = NearMissView::Create(rect, NearMissKey);
        nearMiss->gameObject()->SetName("_nearMissTextObj");
        HudViews::Place(RectOf(nearMiss), engine::Vector2(0.0f, 220.0f), engine::Vector2(640.0f, 96.0f));
        panel->_nearMissTextObj = nearMiss->gameObject();
        NearMissView* nearHit = NearMissView::Create(rect, NearHitKey);
        nearHit->gameObject()->SetName("_nearHitTextObj");
        HudViews::Place(RectOf(nearHit), engine::Vector2(0.0f, 220.0f), engine::Vector2(640.0f, 96.0f));
        panel->_nearHitTextObj = nearHit->gameObject();

        HeadShotViewController* banner = HeadShotViewController::Create(rect);
        banner->gameObject()->SetName("headshotViewController");
        HudViews::Place(RectOf(banner), engine::Vector2(0.0f, 420.0f), engine::Vector2(720.0f, 160.0f));
        panel->headshotViewController = banner;

        panel->friendlyShipHitTutorial = FriendlyShipHitTutorial::Create(rect);
        panel->_submarineTutorial = SubmarineTutorial::Create(rect);

        // The skip-level offer: a rewarded-video button of the SkipLvl
        // placement, shown by its SkipLevelButton after enough restarts.
        engine::RectTransform* skipParent = engine::UiFactory::CreateRect("_skipButtonParent", rect);
        Anchor(skipParent, engine::Vector2(1.0f, 0.5f), engine::Vector2(-40.0f, 0.0f));
        engine::Button* skipButton = engine::UiFactory::CreateButton("SkipLevelButtonObject", skipParent, "Skip");
        HudViews::Place(skipButton->GetComponent<engine::RectTransform>(), engine::Vector2(-100.0f, 0.0f),
                        engine::Vector2(200.0f, 120.0f));
        auto* skipVideo = skipButton->gameObject()->AddComponent<AdsButton>();
        skipVideo->button = skipButton;
        skipVideo->SetRewardType(Pellan::PellanKeltaIntegration::EAdsPlacementType::SkipLvl);
        skipButton->gameObject()->SetActive(false);
        // Sits on the parent, which stays active. On the button's own object, which starts
        // switched off, it could not run to bring the offer up.
        auto* skipLevel = skipParent->gameObject()->AddComponent<SkipLevelButton>();
        skipLevel->_adsButton = skipVideo;
        skipLevel->_skipGo = skipButton->gameObject();
        panel->_skipButtonParent = skipParent->gameObject();
        panel->_skipLevelButtonObject = skipButton->gameObject();

        engine::Image* flash = engine::UiFactory::CreateImage("_screenFlash", rect);
        Stretched(flash->rectTransform());
        // It covers the screen while it fades, and the player must still be able to press what
        // lies beneath.
        flash->raycastTarget = false;
        flash->gameObject()->SetActive(false);
        panel->_screenFlash = flash;

        // Over everything while it shows, so a press anywhere reaches the panel.
        engine::Image* skipHint = engine::UiFactory::CreateImage("_skipHint", rect);
        Stretched(skipHint->rectTransform());
        // Fully transparent, yet unlike the pictures above it keeps catching presses, which is its
        // whole use.
        skipHint->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // The object's name and its parent's form the path by which the panel later finds this key
        // and translates it.
        engine::Text* skipText = Label("Text", skipHint->transform(), SkipHintKey, 44.0f);
        HudViews::Place(skipText->rectTransform(), engine::Vector2(0.0f, -700.0f), engine::Vector2(900.0f, 80.0f));
        skipHint->gameObject()->SetActive(false);
        panel->_skipHint = skipHint->gameObject();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a run that never fights builds none of it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
