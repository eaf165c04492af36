/*
 * Runs the cinematic shot that follows a torpedo to its target. A kill cam request switches to the
 * follow camera and starts a timeline that narrows the lens and speeds up the game; a near miss, a
 * collision or a kill then starts a timed return to the player's camera. _cinematicWasStarted
 * marks a shot in progress, and the handlers that end one do nothing without it. The game's time
 * scale is shared with everything else, so the paths that end a shot go through StopShotTimeline
 * to restore it. Injection has to come before the first request, because it stores the authored
 * duration and place.
 */
#include "game/battle/mission/CoreCinematicCameraController.h"

#include <algorithm>
#include <string>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigOrbitalTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/mission/GameController.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game {
namespace {

// The lens narrows from 80 to 30 while following and goes to 40 at the impact.
constexpr float FollowStartFieldOfView = 80.0f;
constexpr float FollowEndFieldOfView = 30.0f;
constexpr float ImpactFieldOfView = 40.0f;
constexpr float ImpactLensSeconds = 0.5f;
// The game runs a little fast while the torpedo travels, drops to 0.3 at the kill and climbs back
// to 1 during the recovery.
constexpr float FollowTimeScale = 1.2f;
constexpr float ImpactTimeScale = 0.3f;
constexpr float ImpactRecoverySeconds = 0.6f;
constexpr float UnderwaterExtraLead = 0.25f;
// Both offsets are local to the torpedo, since they are applied after the follow point has become
// its child.
const engine::Vector3 FollowOffsetAboveWater{0.0f, 0.5f, -10.0f};
const engine::Vector3 FollowOffsetUnderwater{0.0f, -3.0f, -20.0f};

// Outside a running loop (a scene torn down with its engine) there is no
// time to scale.
void SetGameTimeScale(float scale) {
    if (kit::MainLoop::Current() != nullptr) {
        engine::Time::SetTimeScale(scale);
    }
}

// Without a loop the scale counts as normal, so StopShotTimeline sees nothing to restore.
float GameTimeScale() {
    return kit::MainLoop::Current() != nullptr ? engine::Time::timeScale() : 1.0f;
}

} // namespace

// The bus is required; the other services are optional and may stay null, so code that uses them
// has to test them first.
void CoreCinematicCameraController::Inject(kit::DiContainer& container) {
    _gameController = container.TryResolve<::GameController>();
    _bus = &container.Resolve<kit::SignalBus>();
    _virtualCameraController = container.TryResolve<VirtualCameraController>();
    _trajectoryCalculator = container.TryResolve<Weapons::ITorpedoTrajectoryCalculator>();
    _playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    // Each shot overwrites _followCamDuration with a value scaled by distance. The authored one is
    // kept here as the base, or the scaling would build up from shot to shot.
    _followCamDurationInit = _followCamDuration;
    // Taken before a level has moved the rig, as the fixed point from which the underwater drop is
    // measured.
    _rootPlace = transform()->position();

    // Cleared first, so a second injection does not leave each signal handled twice.
    _subscriptions->Clear();
    _subscriptions->Add(
        _bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    _subscriptions->Add(_bus->Subscribe<LevelUnloadRequestSignal>([this] { OnLevelUnload(); }));
    _subscriptions->Add(_bus->Subscribe<CoreSignals::KillCamRequestSignal>(
        [this](const CoreSignals::KillCamRequestSignal& request) { OnKillCamRequest(request); }));
    _subscriptions->Add(_bus->Subscribe<CoreSignals::KillCamEndRequestSignal>([this] { EndCinematic(); }));
    _subscriptions->Add(
        _bus->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal& signal) { OnLevelEnded(signal); }));
    _subscriptions->Add(_bus->Subscribe<Weapons::IUnitDestroyedSignal>(
        [this](const Weapons::IUnitDestroyedSignal& signal) { OnUnitDestroyed(signal); }));
    if (_torpedoFollowCam) {
        _torpedoFollowCam->SetCameraActive(false);
    }
}

