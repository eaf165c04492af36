/*
 * Lets the player steer a guided shot: a guided PlayerFiredSignal starts a coroutine that takes
 * the joystick, shuts the gun systems off, switches to a camera following the projectiles and
 * steers them once a frame. It ends when no projectile is left or the level ends, then hands
 * input, UI and camera back. The steered list is shared by the coroutine, the collision listener
 * and the getter, and shrinks as projectiles drop out. A cancellation source marks guidance as
 * active and carries the level's end into it.
 */
#include "game/battle/player/guidance/ProjectileGuidanceController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/types/GuidedMissileScreenProperties.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/battle/player/guidance/ProjectileGuidanceElementsWrapper.h"
#include "game/battle/player/input/InputProviderHandler.h"
#include "game/battle/player/types/IInputProvider.h"
#include "game/battle/player/types/InputType.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/IProjectileData.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Player {
namespace {

constexpr float Tiny = 0.00001f;
const engine::Vector3 Up{0.0f, 1.0f, 0.0f};

// Lengths up to Tiny give a zero vector, since dividing by them would yield infinite or
// meaningless components.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : engine::Vector3(0.0f);
}

} // namespace

// Only the signal bus is required. The other services may be null, so every use of them has to
// check first.
ProjectileGuidanceController::ProjectileGuidanceController(kit::DiContainer& container)
    : _signalBus(&container.Resolve<kit::SignalBus>()),
      _inputProviderHandler(container.TryResolve<InputProviderHandler>()),
      _ammoHandler(container.TryResolve<Weapons::AmmoHandler>()),
      _cameraController(container.TryResolve<VirtualCameraController>()),
      _playerGunSystemsManager(container.TryResolve<Weapons::PlayerGunSystemsManager>()),
      _playerVehicleInitializationHandler(container.TryResolve<Weapons::PlayerVehicleInitializationHandler>()),
      _playerCameraController(container.TryResolve<Weapons::PlayerCameraController>()),
      _uiManager(container.TryResolve<Core::UIManager>()),
      _tasks(std::make_unique<kit::TaskGroup>()) {}

ProjectileGuidanceController::~ProjectileGuidanceController() {
    Dispose();
}

// Shots are not listened to yet: that begins with a level's start or resume, which these
// subscriptions wait for.
void ProjectileGuidanceController::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    _guidanceElementsWrapper = ProjectileGuidanceElementsWrapper::GetInstance();
    _mainEventHandles.Add(_signalBus->Subscribe<LevelStartedSignal>(
        [this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelResumeSignal>([this] { ListenToShots(); }));
    _mainEventHandles.Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnded(); }));
}

void ProjectileGuidanceController::Dispose() {
    if (_guidedTorpedoControlCts) {
        _guidedTorpedoControlCts->Dispose();
    }
    // The callbacks capture this object, so they go before it does; the tasks and the camera
    // sequence are stopped with them.
    _missionEventHandlers.Clear();
    _mainEventHandles.Clear();
    _tasks->KillAll();
    _seq.Kill();
}

// The clamp needs the bottom to lie no higher than the surface; with reversed bounds its result is
// undefined.
float ProjectileGuidanceController::HandleHeight(float height) {
    return std::clamp(height, UnderwaterBottomHeight, UnderwaterSurfaceHeight);
}

// Null entries are skipped and a projectile without data counts as lifetime 0. Ties keep the
// earlier one: for lifetimes 4, 7 and 7 the second projectile is returned. An empty list gives
// null.
Weapons::IProjectile* ProjectileGuidanceController::FindMaxLifeTimeProjectile(
    std::span<Weapons::IProjectile* const> projectiles) {
    Weapons::IProjectile* longest = nullptr;
    float lifeTime = -std::numeric_limits<float>::infinity();
    for (Weapons::IProjectile* projectile : projectiles) {
        const Weapons::IProjectileData* data = projectile != nullptr ? projectile->ObjectData() : nullptr;
        const float life = data != nullptr ? data->LifeTime() : 0.0f;
        if (projectile != nullptr && (longest == nullptr || life > lifeTime)) {
            longest = projectile;
            lifeTime = life;
        }
    }
    return longest;
}

