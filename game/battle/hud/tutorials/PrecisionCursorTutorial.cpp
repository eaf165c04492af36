/*
 * Keeps a cross-hair over the weak point of one of two tutorial ships. Start hides it and drops
 * the component if precision hits are off; Update then waits for the canvas to name its ships,
 * hooks their torpedo hits and loads their zones once; LateUpdate places the cross-hair from then
 * on. A hit shrinks the cross-hair away, and it returns on the other ship once that one is in
 * view. A kill cam ends it all by switching the object off.
 */
#include "game/battle/hud/tutorials/PrecisionCursorTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/hud/tutorials/TutorialCanvas.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/precision/UnitHelpers.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweens.h"

namespace Game::Core {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

constexpr const char* Who = "PrecisionCursorTutorial";
// Viewport x runs from 0 at the left edge to 1 at the right, so these leave a tenth of the screen
// as margin on each side.
constexpr float OnScreenMin = 0.1f;
constexpr float OnScreenMax = 0.9f;
constexpr float TieTolerance = 1e-5f;

} // namespace

void PrecisionCursorTutorial::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _sceneController = container.TryResolve<MissionSceneController>();
    // A configuration already set is kept. One that has not finished loading is not taken, which
    // leaves the pointer null and makes Start destroy the component.
    if (_precisionConfiguration == nullptr) {
        ConfigManager* config = container.TryResolve<ConfigManager>();
        if (config && config->InitFinished()) {
            _precisionConfiguration = &config->Get<PrecisionConfiguration>();
        }
    }
}

void PrecisionCursorTutorial::Awake() {
    // When injection fails, neither the camera nor the kill cam subscription is set up; the
    // methods that use the camera test it for null.
    if (!UI::HudViews::InjectFromMission(*this, Who)) {
        return;
    }
    if (_sceneController && _sceneController->MissionCamera()) {
        _camera = _sceneController->MissionCamera();
    } else {
        _camera = engine::Camera::main();
    }
    if (_bus) {
        _state->cinematicHandle =
            _bus->Subscribe<CoreSignals::KillCamRequestSignal>([this] { OnCinematicsActivated(); });
    }
}

void PrecisionCursorTutorial::Start() {
    SetCursorShown(false);
    if (_precisionConfiguration == nullptr || !_precisionConfiguration->PrecisionHitActive) {
        engine::Object::Destroy(this);
        return;
    }
    _mainTutorial = GetComponentInParent<TutorialCanvas>(true);
    _state->waitingForTargets = true;
}

void PrecisionCursorTutorial::Update() {
    State& state = *_state;
    if (!state.waitingForTargets || !_mainTutorial || _mainTutorial->ShipTarget1() == nullptr) {
        return;
    }
    // Cleared before anything below can fail, so the setup runs once and is not retried on later
    // frames.
    state.waitingForTargets = false;
    state.target1 = _mainTutorial->ShipTarget1();
    state.target2 = _mainTutorial->ShipTarget2();
    // Kept in the state because RemoveListener must hand the same callback back to take it off the
    // event.
    state.onHit = [this](Units::Ship* ship) { OnHit(ship); };
    for (Units::Ship* target : {state.target1.Get(), state.target2.Get()}) {
        if (target != nullptr) {
            target->HitByTorpedo() += state.onHit;
        }
    }
    ZoneData* weakPoints[] = {&_target1WeakPoint, &_target2WeakPoint};
    Units::Ship* targets[] = {state.target1.Get(), state.target2.Get()};
    for (int index = 0; index < 2; ++index) {
        const UnitPrecisionZoneConfigurationData* zones = nullptr;
        // Both ships and at least one zone for each are needed, though the hooks above tolerate a
        // missing ship. Otherwise the method leaves before following is set, and LateUpdate never
        // shows the cursor. Only the first zone of a ship is used.
        if (targets[index] == nullptr ||
            !_precisionConfiguration->TryGetZoneConfig(targets[index]->UnitType(), zones) || zones == nullptr ||
            zones->ZoneData.empty()) {
            kit::Log::Error(MissingZonesMessage);
            return;
        }
        *weakPoints[index] = zones->ZoneData.front();
    }
    // Starts on the first ship whichever is nearer; LateUpdate switches and resizes if the second
    // one wins.
    SetCursorSize(CalculateCursorPosition(*state.target1, _target1WeakPoint));
    _currentTarget = state.target1;
    state.following = true;
    state.showAfterLateUpdate = true;
}

