#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TasksFwd.h"
#include "kit/tween/Sequence.h"

namespace Game {
class VirtualCamera;
class VirtualCameraController;
} // namespace Game
namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class IGuidedMissileScreen;
}
namespace Game::Weapons {
class AmmoHandler;
class PlayerCameraController;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Game::Player {

class InputProviderHandler;
class PlayerVehicle;
class ProjectileGuidanceElementsWrapper;

// Lets the player steer a guided shot: when a shot's ammunition is guided,
// the player's aim and the regular HUD are switched off, the guided-missile
// screen opens, a follow camera goes behind the shot's projectiles, and
// every frame each controlled projectile turns with the stick (and, above
// water, speeds up or slows down with it; under water it keeps a fixed speed
// and steers up and down within a height band). A projectile is let go when
// it leaves the guidance range, is switched off, or is reported hitting
// something; the guidance ends when none is left or the level ends. A hit of
// the first projectile leaves the camera on the impact for two seconds while
// it zooms out. Then the player's camera, guns and HUD come back.
//
// One guidance at a time: a guided shot during a guidance flies unguided.
class ProjectileGuidanceController final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    static constexpr float UnderwaterSurfaceHeight = -20.0f;
    static constexpr float UnderwaterBottomHeight = -150.0f;
    // The square of 750, the guidance range on the horizontal plane from
    // where the vehicle fired.
    static constexpr float MaxSquareXZDistance = 562500.0f;
    static constexpr float SpeedSmoothTime = 0.375f;
    static constexpr float GuidanceFieldOfView = 90.0f;
    static constexpr float UnderwaterFollowHeight = 2.25f;
    static constexpr float ExitSeconds = 2.0f;

    explicit ProjectileGuidanceController(kit::DiContainer& container);
    ~ProjectileGuidanceController() override;
    ProjectileGuidanceController(const ProjectileGuidanceController&) = delete;
    ProjectileGuidanceController& operator=(const ProjectileGuidanceController&) = delete;

    // Takes the guidance's data asset and listens to the levels.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;

    // The height clamped into the underwater band.
    static float HandleHeight(float height);
    // The projectile whose data lives longest, the first of equals; null for
    // none.
    static Weapons::IProjectile* FindMaxLifeTimeProjectile(std::span<Weapons::IProjectile* const> projectiles);

    bool IsGuiding() const;
    // What the guidance camera follows; null before the first guidance.
    engine::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    // The projectiles steered now.
    std::vector<Weapons::IProjectile*> ControlledProjectiles() const;

private:
    // A projectile of the shot, and its scene object, which may go first.
    struct Controlled {
        Weapons::IProjectile* projectile = nullptr;
        engine::Ref<engine::Component> object;
    };
    // What the collision listener of a guidance writes.
    struct Hit {
        int collidedIndex = -1;
        bool hasPoint = false;
        engine::Vector3 point{0.0f};
    };

    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnLevelEnded();
    void ListenToShots();
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    kit::Task<> ControlShot(Weapons::GuidedAmmoParameters parameters, std::vector<Controlled> projectiles,
                            bool wasVisible, std::shared_ptr<kit::CancellationTokenSource> cancellation);
    kit::Task<> ControlGuidedProjectiles(Weapons::GuidedAmmoParameters parameters,
                                         std::shared_ptr<std::vector<Controlled>> projectiles,
                                         kit::CancellationToken token);
    kit::Task<VirtualCamera*> ActivateGuidanceCamera(const std::vector<Controlled>& projectiles,
                                                     kit::CancellationToken token);
    kit::Task<> PlayExitSequence(VirtualCamera* camera, engine::Vector3 point, kit::CancellationToken token);
    // One frame of steering; true while projectiles are left.
    bool SteerFrame(std::vector<Controlled>& projectiles, const Hit& hit, engine::Vector2 origin, engine::Vector2 input,
                    float minSpeed, float maxSpeed, float underwaterSpeed, float yawRate, float pitchRate,
                    engine::Transform* outputCamera, const std::vector<engine::Collider*>& bodyColliders);
    Core::UI::IGuidedMissileScreen* Screen() const;
    PlayerVehicle* Vehicle() const;

    kit::SignalBus* _signalBus = nullptr;
    InputProviderHandler* _inputProviderHandler = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    VirtualCameraController* _cameraController = nullptr;
    Weapons::PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Weapons::PlayerCameraController* _playerCameraController = nullptr;
    Core::UIManager* _uiManager = nullptr;

    std::shared_ptr<ProjectileGuidanceElementsWrapper> _guidanceElementsWrapper;
    engine::Ref<engine::Transform> _cameraTarget;
    kit::CompositeDisposable _mainEventHandles;
    kit::CompositeDisposable _missionEventHandlers;
    // Shared with its guidance, which clears it at its end only while it is
    // still the one in force.
    std::shared_ptr<kit::CancellationTokenSource> _guidedTorpedoControlCts;
    bool _isUnderwaterLevel = false;
    // The speed smoothing's running rate, shared by every projectile and kept
    // from one guidance to the next.
    float _acceleration = 0.0f;
    kit::Sequence _seq;
    std::shared_ptr<std::vector<Controlled>> _controlled;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Player
