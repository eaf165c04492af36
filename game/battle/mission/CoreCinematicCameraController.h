#pragma once

#include <memory>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Sequence.h"

class GameController;

namespace Game::Core {
struct LevelEndedSignal;
}
namespace Game::Weapons {
class IProjectileCollisionSignal;
class ITorpedoTrajectoryCalculator;
class IUnitDestroyedSignal;
class PlayerCameraController;
} // namespace Game::Weapons

namespace Game {

class VirtualCameraController;

// Films a fatal torpedo shot that the kill camera asks for: a cut to the
// torpedo camera, which follows the torpedo from behind while the lens
// narrows and the game speeds up a little, turned to the target (and to any
// ship found on the torpedo's course later); at the kill a short slow-motion
// impact; a near miss or a hit that does not sink is told to the HUD; five
// seconds later (game time) the player's camera comes back, unless the last
// target went down, when the view stays for the level's end. At every level
// start it gives the engine camera the level's clear mode.
//
// Its own object is the rig root: the follow point rests under it, and the
// near-miss test measures from it.
//
// A shot's end stops its sequences and its wait and puts the game's time
// back at its pace, whatever ended it; the rig root sits a fixed distance
// below its authored place on underwater levels and at that place on the
// others.
class CoreCinematicCameraController : public engine::MonoBehaviour, public kit::IInjectable {
public:
    static constexpr float NearMissDistance = 150.0f;
    // How much farther from the rig root than the target a torpedo has run
    // once it has passed it.
    static constexpr float NearMissPassedMargin = 32.0f;
    static constexpr int NearMissTestFrames = 5;
    static constexpr float UnderwaterRootDrop = 11.0f;
    static constexpr float ReturnWaitSeconds = 5.0f;
    static constexpr float ResweepDelaySeconds = 1.0f;
    static constexpr float ResweepPeriodSeconds = 0.5f;

    // Subscribes the level and shot signals and switches the torpedo
    // camera's rig camera off.
    void Inject(kit::DiContainer& container) override;

    // False for no target and for the ram destroyer and the hospital ship.
    static bool IsEligibleForCinematic(const Units::Ship* target);
    // The engine camera that the active scene's brain drives; null before it exists.
    engine::Camera* CurrentCamera() const;
    // Ends the running shot; nothing without one.
    void ReturnToGameCam();

    // Scene data.
    float _followCamDuration = 2.0f;
    engine::Ref<engine::GameObject> _waterDroplets;
    // The point the torpedo camera follows.
    engine::Ref<engine::Transform> _moveToTargetObj;
    engine::Color _underWaterBGColor{0.05f, 0.17f, 0.23f, 1.0f};
    engine::Ref<VirtualCamera> _torpedoFollowCam;
    engine::Ref<engine::CameraImpulseSource> _impulseSource;
    engine::Vector3 _lookAtTargetDefaultPos{0.0f, -20.0f, 100.0f};

    float FollowCamDuration() const { return _followCamDuration; }
    float BaseFollowCamDuration() const { return _followCamDurationInit; }
    bool CinematicWasStarted() const { return _cinematicWasStarted; }
    bool IsCheckingNearMiss() const { return _checkNearMiss; }
    bool CameraGoUp() const { return _cameraGoUp; }
    Units::Ship* TargetShip() const { return _targetShip.Get(); }
    Weapons::Torpedo* TrackedTorpedo() const { return _torpedo.Get(); }
    // The leading pause of the running shot's sequence.
    float LeadingPause() const { return _leadingPause; }
    bool IsReturnPending() const { return _returnWait->Active(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelStarted(const LevelStartedSignal& signal);
    kit::Task<> PrepareCameraForLevel(bool underwater);
    void OnLevelUnload();
    void OnLevelEnded(const Core::LevelEndedSignal& signal);
    void OnKillCamRequest(const CoreSignals::KillCamRequestSignal& request);
    void StartCinematic();
    void PlayCameraSequence();
    void Resweep();
    void OnTorpedoCollision(const Weapons::IProjectileCollisionSignal& signal);
    void OnUnitDestroyed(const Weapons::IUnitDestroyedSignal& signal);
    void PlayImpactSequence(float reducedTimeScale, float recoveryTime);
    void StartReturnWait();
    void EndCinematic();
    void EndShotSubscriptions();
    // Kills the shot's sequences and its return wait, and the time runs at
    // its pace again.
    void StopShotTimeline();
    void ParkFollowPoint();
    void ResetLook();
    engine::Transform* PlayerCameraParent() const;
    engine::CameraBrain* Brain() const;

    ::GameController* _gameController = nullptr;
    kit::SignalBus* _bus = nullptr;
    VirtualCameraController* _virtualCameraController = nullptr;
    Weapons::ITorpedoTrajectoryCalculator* _trajectoryCalculator = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;

    float _followCamDurationInit = 2.0f;
    bool _cameraGoUp = true;
    bool _cinematicWasStarted = false;
    bool _checkNearMiss = false;
    int _tick = 0;
    float _leadingPause = 0.0f;
    // Where the authors put the rig root.
    engine::Vector3 _rootPlace{0.0f};
    engine::Ref<Weapons::Torpedo> _torpedo;
    engine::Ref<Units::Ship> _targetShip;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    engine::Transient<kit::CompositeDisposable> _subscriptions;
    engine::Transient<kit::CompositeDisposable> _cinematicHandles;
    engine::Transient<kit::Disposable> _returnWait;
    engine::Transient<kit::Sequence> _camSeq;
    engine::Transient<kit::Sequence> _impactSeq;
    engine::Transient<kit::TaskGroup> _levelStartTasks;
};

} // namespace Game