// True from the shot until ControlShot has finished, closing camera move included. A level's end
// makes it false at once, even while the old coroutine is still cleaning up.
bool ProjectileGuidanceController::IsGuiding() const {
    return _guidedTorpedoControlCts && !_guidedTorpedoControlCts->IsCancellationRequested();
}

// Returns a copy, so callers can walk it while SteerFrame removes entries from the shared list.
std::vector<Weapons::IProjectile*> ProjectileGuidanceController::ControlledProjectiles() const {
    std::vector<Weapons::IProjectile*> projectiles;
    if (_controlled) {
        for (const Controlled& controlled : *_controlled) {
            projectiles.push_back(controlled.projectile);
        }
    }
    return projectiles;
}

void ProjectileGuidanceController::OnLevelStarted(const LevelStartedSignal& signal) {
    // A signal without a config counts as a level that is not underwater.
    _isUnderwaterLevel =
        signal.RuntimeConfig != nullptr && signal.RuntimeConfig->EnvironmentType() == LevelEnvironmentType::Underwater;
    ListenToShots();
}

void ProjectileGuidanceController::OnLevelEnded() {
    if (_guidedTorpedoControlCts) {
        // Cancelling does not stop the coroutine on the spot. It notices at its next check and
        // still gives back the input, the UI and the camera.
        _guidedTorpedoControlCts->Cancel();
    }
    _missionEventHandlers.Clear();
}

void ProjectileGuidanceController::ListenToShots() {
    // One listener a level, however often the level is started or resumed.
    _missionEventHandlers.Clear();
    _missionEventHandlers.Add(_signalBus->Subscribe<Weapons::PlayerFiredSignal>(
        [this](const Weapons::PlayerFiredSignal& signal) { OnPlayerFired(signal); }));
}

// Starts guidance when the ammunition's blueprint is guided and has parameters. Shots fired while
// another is being steered are ignored, not queued.
void ProjectileGuidanceController::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    if (IsGuiding()) {
        return;
    }
    const Weapons::IAmmoFiredSignal* fired = signal.AmmoFiredSignal;
    Weapons::Ammo* ammo = fired != nullptr ? fired->Ammo() : nullptr;
    Weapons::AmmoBlueprint* blueprint = nullptr;
    if (ammo == nullptr || _ammoHandler == nullptr || !_ammoHandler->TryGetBlueprint(ammo->Identifier(), blueprint) ||
        blueprint == nullptr) {
        return;
    }
    const Weapons::AmmoBlueprintData& data = blueprint->ObjectData();
    if (!data.IsGuided || !data.GuidedAmmoParameters) {
        return;
    }
    // The shot's list lives only while the signal is handled.
    std::vector<Controlled> projectiles;
    for (Weapons::IProjectile* projectile : fired->Projectiles()) {
        if (projectile != nullptr) {
            // The component is stored beside the interface pointer because it later tells whether
            // the projectile still exists. It is null for a projectile that is no component, and
            // SteerFrame then drops that one.
            projectiles.push_back({projectile, dynamic_cast<engine::Component*>(projectile)});
        }
    }
    // Set before the task runs, so IsGuiding is already true for anything the task's first steps
    // trigger.
    _guidedTorpedoControlCts = std::make_shared<kit::CancellationTokenSource>();
    PlayerVehicle* vehicle = Vehicle();
    // Remembered before steering begins, since SteerFrame sets the visibility each frame. A
    // missing vehicle counts as visible, so nothing gets hidden afterwards.
    const bool wasVisible = vehicle == nullptr || vehicle->IsVisible();
    _tasks->Run(ControlShot(*data.GuidedAmmoParameters, std::move(projectiles), wasVisible, _guidedTorpedoControlCts),
                "ProjectileGuidanceController.ControlShot");
}