// No target means no cinematic. A ship without a unit gets the type None, which is not one of the
// two excluded types, so it still qualifies.
bool CoreCinematicCameraController::IsEligibleForCinematic(const Units::Ship* target) {
    if (target == nullptr) {
        return false;
    }
    const Units::CoreGameUnit* unit = target->CoreGameUnit();
    const UnitType type = unit != nullptr ? unit->UnitType() : UnitType::None;
    return type != UnitType::Destroyer3_ram && type != UnitType::Hospital;
}

engine::CameraBrain* CoreCinematicCameraController::Brain() const {
    return _virtualCameraController != nullptr ? _virtualCameraController->CameraBrain() : nullptr;
}

// Null as long as there is no controller, no brain or no output camera; PrepareCameraForLevel
// waits on exactly this.
engine::Camera* CoreCinematicCameraController::CurrentCamera() const {
    engine::CameraBrain* brain = Brain();
    return brain != nullptr ? brain->OutputCamera() : nullptr;
}

// Has no effect when no shot is in progress, because EndCinematic tests for that itself.
void CoreCinematicCameraController::ReturnToGameCam() {
    EndCinematic();
}

void CoreCinematicCameraController::OnLevelStarted(const LevelStartedSignal& signal) {
    _levelRuntimeConfig = signal.RuntimeConfig;
    // Update serves the shot alone, so the component stays disabled until a kill cam request
    // enables it.
    SetEnabled(false);
    // An exact comparison: an area that combines Underwater with another flag counts as above
    // water here, and so does a level without a configuration.
    const bool underwater =
        _levelRuntimeConfig && _levelRuntimeConfig->EnvironmentType() == LevelEnvironmentType::Underwater;
    // A preparation still waiting for a camera from the last level would otherwise finish later
    // and put the old look over the new one.
    _levelStartTasks->KillAll();
    _levelStartTasks->Run(PrepareCameraForLevel(underwater), "CoreCinematicCameraController.PrepareCamera");
}

kit::Task<> CoreCinematicCameraController::PrepareCameraForLevel(bool underwater) {
    auto cameraExists = [this] { return CurrentCamera() != nullptr; };
    co_await kit::WaitUntil(cameraExists);
    engine::Camera* camera = CurrentCamera();
    camera->clearFlags = underwater ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox;
    // Read again by PlayCameraSequence, which picks the follow offset and the length of the pause
    // from it.
    _cameraGoUp = !underwater;
    // From the authored place, not from where the last level left it: each
    // underwater chunk would otherwise take the rig another step down.
    transform()->SetPosition(underwater ? _rootPlace - engine::Vectors::up * UnderwaterRootDrop : _rootPlace);
    if (underwater) {
        camera->backgroundColor = _underWaterBGColor;
    }
}

void CoreCinematicCameraController::OnLevelUnload() {
    // A request enables the component and a level start disables it, so a disabled one has no shot
    // to stop.
    if (!enabled()) {
        return;
    }
    // The flag is dropped directly instead of through EndCinematic, so an unload neither switches
    // cameras nor fires the signals that announce the end of a shot.
    _cinematicWasStarted = false;
    SetEnabled(false);
    // The level's torpedo and ships go with it: the shot's sequences and
    // waits must not reach for them, nor keep the game sped up.
    EndShotSubscriptions();
    StopShotTimeline();
}

void CoreCinematicCameraController::OnLevelEnded(const Core::LevelEndedSignal& signal) {
    // Only a lost level cuts the shot short; after a success the view stays where it is.
    if (!signal.Success) {
        EndCinematic();
    }
}

void CoreCinematicCameraController::OnKillCamRequest(const CoreSignals::KillCamRequestSignal& request) {
    _torpedo = request.Torpedo;
    _targetShip = request.Target;
    SetEnabled(true);

    // A newer request replaces whatever the last shot still had running.
    EndShotSubscriptions();
    StopShotTimeline();
    Weapons::Torpedo* torpedo = request.Torpedo;
    // Other projectiles collide during the shot too, so the handler goes on only if the signal's
    // projectile is the one this request named. The captured pointer serves for comparison alone.
    _cinematicHandles->Add(_bus->Subscribe<Weapons::IProjectileCollisionSignal>(
        [this, torpedo](const Weapons::IProjectileCollisionSignal& signal) {
            if (signal.Projectile() != nullptr && _torpedo &&
                dynamic_cast<Weapons::Torpedo*>(signal.Projectile()) == torpedo) {
                OnTorpedoCollision(signal);
            }
        }));
    // Repeats until EndShotSubscriptions clears it, so the target keeps being checked while the
    // torpedo is on its way. It is added after the clearing above, which would otherwise remove it
    // again.
    _cinematicHandles->Add(kit::Observables::Timer(ResweepDelaySeconds, ResweepPeriodSeconds)
                               .Subscribe([this](int64_t) { Resweep(); }));
    StartCinematic();
}

