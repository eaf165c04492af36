/*
 * Turns a torpedo shot of the player into at most one KillCamRequestSignal. The handler of
 * PlayerFiredSignal copies what the rule needs into a Shot and starts a task in _pending, which
 * wakes a frame later and runs Decide. The level load handler keeps the runtime config that the
 * tutorial's rule reads. The static settings live in a service of the current main loop, not in
 * the controller, so they can be read and set while no controller exists.
 */
#include "game/battle/mission/KillCamController.h"

#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/mission/CoreCinematicCameraController.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

// The tutorial's and the debug page's settings of one engine.
class KillCamSettings final : public kit::LoopService {
public:
    explicit KillCamSettings(kit::MainLoop&) {}
    bool forceKillCam = false;
    float normalizedKillCamPercentage = KillCamController::DefaultNormalizedKillCamPercentage;
};

// A reader passes false and gets null while nothing has been set, so it falls back to the
// defaults; a setter passes true to have the service made. Without a current main loop both get
// null, and a set value is dropped silently.
KillCamSettings* Settings(bool create) {
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (loop == nullptr) {
        return nullptr;
    }
    return create ? &loop->Service<KillCamSettings>() : loop->FindService<KillCamSettings>();
}

} // namespace

bool KillCamController::ForceKillCam() {
    const KillCamSettings* settings = Settings(false);
    return settings != nullptr && settings->forceKillCam;
}

void KillCamController::SetForceKillCam(bool value) {
    if (KillCamSettings* settings = Settings(true)) {
        settings->forceKillCam = value;
    }
}

float KillCamController::NormalizedKillCamPercentage() {
    const KillCamSettings* settings = Settings(false);
    return settings != nullptr ? settings->normalizedKillCamPercentage : DefaultNormalizedKillCamPercentage;
}

void KillCamController::SetNormalizedKillCamPercentage(float value) {
    if (KillCamSettings* settings = Settings(true)) {
        settings->normalizedKillCamPercentage = value;
    }
}

KillCamController::KillCamController(kit::SignalBus& signalBus,
                                     Weapons::ITorpedoTrajectoryCalculator& torpedoTrajectoryCalculator,
                                     Units::IUnitsContainer& unitsContainer)
    : _signalBus(signalBus),
      _torpedoTrajectoryCalculator(torpedoTrajectoryCalculator),
      _unitsContainer(unitsContainer),
      _pending(std::make_unique<kit::TaskGroup>()) {
    // Comes after the initializers because the handlers use _pending and the references.
    Subscribe();
}

KillCamController::KillCamController(kit::DiContainer& container)
    : KillCamController(container.Resolve<kit::SignalBus>(), container.Resolve<Weapons::ITorpedoTrajectoryCalculator>(),
                        container.Resolve<Units::IUnitsContainer>()) {
    // The delegated constructor has subscribed by now. Null is allowed here: IsLastOfItsKind then
    // answers false.
    _dataManager = container.TryResolve<Data::DataManager>();
}

KillCamController::~KillCamController() {
    Dispose();
}

void KillCamController::Dispose() {
    // The subscriptions go first so that no new shot can start a task; then the waiting tasks,
    // which hold this, are killed. The destructor runs this again after an explicit Dispose.
    _compositeDisposable.Clear();
    _pending->KillAll();
}

void KillCamController::Subscribe() {
    _compositeDisposable.Add(_signalBus.Subscribe<LevelLoadRequestSignal>([this](const LevelLoadRequestSignal& signal) {
        // A load without a chunk clears the config, which turns the tutorial's rule off.
        _levelRuntimeConfig = signal.MissionChunkData ? signal.MissionChunkData->RuntimeConfig : nullptr;
    }));
    _compositeDisposable.Add(_signalBus.Subscribe<LevelUnloadRequestSignal>([this] {
        // A shot of the level going away asks for no camera a frame later.
        _pending->KillAll();
        // Sent on each unload, even when no camera was asked for, so a listener must accept an end
        // without a beginning.
        _signalBus.Fire(CoreSignals::KillCamEndRequestSignal{});
    }));
    _compositeDisposable.Add(_signalBus.Subscribe<Weapons::PlayerFiredSignal>(
        [this](const Weapons::PlayerFiredSignal& signal) { OnPlayerFired(signal); }));
}

void KillCamController::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    const Weapons::IAmmoFiredSignal* fired = signal.AmmoFiredSignal;
    Weapons::Ammo* ammo = fired != nullptr ? fired->Ammo() : nullptr;
    if (ammo == nullptr || !Weapons::TorpedoTypeConverter::IsTorpedo(*ammo)) {
        return;
    }
    // The shot's list lives only while the signal is handled: what the rule
    // reads of it is taken now.
    Shot shot;
    shot.ammoId = ammo->Identifier();
    shot.isGuided = ammo->ObjectData() != nullptr && ammo->ObjectData()->IsGuided;
    // A salvo is judged by its first torpedo alone. With none in the list the reference stays
    // empty and Decide gives up.
    for (Weapons::IProjectile* projectile : fired->Projectiles()) {
        if (auto* torpedo = dynamic_cast<Weapons::Torpedo*>(projectile)) {
            shot.torpedo = torpedo;
            break;
        }
    }
    // Each shot has its own task, so two shots in one frame are decided separately.
    _pending->Run(DecideNextFrame(std::move(shot)), "KillCamController.DecideNextFrame");
}

// The shot is taken by value so that the coroutine owns it across the wait.
kit::Task<> KillCamController::DecideNextFrame(Shot shot) {
    co_await kit::NextFrame();
    Decide(shot);
}

bool KillCamController::IsLastOfItsKind(const std::string& ammoId) const {
    // Missing player data counts as "not the last", so it never triggers the camera. With data, 3
    // left gives false and 0 left gives true.
    const auto* inventory = _dataManager != nullptr ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    return inventory != nullptr && inventory->GetInventoryFor(ammoId) == 0;
}

void KillCamController::Decide(const Shot& shot) {
    const bool forced = ForceKillCam();
    const bool tutorialsLastShip =
        _levelRuntimeConfig && _levelRuntimeConfig->IsTutorial() && _unitsContainer.TotalEnemyShips() == 1;
    if (!forced && !IsLastOfItsKind(shot.ammoId) && !tutorialsLastShip) {
        return;
    }
    // Empty when the torpedo was destroyed during the frame. Forcing does not lift this check or
    // the guided one.
    Weapons::Torpedo* torpedo = shot.torpedo.Get();
    if (torpedo == nullptr || shot.isGuided) {
        return;
    }
    Units::Ship* ship = nullptr;
    if (!_torpedoTrajectoryCalculator.TryGetShipOnTorpedoTrajectory(*torpedo, ship) || ship == nullptr) {
        return;
    }
    if (!CoreCinematicCameraController::IsEligibleForCinematic(ship)) {
        return;
    }
    // The limit itself is refused: 60.0 units returns, 60.5 goes on. The torpedo's position is the
    // one it has now, a frame after the shot.
    if (!forced && engine::Vectors::Distance(ship->transform()->position(), torpedo->transform()->position()) <=
                       MinimalTargetDistance) {
        return;
    }
    _signalBus.Fire(CoreSignals::KillCamRequestSignal(torpedo, ship));
}

} // namespace Game