// Wraps the guidance and tidies the members after it. The arguments are taken by value because the
// coroutine outlives the signal handler, and references into the signal would dangle after the
// first wait.
kit::Task<> ProjectileGuidanceController::ControlShot(Weapons::GuidedAmmoParameters parameters,
                                                      std::vector<Controlled> projectiles, bool wasVisible,
                                                      std::shared_ptr<kit::CancellationTokenSource> cancellation) {
    // Shared, so the getter, the collision listener and the steering all see the same shrinking
    // list.
    auto controlled = std::make_shared<std::vector<Controlled>>(std::move(projectiles));
    _controlled = controlled;
    kit::Task<> guidance = ControlGuidedProjectiles(parameters, controlled, cancellation->Token());
    co_await guidance;
    // A level's end may have let a later shot start its own guidance meanwhile.
    if (_controlled == controlled) {
        _controlled.reset();
    }
    // Compared for the same reason: a newer shot's source must stay, or IsGuiding would turn false
    // while that shot is being steered.
    if (_guidedTorpedoControlCts == cancellation) {
        _guidedTorpedoControlCts.reset();
    }
    cancellation->Dispose();
    if (!wasVisible) {
        if (PlayerVehicle* vehicle = Vehicle()) {
            vehicle->SetVisibility(false, false);
        }
    }
}