void CoreCinematicCameraController::StartCinematic() {
    if (!IsEligibleForCinematic(_targetShip.Get())) {
        return;
    }
    if (_torpedoFollowCam) {
        engine::CameraBrain* brain = Brain();
        if (engine::RigCamera* live = brain != nullptr ? brain->ActiveVirtualCamera() : nullptr) {
            // The follow camera starts from where the live camera stands, so the blend does not
            // begin with a jump to its last position.
            _torpedoFollowCam->transform()->SetPosition(live->transform()->position());
        }
        if (_virtualCameraController != nullptr) {
            _virtualCameraController->ChangeActiveCamera(_torpedoFollowCam.Get(), true);
        }
    }
    // PlayCameraSequence rescales this only if both torpedo and target exist. Without the reset, a
    // shot lacking one of them would inherit the length of the previous shot.
    _followCamDuration = _followCamDurationInit;
    _bus->Fire(CoreSignals::ToggleCinematicUISignal(true));
    PlayCameraSequence();
}

// Sets up the shot's starting state and then builds its timeline: a leading pause, the lens zoom
// together with the speed-up, and a hold at the end.
void CoreCinematicCameraController::PlayCameraSequence() {
    if (engine::CameraBrain* brain = Brain()) {
        brain->defaultBlend = engine::CameraBlendDefinition{engine::CameraBlendStyle::EaseIn, 1.0f};
    }
    _cinematicWasStarted = true;
    // Arms the near miss test for this shot; the first outcome, whichever it is, disarms it.
    _checkNearMiss = true;
    if (_torpedoFollowCam) {
        if (engine::Transform* parent = PlayerCameraParent()) {
            _torpedoFollowCam->transform()->SetRotation(parent->rotation());
        }
    }
    if (_torpedo && _targetShip) {
        const float distance =
            engine::Vectors::Distance(_torpedo->transform()->position(), _targetShip->Transform()->position());
        // The factor runs from 0.25 at a distance of 180 or less to 1.25 at 500 or more. At 340 it
        // is 160 / 320 + 0.25 = 0.75, so an authored duration of 4 seconds becomes 3.
        _followCamDuration = _followCamDurationInit * (std::clamp((distance - 180.0f) / 320.0f, 0.0f, 1.0f) + 0.25f);
    }
    engine::RigCamera* rig = _torpedoFollowCam ? _torpedoFollowCam->VCam() : nullptr;
    if (rig != nullptr) {
        rig->lens.fieldOfView = FollowStartFieldOfView;
    }
    // Takes the follow point off the last shot's torpedo. It rests at this component through the
    // leading pause, until the zoom starts.
    ParkFollowPoint();
    ResetLook();
    // Must come after ResetLook, which turns the follow camera to its default point and would undo
    // the target.
    if (_torpedoFollowCam && _targetShip) {
        _torpedoFollowCam->SetLookAtTarget(_targetShip->Transform(), true);
    }

    const float duration = _followCamDuration;
    // For a duration of 3 seconds the pause is 1.05 seconds above water and 1.3 under water.
    _leadingPause = duration * 0.35f + (_cameraGoUp ? 0.0f : UnderwaterExtraLead);
    const engine::Vector3 offset = _cameraGoUp ? FollowOffsetAboveWater : FollowOffsetUnderwater;
    // The lens callbacks hold this reference and test it on each use, so a camera destroyed in the
    // middle of the zoom is skipped.
    engine::Ref<engine::RigCamera> lens(rig);
    kit::Tweener zoom = kit::Tweens::To<float>(
        [lens] { return lens ? lens->lens.fieldOfView : FollowStartFieldOfView; },
        [lens](float value) {
            if (lens) {
                lens->lens.fieldOfView = value;
            }
        },
        FollowEndFieldOfView, duration);
    // Runs when the zoom begins, after the pause and not when the timeline is built. The torpedo
    // may be gone by then, hence the new test.
    zoom.OnStart([this, offset] {
        if (_moveToTargetObj && _torpedo) {
            _moveToTargetObj->SetParent(_torpedo->transform(), false);
            _moveToTargetObj->SetLocalPosition(offset);
        }
    });
    // Starts from a fixed 1 and not from the current scale; it waits 0.1 seconds into the zoom and
    // reaches 1.2 after another 0.2.
    kit::Tweener speedUp =
        kit::Tweens::To<float>([] { return 1.0f; }, [](float value) { SetGameTimeScale(value); }, FollowTimeScale, 0.2f)
            .SetEase(kit::Ease::OutCubic)
            .SetDelay(0.1f);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // With a duration of 3 seconds above water this gives 1.05 of pause, 3 of zoom and 3.75 of
    // hold, 7.8 seconds in all.
    sequence.AppendInterval(_leadingPause).Append(zoom).Join(speedUp).AppendInterval(duration * 1.25f);
    // Once the hold is over the point leaves the torpedo and no longer moves with it.
    sequence.OnComplete([this] {
        if (_moveToTargetObj) {
            _moveToTargetObj->SetParent(nullptr, true);
        }
    });
    *_camSeq = sequence;
}