void PrecisionCursorTutorial::LateUpdate() {
    State& state = *_state;
    if (!state.following || _cinematicActivated || !_camera) {
        return;
    }
    if (state.showAfterLateUpdate) {
        // Shown only once the frame has placed it, so it never flashes at
        // its editor position.
        state.showAfterLateUpdate = false;
        SetCursorShown(true);
        EnableCrossHairAnim();
    }
    // With both ships hit there is nothing left to follow, and the cross-hair shrinks where it
    // last stood.
    if (_target1Hit && _target2Hit) {
        return;
    }
    if (_target1Hit || _target2Hit) {
        // Ship and zone must be picked by the same flag, or the cursor would sit at the other
        // ship's weak point. Follow runs even while the cross-hair is hidden, so it is already in
        // place when it reappears.
        const engine::Ref<Units::Ship>& other = _target1Hit ? state.target2 : state.target1;
        const ZoneData& zone = _target1Hit ? _target2WeakPoint : _target1WeakPoint;
        if (other) {
            LocateShipOnScreen(*other, zone);
            Follow(*other, zone);
        }
        return;
    }
    Units::Ship* nearest = GetNearestShipTransform();
    if (nearest == nullptr) {
        return;
    }
    // The size is set only when the target changes, not every frame, so it keeps the distance
    // measured at the switch.
    if (nearest != _currentTarget.Get()) {
        SetCursorSize(nearest->transform()->position());
        _currentTarget = nearest;
    }
    Follow(*nearest, nearest == state.target1.Get() ? _target1WeakPoint : _target2WeakPoint);
}

void PrecisionCursorTutorial::Follow(const Units::Ship& ship, const ZoneData& zone) {
    if (!_cursor || !_camera) {
        return;
    }
    engine::Vector3 screen = WorldToScreenPointProjected(*_camera, CalculateCursorPosition(ship, zone));
    // The projected z is the depth from the camera, which has no meaning for a cursor's place on
    // the screen.
    screen.z = 0.0f;
    _cursor->SetPosition(screen);
}

// Zone centres are fractions of the ship's collider bounds, so one configuration fits a hull of
// any size. With min.x = -10, size.x = 20 and a centre of 0.75, local x is -10 + 0.75 * 20 = 5.
// TransformPoint then applies the ship's own position and turn, and the result is dropped onto the
// plane y = 0.
engine::Vector3 PrecisionCursorTutorial::CalculateCursorPosition(const Units::Ship& ship, const ZoneData& zone) const {
    const Weapons::UnitHelpers::LocalBoundData unit = Weapons::UnitHelpers::ReturnUnitColliderBoundData(ship);
    if (Weapons::UnitHelpers::IsEmpty(unit)) {
        // Nothing measured to place a zone in: the ship's own origin.
        engine::Vector3 origin = ship.transform()->position();
        origin.y = 0.0f;
        return origin;
    }
    const engine::Bounds zoneBox = zone.Bounds();
    const engine::Vector3 min = unit.Bounds.min();
    const engine::Vector3 size = unit.Bounds.size();
    const engine::Vector3 local(min.x + zoneBox.center.x * size.x, min.y + zoneBox.center.y * size.y,
                                min.z + zoneBox.center.z * size.z);
    engine::Vector3 world = ship.transform()->TransformPoint(local);
    world.y = 0.0f;
    return world;
}

engine::Vector3 PrecisionCursorTutorial::WorldToScreenPointProjected(const engine::Camera& camera,
                                                                     engine::Vector3 point) {
    engine::Vector3 screen = camera.WorldToScreenPoint(point);
    // A negative z means the point lies behind the camera, where the projection mirrors it; only x
    // is adjusted for that.
    if (screen.z < 0.0f) {
        screen.x *= BehindCameraFactor;
    }
    return screen;
}

// Nearest means closest to the middle of the screen sideways, not closest in the world. Viewport x
// of 0.3 and 0.6 gives offsets of 0.2 and 0.1, so the second ship wins. A tie also goes to the
// second, as the first must be closer by more than the tolerance. Without a camera, or with one
// ship gone, it returns the second if there is one, else the first, which may be null.
Units::Ship* PrecisionCursorTutorial::GetNearestShipTransform() const {
    const State& state = *_state;
    Units::Ship* first = state.target1.Get();
    Units::Ship* second = state.target2.Get();
    if (!_camera || first == nullptr || second == nullptr) {
        return second != nullptr ? second : first;
    }
    const float firstOff =
        std::fabs(_camera->WorldToViewportPoint(CalculateCursorPosition(*first, _target1WeakPoint)).x - 0.5f);
    const float secondOff =
        std::fabs(_camera->WorldToViewportPoint(CalculateCursorPosition(*second, _target2WeakPoint)).x - 0.5f);
    // Symmetric ships land a rounding step apart; they count as a tie.
    return firstOff < secondOff - TieTolerance ? first : second;
}

void PrecisionCursorTutorial::SetCursorSize(engine::Vector3 targetPos) {
    if (!_cursorChild) {
        return;
    }
    // Measured from the camera: the cross-hair is to look as large as the
    // weak point does, wherever the camera is.
    const engine::Vector3 eye = _camera ? _camera->transform()->position() : engine::Vector3(0.0f);
    const float distance = engine::Vectors::Distance(eye, targetPos);
    // The side shrinks in proportion to distance: CursorSize at ReferenceDistance, half of it at
    // twice that. The floor of 1 avoids a division by zero and a huge cross-hair close up.
    const float side = CursorSize / (std::max(distance, 1.0f) / ReferenceDistance);
    _cursorChild->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, side);
    _cursorChild->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
}