// Runs in three stages: take over input, UI and camera; steer once a frame; give it all back. The
// clean-up at the end is plain code after the loop, so a new early exit past the first toggle
// signal would leave the gun systems off.
kit::Task<> ProjectileGuidanceController::ControlGuidedProjectiles(Weapons::GuidedAmmoParameters parameters,
                                                                   std::shared_ptr<std::vector<Controlled>> projectiles,
                                                                   kit::CancellationToken token) {
    IInputProvider* provider = nullptr;
    // Without a joystick provider it leaves before anything was switched, so there is nothing to
    // undo.
    if (_inputProviderHandler == nullptr ||
        !_inputProviderHandler->TryGetProviderInstance(InputType::Joystick, this, provider) || provider == nullptr) {
        co_return;
    }
    _signalBus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{this, false});
    _signalBus->Fire(CoreSignals::ToggleCinematicUISignal(true));

    // Taken once, at the shot. The range limit is therefore measured from where the vehicle stood
    // then, or from the world's origin when there is no vehicle.
    engine::Vector2 origin(0.0f);
    if (engine::Transform* vehicle = _playerVehicleInitializationHandler != nullptr
                                         ? _playerVehicleInitializationHandler->PlayerVehicleTransform()
                                         : nullptr) {
        origin = engine::Vector2(vehicle->position().x, vehicle->position().z);
    }

    std::vector<Weapons::IProjectile*> shot;
    for (const Controlled& controlled : *projectiles) {
        shot.push_back(controlled.projectile);
    }
    Weapons::IProjectile* mainProjectile = FindMaxLifeTimeProjectile(shot);
    VirtualCamera* guidanceCamera = _guidanceElementsWrapper ? _guidanceElementsWrapper->GetCameraInstance() : nullptr;
    if (_uiManager != nullptr) {
        Core::UI::IGuidedMissileScreen* screen = nullptr;
        // A screen that is still open gets the new main projectile; otherwise one is opened with
        // it.
        if (_uiManager->IsOpen<Core::UI::IGuidedMissileScreen>()) {
            if (_uiManager->TryGetScreen(screen)) {
                screen->UpdateMainProjectile(mainProjectile);
            }
        } else {
            _uiManager->TryOpen(std::make_shared<Core::UI::GuidedMissileScreenProperties>(
                                    mainProjectile, guidanceCamera, parameters, provider),
                                screen);
        }
    }

    // Every collision report overwrites the last; only reports of steered
    // projectiles count.
    auto hit = std::make_shared<Hit>();
    // Subscribed before the camera switch is awaited, so a hit during that wait is kept and
    // handled by the first SteerFrame.
    kit::Disposable collisions = _signalBus->Subscribe<Weapons::IProjectileCollisionSignal>(
        [this, hit, projectiles](const Weapons::IProjectileCollisionSignal& signal) {
            const auto found = std::find_if(projectiles->begin(), projectiles->end(), [&signal](const Controlled& c) {
                return c.projectile == signal.Projectile();
            });
            // An index into the list as it is at this moment, which is how SteerFrame reads it.
            // With three projectiles, a hit by the second stores 1.
            hit->collidedIndex = found == projectiles->end() ? -1 : static_cast<int>(found - projectiles->begin());
            if (hit->collidedIndex == -1) {
                return;
            }
            // The contact is valid only now.
            const engine::Collision* collision = signal.Collision();
            hit->hasPoint = collision != nullptr && !collision->contacts.empty();
            if (hit->hasPoint) {
                hit->point = collision->contacts.front().point;
            }
            if (Core::UI::IGuidedMissileScreen* screen = Screen()) {
                screen->UpdateVelocityRatio(0.0f);
            }
        });

    const float minSpeed = parameters.VelocityInterval.x;
    const float maxSpeed = parameters.VelocityInterval.y;
    // Underwater the speed is fixed at a quarter of the interval: 10 to 50 gives 20.
    const float underwaterSpeed = minSpeed + 0.25f * (maxSpeed - minSpeed);
    const float yawRate = parameters.MaxYawVelocity;
    const float pitchRate = parameters.MaxPitchVelocity;

    kit::Task<VirtualCamera*> activation = ActivateGuidanceCamera(*projectiles, token);
    // May take many frames, or return null when there is no guidance camera; the steering goes
    // ahead either way.
    VirtualCamera* camera = co_await activation;

    engine::CameraBrain* brain = _cameraController != nullptr ? _cameraController->CameraBrain() : nullptr;
    engine::Camera* output = brain != nullptr ? brain->OutputCamera() : nullptr;
    // Held as a reference that is looked up each frame, because the camera may disappear while the
    // coroutine waits.
    engine::Ref<engine::Transform> outputCamera(output != nullptr ? output->transform() : nullptr);
    PlayerVehicle* body = Vehicle();
    const std::vector<engine::Collider*> bodyColliders =
        body != nullptr ? body->VisibleBodyColliders() : std::vector<engine::Collider*>{};
    engine::Ref<engine::CameraBrain> rig(brain);
    // Saved here and put back after the steering, if the brain still exists by then.
    const engine::CameraBrainUpdateMethod updateMethod =
        brain != nullptr ? brain->updateMethod : engine::CameraBrainUpdateMethod::SmartUpdate;
    if (brain != nullptr) {
        brain->updateMethod = engine::CameraBrainUpdateMethod::LateUpdate;
    }

    // Cancellation, an empty list, or a SteerFrame that loses the last projectile each end the
    // steering.
    while (!token.IsCancellationRequested() && !projectiles->empty()) {
        // The input is read anew each frame, and the hit is passed as the collision listener last
        // left it.
        if (!SteerFrame(*projectiles, *hit, origin, provider->Input(), minSpeed, maxSpeed, underwaterSpeed, yawRate,
                        pitchRate, outputCamera.Get(), bodyColliders)) {
            break;
        }
        // A wait without the token: a level's end is seen at the next check,
        // and the end below still runs.
        co_await kit::NextFrame();
    }

    // Ended before the next wait, so a late report cannot change the hit that the closing camera
    // move is chosen by.
    collisions.Dispose();
    // Gives back the request made under this same owner at the start.
    _inputProviderHandler->ReleaseRequest(InputType::Joystick, this);
    co_await kit::NextFrame();
    engine::Ref<VirtualCamera> guidance(camera);
    // The closing move plays only if the list's first projectile hit something; running out of
    // range or expiring goes straight to the clean-up.
    if (hit->collidedIndex == 0 && guidance) {
        // Prefers the contact point, then the last followed position, then the world's origin.
        const engine::Vector3 point = hit->hasPoint ? hit->point : _cameraTarget ? _cameraTarget->position()
                                                                                 : engine::Vector3(0.0f);
        kit::Task<> exit = PlayExitSequence(guidance.Get(), point, token);
        co_await exit;
    }
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::IGuidedMissileScreen>();
    }
    if (engine::CameraBrain* restored = rig.Get()) {
        restored->updateMethod = updateMethod;
    }
    _signalBus->Fire(CoreSignals::ToggleCinematicUISignal(false));
    _signalBus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{this, true});
    // The view returns to the player's camera only while there are current gun systems and that
    // camera is active.
    if (_playerGunSystemsManager != nullptr && _playerGunSystemsManager->Current() != nullptr) {
        if (Core::UI::IGuidedMissileScreen* screen = Screen()) {
            screen->UpdateVelocityRatio(0.0f);
        }
        if (_cameraController != nullptr && _playerCameraController != nullptr &&
            _playerCameraController->ActiveCamera() != nullptr) {
            _cameraController->ChangeActiveCamera(_playerCameraController->ActiveCamera(), true);
        }
    }
}