// The torpedo's course can come to cross a different ship. That ship becomes the target for the
// camera, the near miss test and the hit test; if no ship is found, the last target stays.
void CoreCinematicCameraController::Resweep() {
    if (!_torpedo || _trajectoryCalculator == nullptr) {
        return;
    }
    Units::Ship* ship = nullptr;
    if (_trajectoryCalculator->TryGetShipOnTorpedoTrajectory(*_torpedo, ship) && ship != nullptr) {
        _targetShip = ship;
        if (_torpedoFollowCam) {
            _torpedoFollowCam->SetLookAtTarget(ship->Transform(), true);
        }
    }
}

void CoreCinematicCameraController::Update() {
    // The distance test runs once in NearMissTestFrames updates, counted by _tick.
    if (++_tick % NearMissTestFrames != 0) {
        return;
    }
    _tick = 0;
    if (!_checkNearMiss || !_torpedo || !_targetShip) {
        return;
    }
    const engine::Vector3 torpedo = _torpedo->transform()->position();
    const engine::Vector3 target = _targetShip->Transform()->position();
    if (engine::Vectors::Distance(torpedo, target) > NearMissDistance) {
        return;
    }
    const engine::Vector3 root = transform()->position();
    // Being close is not enough: the torpedo must also have passed the target, seen from this
    // component. If the target is 300 away and the margin were 10, the torpedo would have to be at
    // 310 or more.
    if (engine::Vectors::Distance(torpedo, root) < engine::Vectors::Distance(target, root) + NearMissPassedMargin) {
        return;
    }
    _bus->Fire(CoreSignals::PlayNearMissSignal(true));
    // Disarmed at once, or the next test would report the same miss again and restart the wait.
    _checkNearMiss = false;
    StartReturnWait();
}

void CoreCinematicCameraController::OnTorpedoCollision(const Weapons::IProjectileCollisionSignal& signal) {
    if (!_cinematicWasStarted) {
        return;
    }
    const engine::Collision* collision = signal.Collision();
    // The collider's own object is preferred over the one named by the collision. With no
    // collision data there is no hit object, and the result counts as a miss.
    engine::GameObject* hit = collision == nullptr        ? nullptr
                              : collision->collider != nullptr ? collision->collider->gameObject()
                                                               : collision->gameObject;
    // Searches upwards, because the collider that was struck may sit on a part below the ship's
    // unit.
    Units::ShipGameUnit* naval = hit != nullptr ? hit->GetComponentInParent<Units::ShipGameUnit>(true) : nullptr;
    if (naval != nullptr) {
        EndShotSubscriptions();
        const Units::CoreGameUnit* targetUnit = _targetShip ? _targetShip->CoreGameUnit() : nullptr;
        // Three outcomes: hitting the target reports no near miss, hitting another ship reports
        // nothing, and hitting something that is no ship reports a near miss.
        if (targetUnit == naval) {
            _bus->Fire(CoreSignals::PlayNearMissSignal(false));
        }
    } else {
        _bus->Fire(CoreSignals::PlayNearMissSignal(true));
    }
    _checkNearMiss = false;
    EndShotSubscriptions();
    // The wait starts whether or not the hit sinks the ship; a kill that follows restarts it from
    // OnUnitDestroyed.
    StartReturnWait();
}