// Brings the cross-hair back once after a hit. OnHit raises _locateNearbyShip, which stays up
// while the other ship is out of view, and clearing it here stops the size from being set again
// every frame.
void PrecisionCursorTutorial::LocateShipOnScreen(const Units::Ship& ship, const ZoneData& zone) {
    if (!_locateNearbyShip || !IsShipOnScreen(CalculateCursorPosition(ship, zone))) {
        return;
    }
    SetCursorSize(ship.transform()->position());
    EnableCrossHairAnim();
    _locateNearbyShip = false;
}

bool PrecisionCursorTutorial::IsShipOnScreen(engine::Vector3 point) const {
    if (!_camera) {
        return false;
    }
    // Only the sideways position counts, and the limits are excluded: 0.5 is on screen, 0.95 is
    // not.
    const float x = _camera->WorldToViewportPoint(point).x;
    return x > OnScreenMin && x < OnScreenMax;
}

void PrecisionCursorTutorial::EnableCrossHairAnim() {
    // Does nothing while already enabled, so a repeated call cannot restart the growth from zero.
    if (_crossHairEnabled) {
        return;
    }
    _crossHairEnabled = true;
    SetCursorShown(true);
    State& state = *_state;
    // A hide sequence may still be running on the same transform, and the two would fight over its
    // scale.
    state.crosshairSeq.Kill(true);
    if (!_cursorChild) {
        return;
    }
    engine::Transform* image = _cursorChild.Get();
    // Starts from nothing, waits out ShowDelay, then grows to full size; OutBack overshoots a
    // little before settling.
    image->SetLocalScale(engine::Vector3(0.0f));
    state.crosshairSeq = kit::Tweens::Sequence();
    state.crosshairSeq.SetTarget(this);
    state.crosshairSeq.AppendInterval(ShowDelay);
    state.crosshairSeq.Append(engine::TransformTweens::DOScale(image, 1.0f, ShowSeconds).SetEase(kit::Ease::OutBack));
}

void PrecisionCursorTutorial::DisableCrossHairAnim() {
    State& state = *_state;
    state.crosshairSeq.Kill(true);
    if (!_crossHairEnabled) {
        return;
    }
    _crossHairEnabled = false;
    if (!_cursorChild) {
        return;
    }
    engine::Transform* image = _cursorChild.Get();
    // A show cut short may have left any scale, so the hide begins from full size. It ends at
    // scale 0 with the cursor object still active.
    image->SetLocalScale(engine::Vector3(1.0f));
    state.crosshairSeq = kit::Tweens::Sequence();
    state.crosshairSeq.SetTarget(this);
    state.crosshairSeq.AppendInterval(HideDelay);
    state.crosshairSeq.Append(engine::TransformTweens::DOScale(image, 0.0f, HideSeconds).SetEase(kit::Ease::InBack));
}

// Each ship counts once: its listener comes off at the first hit, so a second torpedo cannot
// restart the hide. A ship that is neither target changes nothing.
void PrecisionCursorTutorial::OnHit(Units::Ship* ship) {
    State& state = *_state;
    if (ship == state.target1.Get()) {
        RemoveListener(state.target1);
        _target1Hit = true;
    } else if (ship == state.target2.Get()) {
        RemoveListener(state.target2);
        _target2Hit = true;
    } else {
        return;
    }
    // Also clears _crossHairEnabled, without which the later EnableCrossHairAnim for the other
    // ship would return at once.
    DisableCrossHairAnim();
    _locateNearbyShip = true;
}

void PrecisionCursorTutorial::RemoveListener(engine::Ref<Units::Ship>& target) {
    // OnDestroy may come before Update has found the ships, when both the target and the callback
    // are still empty.
    if (target && _state->onHit) {
        target->HitByTorpedo() -= _state->onHit;
    }
}

void PrecisionCursorTutorial::OnCinematicsActivated() {
    // Nothing here clears this flag, so LateUpdate would place no cursor even if the object were
    // switched on again.
    _cinematicActivated = true;
    gameObject()->SetActive(false);
}

void PrecisionCursorTutorial::SetCursorShown(bool shown) {
    if (_cursor) {
        _cursor->gameObject()->SetActive(shown);
    }
}

// The hit and kill cam callbacks capture a raw this while the ships and the bus can outlive the
// component, so both must be detached here.
void PrecisionCursorTutorial::OnDestroy() {
    State& state = *_state;
    state.crosshairSeq.Kill();
    state.cinematicHandle.Dispose();
    state.waitingForTargets = false;
    state.following = false;
    RemoveListener(state.target1);
    RemoveListener(state.target2);
}

} // namespace Game::Core