// Advances every projectile by one frame, removing those that hit, vanished or flew too far, then
// moves the camera target to their middle. Returns false once none is left.
bool ProjectileGuidanceController::SteerFrame(std::vector<Controlled>& projectiles, const Hit& hit,
                                              engine::Vector2 origin, engine::Vector2 input, float minSpeed,
                                              float maxSpeed, float underwaterSpeed, float yawRate, float pitchRate,
                                              engine::Transform* outputCamera,
                                              const std::vector<engine::Collider*>& bodyColliders) {
    // Above water the stick sets the speed, so -1 to 1 becomes 0 to 1 and a resting stick means
    // half throttle. Underwater the raw value is kept, as it steers climb and dive.
    const float vertical = _isUnderwaterLevel ? input.y : (input.y + 1.0f) * 0.5f;
    const float throttle = std::clamp(vertical, 0.0f, 1.0f);
    const float dt = engine::Time::deltaTime();
    engine::Vector3 sum(0.0f);
    engine::Quaternion lastRotation = engine::Rotations::identity;
    size_t i = 0;
    while (i < projectiles.size()) {
        const Controlled& controlled = projectiles[i];
        engine::Component* object = controlled.object.Get();
        // The projectile is asked for its body only once its object is known to exist.
        engine::Rigidbody* body = object != nullptr ? controlled.projectile->Rigidbody() : nullptr;
        // The collided position stays marked: whatever moves into it goes too,
        // so a hit of the first projectile lets the whole shot go at once.
        const bool collided = static_cast<int>(i) == hit.collidedIndex;
        // If the second of three projectiles hits, index 1 is marked: the second goes, the third
        // moves to index 1 and goes as well, and the first flies on.
        if (collided || object == nullptr || !object->gameObject()->activeInHierarchy() || body == nullptr) {
            // The index stays where it is, because the next projectile has moved into this place.
            // The reference taken above is invalid from here on.
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Vector3 position = body->position();
        const engine::Vector2 fromOrigin = engine::Vector2(position.x, position.z) - origin;
        // Compares squares, which saves the root. Height does not count towards the range.
        if (glm::dot(fromOrigin, fromOrigin) >= MaxSquareXZDistance) {
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (_isUnderwaterLevel) {
            // Corrected before steering, so the fading near the edges below works with a height
            // inside the band.
            position.y = HandleHeight(position.y);
            body->SetPosition(position);
        }
        const engine::Vector3 velocity = body->velocity();
        float speed = underwaterSpeed;
        if (!_isUnderwaterLevel) {
            // Eases the current speed towards the throttle's target: for 10 to 50 at half throttle
            // that is 30. The member keeps the smoothing's state between calls.
            speed = engine::Mathf::SmoothDamp(glm::length(velocity), minSpeed + throttle * (maxSpeed - minSpeed),
                                              _acceleration, SpeedSmoothTime, std::numeric_limits<float>::infinity(),
                                              dt);
        }
        if (Core::UI::IGuidedMissileScreen* screen = Screen()) {
            float ratio = 0.5f;
            if (!_isUnderwaterLevel) {
                // Equal limits would divide by zero, so they show as 0.
                ratio = minSpeed == maxSpeed ? 0.0f : std::clamp((speed - minSpeed) / (maxSpeed - minSpeed), 0.0f, 1.0f);
            }
            screen->UpdateVelocityRatio(ratio);
        }
        // Stays zero for a projectile at rest, which then gets no heading and no speed.
        const engine::Vector3 direction = NormalizedOrZero(velocity);
        // Scaled by the frame time, so the turn per second does not depend on the frame rate: at a
        // rate of 90, full input over 0.02 s turns by 1.8.
        const float pitch = _isUnderwaterLevel ? dt * vertical * pitchRate : 0.0f;
        const float yaw = dt * input.x * yawRate;
        // Perpendicular to the heading and level: flying along +Z gives +X. Flying straight up or
        // down gives zero.
        const engine::Vector3 pitchAxis = NormalizedOrZero(glm::cross(Up, direction));
        // Pitch is applied first, then yaw around the world's up. A positive turn about +X would
        // tip a +Z heading downwards, so the minus makes a positive stick climb.
        engine::Vector3 newDirection =
            engine::Rotations::AngleAxis(yaw, Up) * (engine::Rotations::AngleAxis(-pitch, pitchAxis) * direction);
        if (_isUnderwaterLevel) {
            // Within a unit of the band's edge the climb or the dive fades out.
            const float height = position.y;
            // At 0.4 below the surface the vertical part shrinks to 0.4 of itself, so 0.5 becomes
            // 0.2. A resting stick matches both branches' conditions, so a coasting projectile
            // levels out at either edge.
            if (vertical >= 0.0f && UnderwaterSurfaceHeight - height < 1.0f) {
                newDirection.y *= std::clamp(UnderwaterSurfaceHeight - height, 0.0f, 1.0f);
            } else if (vertical <= 0.0f && height - UnderwaterBottomHeight < 1.0f) {
                newDirection.y *= std::clamp(height - UnderwaterBottomHeight, 0.0f, 1.0f);
            }
            newDirection.y = std::clamp(newDirection.y, -0.75f, 0.75f);
            // Fading and limiting shorten the vector; without normalising again the projectile
            // would slow down near the edges.
            newDirection = NormalizedOrZero(newDirection);
        }
        body->SetVelocity(newDirection * speed);
        body->SetRotation(engine::Rotations::LookRotation(newDirection));
        sum += position;
        lastRotation = body->rotation();
        ++i;
    }
    // Leaves the camera target at its last place, which the closing move may use, and avoids
    // dividing by zero below.
    if (projectiles.empty()) {
        return false;
    }
    if (engine::Transform* target = _cameraTarget.Get()) {
        // The middle of the remaining projectiles: two at x 0 and 4 put the target at 2. Its
        // rotation comes from the last one steered.
        target->SetPosition(sum / static_cast<float>(projectiles.size()));
        target->SetRotation(lastRotation);
    }
    if (PlayerVehicle* vehicle = Vehicle(); vehicle != nullptr && outputCamera != nullptr) {
        const engine::Vector3 eye = outputCamera->position();
        // Tests the colliders' bounding boxes, so an eye close to a slanted hull can count as
        // inside already.
        const bool inside = std::any_of(bodyColliders.begin(), bodyColliders.end(), [eye](engine::Collider* collider) {
            return collider != nullptr && collider->bounds().Contains(eye);
        });
        // Seen from inside, the hull would fill the view; its colliders stay.
        vehicle->SetVisibility(!inside, inside);
    }
    return true;
}

// Points the guidance camera at the shot and waits until it is live. The camera is returned even
// when it could not be switched to, so the caller must not take it for the active one.
kit::Task<VirtualCamera*> ProjectileGuidanceController::ActivateGuidanceCamera(
    const std::vector<Controlled>& projectiles, kit::CancellationToken token) {
    // Made once and reused by later shots; if it was destroyed in the meantime, a new one takes
    // its place.
    if (!_cameraTarget) {
        _cameraTarget = engine::GameObject::Create("GuidanceCameraFollowTarget")->transform();
    }
    engine::Vector3 sum(0.0f);
    int counted = 0;
    for (const Controlled& controlled : projectiles) {
        if (engine::Rigidbody* body = controlled.object ? controlled.projectile->Rigidbody() : nullptr) {
            sum += body->position();
            ++counted;
        }
    }
    // If no projectile has a body left, the target stays where it was instead of dividing by zero.
    if (counted > 0) {
        _cameraTarget->SetPosition(sum / static_cast<float>(counted));
    }
    engine::Ref<VirtualCamera> camera(_guidanceElementsWrapper ? _guidanceElementsWrapper->GetCameraInstance() : nullptr);
    if (!camera || _cameraController == nullptr) {
        co_return camera.Get();
    }
    camera->SetFollowTarget(_cameraTarget.Get(), true);
    camera->SetLookAtTarget(_cameraTarget.Get(), true);
    if (_isUnderwaterLevel) {
        // Starts from the camera's defaults, so only the height differs underwater.
        engine::Vector3 offset = camera->Defaults().followOffset;
        offset.y = UnderwaterFollowHeight;
        camera->SetFollowOffset(offset, true);
    } else {
        camera->ResetFollowOffset(true);
    }
    camera->ResetLookDamping();
    if (engine::RigCamera* rig = camera->VCam()) {
        // The closing move ends at a field of view of 50 and a depth of -60, so lens and offset
        // are set afresh for each shot.
        rig->lens.fieldOfView = GuidanceFieldOfView;
    }
    camera->ResetPositionDamping();
    // A camera made after its scene was loaded joins the scene's cameras now.
    _cameraController->RegisterCamera(camera.Get());
    if (_cameraController->FindSceneContext(camera->gameObject()->scene()) == nullptr) {
        // Nothing could ever make it the live camera: the guidance steers
        // through the view it has.
        kit::Log::Error("ProjectileGuidanceController: the guidance camera's scene has no cameras to switch; the "
                        "guidance goes on without it");
        co_return camera.Get();
    }
    _cameraController->ChangeActiveCamera(camera.Get(), true);
    // Ends when the camera is live, was destroyed, or the level ended; without the last two the
    // coroutine could wait forever.
    while (camera && _cameraController->ActiveCamera() != camera.Get() && !token.IsCancellationRequested()) {
        co_await kit::NextFrame();
    }
    co_return camera.Get();
}

// Pulls the camera back from the point of impact while its field of view moves to 50, and returns
// when ExitSeconds have passed or the level ends.
kit::Task<> ProjectileGuidanceController::PlayExitSequence(VirtualCamera* camera, engine::Vector3 point,
                                                           kit::CancellationToken token) {
    engine::Ref<VirtualCamera> guidance(camera);
    const float height = _isUnderwaterLevel ? 0.0f : 5.0f;
    _seq.Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // These values live on the heap because the tweens use them and may still be running after a
    // cancelled wait has let this coroutine end.
    auto fieldOfView = std::make_shared<float>(GuidanceFieldOfView);
    auto depth = std::make_shared<float>(-20.0f);
    sequence.Append(kit::Tweens::To<float>([fieldOfView] { return *fieldOfView; },
                                           [fieldOfView, guidance](float value) {
                                               *fieldOfView = value;
                                               // Checked at each step, as the camera may be
                                               // destroyed while the tween runs.
                                               if (guidance && guidance->VCam() != nullptr) {
                                                   guidance->VCam()->lens.fieldOfView = value;
                                               }
                                           },
                                           50.0f, ExitSeconds)
                        .SetEase(kit::Ease::OutQuad));
    // Joined rather than appended, so the pull back from -20 to -60 runs alongside the zoom.
    sequence.Join(kit::Tweens::To<float>([depth] { return *depth; },
                                         [depth, guidance, height](float value) {
                                             *depth = value;
                                             if (guidance) {
                                                 guidance->SetFollowOffset(engine::Vector3(0.0f, height, value), true);
                                             }
                                         },
                                         -60.0f, ExitSeconds)
                      .SetEase(kit::Ease::OutQuad));
    // Kept in the member so that Dispose, or the next closing move, can stop it.
    _seq = sequence;
    if (engine::Transform* target = _cameraTarget.Get()) {
        // The camera follows and looks at this target, so moving it here centres the view on the
        // impact.
        target->SetPosition(point);
    }
    // A cancelled wait returns normally instead of throwing, so the caller goes on to restore the
    // UI, the gun systems and the camera.
    const bool cancelled = co_await kit::Delay(ExitSeconds, kit::DelayType::Scaled, token).SuppressCancellationThrow();
    static_cast<void>(cancelled);
}

// Looked up at each use instead of being stored, because the screen can close during guidance.
// Gives null without a UI manager or an open screen.
Core::UI::IGuidedMissileScreen* ProjectileGuidanceController::Screen() const {
    Core::UI::IGuidedMissileScreen* screen = nullptr;
    if (_uiManager != nullptr) {
        _uiManager->TryGetScreen(screen);
    }
    return screen;
}

// Null when there is no initialization handler, no vehicle yet, or a vehicle of another type.
PlayerVehicle* ProjectileGuidanceController::Vehicle() const {
    return _playerVehicleInitializationHandler != nullptr
               ? dynamic_cast<PlayerVehicle*>(_playerVehicleInitializationHandler->PlayerVehicle)
               : nullptr;
}

} // namespace Game::Player