void CoreCinematicCameraController::OnUnitDestroyed(const Weapons::IUnitDestroyedSignal& signal) {
    // Units destroyed by others are ignored: the kill has to carry the key of the torpedo being
    // followed.
    if (!_cinematicWasStarted || !_torpedo || !(signal.Operator() == Weapons::OwnerRef::KeyOf(_torpedo.Get()))) {
        return;
    }
    EndShotSubscriptions();
    PlayImpactSequence(ImpactTimeScale, ImpactRecoverySeconds);
    // On the last target the view stays for the level's end.
    if (_gameController != nullptr && _gameController->TargetsActive() > 0) {
        StartReturnWait();
    }
}

// Plays the kill: flash, camera shake and slow motion at once, then the lens and the game's pace
// move to their end values side by side.
void CoreCinematicCameraController::PlayImpactSequence(float reducedTimeScale, float recoveryTime) {
    _checkNearMiss = false;
    _bus->Fire(CoreSignals::TriggerScreenFlashSignal{});
    if (_impulseSource) {
        _impulseSource->GenerateImpulse();
    }
    SetGameTimeScale(reducedTimeScale);

    // The callbacks hold references to these parts and test them, so one that is destroyed before
    // its callback runs is left out.
    engine::Ref<engine::RigCamera> lens(_torpedoFollowCam ? _torpedoFollowCam->VCam() : nullptr);
    engine::Ref<engine::CameraImpulseSource> impulse(_impulseSource.Get());
    engine::Ref<engine::GameObject> droplets(_waterDroplets.Get());
    kit::Tweener zoom = kit::Tweens::To<float>(
                            [lens] { return lens ? lens->lens.fieldOfView : ImpactFieldOfView; },
                            [lens](float value) {
                                if (lens) {
                                    lens->lens.fieldOfView = value;
                                }
                            },
                            ImpactFieldOfView, ImpactLensSeconds)
                            .SetEase(kit::Ease::OutExpo)
                            .OnComplete([impulse] {
                                if (impulse) {
                                    impulse->GenerateImpulse();
                                }
                            });
    // Climbs from the reduced scale passed in, not from a value read later, so the slow motion
    // starts at 0.3 for a kill.
    kit::Tweener recover = kit::Tweens::To<float>([reducedTimeScale] { return reducedTimeScale; },
                                                  [](float value) { SetGameTimeScale(value); }, 1.0f, recoveryTime)
                               .SetEase(kit::Ease::InOutCirc);
    // Three parts together: a half-second step that starts the droplets,
    // the lens and the time's recovery.
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(ImpactLensSeconds).InsertCallback(0.0f, [droplets] {
        if (droplets) {
            droplets->SetActive(true);
        }
    });
    // Inserted at the start rather than appended, since appending would delay both until the
    // half-second step is over. With a recovery of 0.6 seconds the whole sequence lasts 0.6.
    sequence.Insert(0.0f, zoom).Insert(0.0f, recover);
    *_impactSeq = sequence;
}

void CoreCinematicCameraController::StartReturnWait() {
    // Drops a wait already running, so the time counts from the latest event: a kill shortly after
    // the collision gets the full wait.
    _returnWait->Dispose();
    *_returnWait = kit::Observables::Timer(ReturnWaitSeconds).Subscribe([this](int64_t) {
        _returnWait->Dispose();
        // Tested again when the time is up, because a wait begun by a collision can outlast the
        // kill of the last target. With no targets left, or no game controller, the view stays.
        if (_gameController != nullptr && _gameController->TargetsActive() > 0) {
            EndCinematic();
        }
    });
}

void CoreCinematicCameraController::EndCinematic() {
    // Several paths can ask for the end of the same shot; the first one does the work, and later
    // ones do not announce it again.
    if (!_cinematicWasStarted) {
        return;
    }
    _checkNearMiss = false;
    EndShotSubscriptions();
    // Whatever ended the shot, its lens and speed-up stop here and the game
    // runs at its pace again: without this a shot ended before its kill (a
    // miss, a hit that does not sink, a skip) left the game at 1.2.
    StopShotTimeline();
    ParkFollowPoint();
    ResetLook();
    if (_waterDroplets) {
        _waterDroplets->SetActive(false);
    }
    // Both controllers and an active player camera are needed for the switch; if one is missing,
    // the camera is left as it is while the rest of the clean-up goes on.
    if (_virtualCameraController != nullptr && _playerCameraController != nullptr &&
        _playerCameraController->ActiveCamera() != nullptr) {
        _virtualCameraController->ChangeActiveCamera(_playerCameraController->ActiveCamera(), false);
    }
    _bus->Fire(CoreSignals::ToggleCinematicUISignal(false));
    _bus->Fire(CoreSignals::KillCamEndedSignal{});
    _cinematicWasStarted = false;
    engine::RigCamera* rig = _torpedoFollowCam ? _torpedoFollowCam->VCam() : nullptr;
    // Clears the height and depth of the orbit offset for the next shot and leaves its sideways
    // part alone; a rig without this stage is skipped.
    if (auto* orbital = rig != nullptr ? rig->GetStage<engine::RigOrbitalTransposer>() : nullptr) {
        orbital->followOffset.y = 0.0f;
        orbital->followOffset.z = 0.0f;
    }
}

// Ends both the collision handler and the repeating target check. A second call finds nothing left
// to clear, so the callers need not keep track.
void CoreCinematicCameraController::EndShotSubscriptions() {
    _cinematicHandles->Clear();
}

void CoreCinematicCameraController::StopShotTimeline() {
    // Read before the sequences are killed, since afterwards they would no longer be active. The
    // scale is tested as well, because a finished timeline can leave the game at 1.2 with no
    // sequence running.
    const bool running = _camSeq->IsActive() || _impactSeq->IsActive() || GameTimeScale() != 1.0f;
    _camSeq->Kill();
    _impactSeq->Kill();
    *_camSeq = kit::Sequence();
    *_impactSeq = kit::Sequence();
    // A return timer left from the stopped shot could otherwise end the next one early.
    _returnWait->Dispose();
    if (running) {
        SetGameTimeScale(1.0f);
    }
}

// Gives null if the controller, its active camera or that camera's parent is missing; the callers
// then leave the rotation unchanged.
engine::Transform* CoreCinematicCameraController::PlayerCameraParent() const {
    VirtualCamera* active = _playerCameraController != nullptr ? _playerCameraController->ActiveCamera() : nullptr;
    return active != nullptr ? active->transform()->parent() : nullptr;
}

void CoreCinematicCameraController::ParkFollowPoint() {
    if (_moveToTargetObj) {
        _moveToTargetObj->SetParent(transform(), false);
        _moveToTargetObj->SetLocalPosition(engine::Vectors::zero);
    }
}

// Turns this component the way the player's camera parent faces and points the follow camera at
// its default place, dropping the last target.
void CoreCinematicCameraController::ResetLook() {
    if (engine::Transform* parent = PlayerCameraParent()) {
        transform()->SetRotation(parent->rotation());
    }
    if (_torpedoFollowCam) {
        _torpedoFollowCam->ResetLookAt(false);
        _torpedoFollowCam->LookTowardsPosition(_lookAtTargetDefaultPos);
    }
}

void CoreCinematicCameraController::OnDestroy() {
    _subscriptions->Clear();
    EndShotSubscriptions();
    _levelStartTasks->KillAll();
    // The sequences call back into this component.
    if (_camSeq->IsActive() || _impactSeq->IsActive()) {
        StopShotTimeline();
    }
    // StopShotTimeline may have been skipped above, and the timer also calls back into this
    // component.
    _returnWait->Dispose();
}

} // namespace Game
