/*
 * Drives what a ship shows as it is hit, destroyed and sunk. Awake injects services and subscribes
 * to strikes and kills; StartUp then waits for the level and the mission before it takes the full
 * health. Damage arrives through OnHealthChanged or OnHealthDepleted, and both pass the impact to
 * ShowHitEffects for a flame and a darkened hull section. Depletion also sets _stopLiner, from
 * which point Update counts down and watches the depth until FireSunkSignal runs. The waits share
 * one cancellation source, which OnDestroy cancels.
 */
#include "game/battle/units/kinds/Ship.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/math/Rotations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/level/LevelDefinitionConfig.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionState.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/units/world/IEnemyGunsController.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IBullet.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/math/PolygonUtils.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {
namespace {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::UIAndVisualsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Turned into ids once for all ships.
int DamageDistributionId() {
    static const int id = engine::Shader::PropertyToID(Ship::DamageDistributionProperty);
    return id;
}

int ShipEmissionMultiplierId() {
    static const int id = engine::Shader::PropertyToID(Ship::EmissionMultiplierProperty);
    return id;
}

// False both when there is no manager and while it is still loading; callers then wait or use a
// section's built-in values.
bool ConfigurationStarted() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished();
}

// An empty reference is skipped, so a model may leave out effects it does not have.
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Before the configuration has started the section's built-in time applies; after that,
// ShowSkipEnd shortens the wait to 2 seconds and takes precedence over the configured time.
float SinkWaitAfterDestruction() {
    if (!ConfigurationStarted()) {
        return CoreGameConfiguration{}.ShipSinkingWaitingTimeInSeconds;
    }
    ConfigManager& config = *ConfigManager::Instance();
    if (config.Get<UIAndVisualsConfiguration>().ShowSkipEnd) {
        return Ship::SkipEndSinkWait;
    }
    return config.Get<CoreGameConfiguration>().ShipSinkingWaitingTimeInSeconds;
}

// A level that is not known yet counts as not underwater.
bool IsCurrentLevelUnderwater(const GameBootstrap& bootstrap) {
    const LevelRuntimeConfig* level = bootstrap.CurrentLevelConfig();
    return level != nullptr && level->EnvironmentType() == LevelEnvironmentType::Underwater;
}

} // namespace

// A copy is a new ship: it starts afloat with its own effects and waits.
Ship::Ship(const Ship& other) = default;
Ship::~Ship() = default;

// The rest of the class copes with a null in any of these: no bus means no subscriptions and no
// sunk signal, no bootstrap means a surface level, no level definitions keep the night lights off,
// and no mission manager means StartUp does not wait for the mission.
void Ship::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _gameBootstrap = container.TryResolve<GameBootstrap>();
    _levelDefinitionConfig = container.TryResolve<LevelDefinitionConfig>();
    _missionManager = container.TryResolve<MissionManager>();
}

void Ship::SetParts(const Parts& parts) {
    _collider = parts.Collider;
    _nightLights = parts.NightLights;
    _fire = parts.Fire;
    _flame = parts.Flame;
    _underwaterDamaged = parts.UnderwaterDamaged;
    _sinkingFoams = parts.SinkingFoams;
    _preciseExplosion = parts.PreciseExplosion;
    _chainExplosions = parts.ChainExplosions;
    _sinkingSmokes = parts.SinkingSmokes;
    _splash = parts.Splash;
    // Emptied first, so a second call replaces the smoke list instead of adding to it.
    _smoke.clear();
    for (engine::GameObject* smoke : parts.Smoke) {
        _smoke.emplace_back(smoke);
    }
    _underwaterExplosion = parts.UnderwaterExplosion;
    _hullRenderer = parts.HullRenderer;
    _brokenBody = parts.BrokenBody;
}

// The cached reference is filled only in StartUp, so the component is looked up for callers that
// come earlier.
Units::CoreGameUnit* Ship::CoreGameUnit() const {
    if (_coreGameUnit) {
        return _coreGameUnit.Get();
    }
    return gameObject()->GetComponent<ShipGameUnit>();
}

engine::Transform* Ship::Transform() const {
    return transform();
}

engine::GameObject* Ship::SceneObject() const {
    return gameObject();
}

void Ship::Awake() {
    // Injection has to come first, because the subscriptions below need the bus it sets.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    if (_signalBus) {
        _subscriptions->Add(_signalBus->Subscribe<Weapons::PrecisionStrikeSignal>(this, &Ship::OnPrecisionShot));
        // The signal tells of any unit's destruction, so the ship picks out its own, and only a
        // kill whose operator is a bullet sets off the chain explosions.
        _subscriptions->Add(_signalBus->Subscribe<Weapons::IUnitDestroyedSignal>(
            [this](const Weapons::IUnitDestroyedSignal& signal) {
                if (signal.Receiver() == this && signal.Operator().As<Weapons::IBullet>() != nullptr) {
                    OnMachineGunKill();
                }
            }));
    }
    _currentHealthPoints = _baseHealthPoints;
    *_cts = kit::CancellationTokenSource();
    // All four components start at 1; DamageZone later sets those of the struck sections to 0.
    if (_hullRenderer) {
        if (engine::Material* material = _hullRenderer->material()) {
            material->SetVector(DamageDistributionId(), engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    *_configurationWait = WaitForConfiguration(_cts->Token());
}

// Looks once a frame until the configuration has started, then turns the big fire on, replacing
// whatever was set before. If the configuration is already up, there is no wait.
kit::Task<> Ship::WaitForConfiguration(kit::CancellationToken token) {
    while (!ConfigurationStarted() && !token.IsCancellationRequested()) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    if (!token.IsCancellationRequested() && _hullRenderer) {
        _showBigFireAfterDeathh = true;
    }
}

void Ship::Start() {
    *_startUp = StartUp(_cts->Token());
}

// Works in stages: finds the ShipGameUnit, subscribes, sets the emission, waits for the level,
// then for the mission, and takes the full health last. A missing ShipGameUnit ends it before the
// subscriptions are made.
kit::Task<> Ship::StartUp(kit::CancellationToken token) {
    if (!_coreGameUnit) {
        _coreGameUnit = gameObject()->GetComponent<ShipGameUnit>();
    }
    if (!_coreGameUnit) {
        kit::Log::Error(gameObject()->name() + " does not have $ShipGameUnit component attached to it.");
        co_return;
    }
    // A ship without a route does not sail, so it makes no splash.
    if (_coreGameUnit->MovePoints.empty()) {
        SetObjectActive(_splash, false);
    }
    if (_signalBus) {
        _subscriptions->Add(_signalBus->Subscribe<Core::SetShipEmission>(
            [this](const Core::SetShipEmission& signal) { SetEmissionMultiplier(signal.Multiplier); }));
        _subscriptions->Add(_signalBus->Subscribe<LevelLoadCompleteSignal>([this] { SetNightLightState(); }));
    }
    SetObjectActive(_sinkingFoams, false);
    if (!_hullRenderer) {
        // Every model has one; without it the ship keeps its creation-time
        // health and never learns where its level is played.
        kit::Log::Error(gameObject()->name() + " cannot set its emission: no hull renderer");
        co_return;
    }
    SetEmissionMultiplier(StartEmission);

    while (_gameBootstrap && _gameBootstrap->CurrentLevelConfig() == nullptr && !token.IsCancellationRequested()) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    // The loop also ends on cancellation, which does not throw here, so the two cases have to be
    // told apart before going on.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    _underwaterLevel = _gameBootstrap && IsCurrentLevelUnderwater(*_gameBootstrap);
    // The full health is taken once the level is played: in a mission's
    // first level the difficulty scaling sets it at level load, after this
    // ship woke. A ship outside a mission (no manager) takes it now.
    while (_missionManager && _missionManager->CurrentMissionState != MissionState::Ongoing &&
           !token.IsCancellationRequested()) {
        co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow();
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Replaces the value from Awake, along with any change made to the current health in between.
    _currentHealthPoints = _baseHealthPoints;
}

// Cancelling ends the waits of StartUp, WaitForConfiguration and DamageZone; clearing the
// subscriptions drops callbacks that hold a pointer to this ship.
void Ship::OnDestroy() {
    _cts->Cancel();
    _subscriptions->Clear();
}

// Repairs and zero amounts show nothing. Damage must be strictly more than a tenth of the full
// health: at 1000, a hit of 100 is ignored and one of 101 shows.
void Ship::OnHealthChanged(const ShipHealthOperation& data) {
    if (data.Amount >= 0) {
        return;
    }
    // The check for a full health of 0 or less stands first because the next operand divides by
    // it.
    if (_baseHealthPoints <= 0 ||
        static_cast<float>(-data.Amount) / static_cast<float>(_baseHealthPoints) <= HitThreshold) {
        return;
    }
    _hitByTorpedo->SafeInvoke(this);
    // Ends the explosion that a precision strike may have switched on in OnPrecisionShot.
    SetObjectActive(_preciseExplosion, false);
    SetObjectActive(_sinkingSmokes, true);
    ShowHitEffects(data);
    _shipWasHit->SafeInvoke();
}

// Has no threshold, unlike OnHealthChanged: the last hit shows however small it is. A surface ship
// gets foam, perhaps fire and a broken hull; an underwater one gets its explosion instead.
void Ship::OnHealthDepleted(const ShipHealthOperation& data) {
    _hitByTorpedo->SafeInvoke(this);
    if (auto* unit = dynamic_cast<ShipGameUnit*>(CoreGameUnit())) {
        unit->IsDamaged = true;
    }
    SetObjectActive(_preciseExplosion, false);
    SetObjectActive(_sinkingSmokes, true);
    for (const engine::Ref<engine::GameObject>& smoke : _smoke) {
        if (!smoke) {
            continue;
        }
        if (auto* particles = smoke->GetComponent<engine::ParticleSystem>()) {
            particles->Stop();
        }
    }
    if (!_underwaterLevel) {
        SetObjectActive(_sinkingFoams, true);
        if (_showBigFireAfterDeathh) {
            SetObjectActive(_fire, true);
            SetObjectActive(_sinkingSmokes, true);
        }
        TryBreakHull();
    } else {
        SetObjectActive(_underwaterExplosion, true);
    }
    // From here on Update does its work; until now it returned at once.
    _stopLiner = true;
    _shipDestroyedEvent->SafeInvoke();
    // Replaces the initial 3 seconds and is read only now, so the configuration in force at the
    // moment of destruction decides.
    _maxTimeToWaitTillDead = SinkWaitAfterDestruction();
    if (_splash) {
        engine::Object::Destroy(_splash.Get());
    }
    ShowHitEffects(data);
}

void Ship::TryBreakHull() {
    // A draw above the chance leaves the hull whole: with a chance of 0.25, a draw of 0.4 keeps it
    // and one of 0.2 breaks it.
    if (!_brokenBody || kit::EngineRandom::Shared().Value() > SimulationChance) {
        return;
    }
    if (_hullRenderer) {
        // Hides the hull's object but keeps the renderer reference, so a DamageZone still waiting
        // can finish.
        _hullRenderer->gameObject()->SetActive(false);
    }
    if (auto* guns = gameObject()->GetComponent<IEnemyGunsController>()) {
        guns->HideAllGuns();
    }
    _brokenBody->SetActive(true);
}

// Without an impact position there is neither a flame nor a damage zone. With one, the zone is
// started even if the flame has no template or no child to hang on.
void Ship::ShowHitEffects(const ShipHealthOperation& data) {
    if (!data.ImpactPosition) {
        return;
    }
    const engine::Vector3 impact = *data.ImpactPosition;
    const engine::Ref<engine::GameObject>& flameTemplate = _underwaterLevel ? _underwaterDamaged : _flame;
    engine::Transform* root = transform();
    if (flameTemplate && root->childCount() > 0) {
        engine::Transform* parent = root->GetChild(0);
        engine::GameObject* flame = engine::Object::Instantiate(flameTemplate.Get(), parent);
        // Moves the strike onto the collider's surface; without a collider the raw impact point is
        // used.
        const engine::Vector3 onHull = _collider ? _collider->ClosestPoint(impact) : impact;
        flame->transform()->SetPosition(onHull);
        const float radius = _collider ? _collider->radius() : 0.0f;
        const engine::Vector3 local = flame->transform()->localPosition();
        // The world position was set first so that its local z can be read here. Only that place
        // along the ship is kept: the flame moves to the centre line, at a third of the collider's
        // radius, so a radius of 30 puts it at height 10.
        flame->transform()->SetLocalPosition(engine::Vector3(0.0f, radius / 3.0f, local.z));
        _firePoints->emplace_back(flame->GetComponent<engine::ParticleSystem>());
    }
    // Each hit gets its own task, so hits closer together than the delay run side by side.
    _damageZones->push_back(DamageZone(impact, _cts->Token()));
}

kit::Task<> Ship::DamageZone(engine::Vector3 impactPosition, kit::CancellationToken token) {
    if (!_hullRenderer) {
        kit::Log::Warning(gameObject()->name() + " has no hull renderer assigned to it!");
        co_return;
    }
    const bool cancelled = co_await kit::Delay(DamageZoneDelay, token).SuppressCancellationThrow();
    // Checked again because the renderer may have gone during the delay.
    if (cancelled || !_hullRenderer) {
        co_return;
    }
    engine::Material* material = _hullRenderer->material();
    if (!material) {
        co_return;
    }
    // Read after the delay and written back whole, so sections darkened by earlier hits stay dark.
    engine::Vector4 zones = material->GetVector(DamageDistributionId());
    const float along = transform()->InverseTransformPoint(impactPosition).z;
    // Sorts the hit by its place along the ship's own z axis, with the limits belonging to the
    // middle: 80 clears x, -80 clears z, and 20 or exactly 60 clears y.
    if (along > MidSectionOffset) {
        zones.x = 0.0f;
    } else if (along < -MidSectionOffset) {
        zones.z = 0.0f;
    } else {
        zones.y = 0.0f;
    }
    // Cleared by a hit on any section.
    zones.w = 0.0f;
    material->SetVector(DamageDistributionId(), zones);
}

void Ship::SetFireSmokeEmission(bool on) {
    for (const engine::Ref<engine::ParticleSystem>& particles : *_firePoints) {
        // An entry is empty when the spawned flame carried no particle system or has since been
        // destroyed.
        if (!particles) {
            continue;
        }
        if (on) {
            particles->Play(true);
        } else {
            particles->Stop(true);
        }
    }
}

// Idle until the ship is destroyed. Then the end of the wait or a sufficient depth, whichever
// comes first, announces it as sunk.
void Ship::Update() {
    if (!_stopLiner) {
        return;
    }
    _maxTimeToWaitTillDead -= kit::MainLoop::Current()->GetTime().deltaTime;
    if (_underwaterLevel) {
        if (_sinkingSmokes) {
            if (auto* particles = _sinkingSmokes->GetComponent<engine::ParticleSystem>()) {
                particles->Stop();
            }
        }
        // Repeated each frame, so flames added after the destruction are stopped as well.
        SetFireSmokeEmission(false);
    }
    const float depth = SinkingDepth();
    if (!_shipSunken && _maxTimeToWaitTillDead <= 0.0f) {
        FireSunkSignal();
    }
    if (transform()->position().y <= -depth) {
        // The countdown above may have announced the sinking in this same frame; the flag prevents
        // a second signal.
        if (!_shipSunken) {
            FireSunkSignal();
        }
        if (_underwaterLevel) {
            SetObjectActive(_underwaterExplosion, true);
        }
    }
}

// Gives how far below zero height the ship must be to count as sunk. On the surface that is the
// drop of a point one length away when tilted by the pitch, plus a margin of 15: length 100 at 30
// degrees gives 50 + 15 = 65. A level ship, or one without a collider, needs just 15.
float Ship::SinkingDepth() const {
    if (_underwaterLevel) {
        return UndrwaterSinkingDepth;
    }
    const engine::Vector3 position = transform()->position();
    float length = 0.0f;
    if (_collider) {
        const engine::Vector3 size = _collider->bounds().size();
        length = std::max(size.x, size.y);
    }
    const float pitch = transform()->eulerAngles().x;
    // Only the change in height is used, so it does not matter that the length is laid along the
    // world x axis instead of the ship's heading. The sign of the pitch drops out too.
    const engine::Vector3 rotated = Core::PolygonUtils::RotatePointAroundPivot(
        engine::Vector3(position.x + length, position.y, position.z), position,
        engine::Vector3(0.0f, 0.0f, -std::abs(pitch)));
    return std::abs(rotated.y - position.y) + 15.0f;
}

void Ship::FireSunkSignal() {
    // Set before the signal goes out, so a handler that asks already finds the ship sunken, and
    // set even when there is no bus or unit, so Update does not try again.
    _shipSunken = true;
    Units::CoreGameUnit* unit = CoreGameUnit();
    if (_signalBus && unit) {
        _signalBus->Fire(CoreSignals::UnitSunkSignal(unit->UnitType(), unit));
    }
}

void Ship::OnPrecisionShot(const Weapons::PrecisionStrikeSignal& signal) {
    // The bus carries strikes on other units too.
    if (signal.GameUnit != this) {
        return;
    }
    SetObjectActive(_preciseExplosion, true);
    SetObjectActive(_sinkingSmokes, true);
}

void Ship::OnMachineGunKill() {
    if (!_chainExplosions) {
        kit::Log::Warning("_chainExplosions was not referenced, aborts vfx.");
        return;
    }
    _chainExplosions->SetActive(true);
}

// The impact position stays empty for anything but projectile damage, which is how ShowHitEffects
// knows to draw nothing.
ShipHealthOperation Ship::ToShipOperation(const Weapons::IHealthOperationData& data) {
    ShipHealthOperation operation{data.Amount(), std::nullopt};
    if (const auto* projectile = dynamic_cast<const Weapons::ProjectileDamageData*>(&data)) {
        operation.ImpactPosition = projectile->ImpactPosition;
    }
    return operation;
}

// Writes to two materials, the hull renderer's and that of the unit's mesh renderer, and either
// may be missing. The unit comes through CoreGameUnit, so this also works before StartUp has
// cached it.
void Ship::SetEmissionMultiplier(float value) {
    if (_hullRenderer) {
        if (engine::Material* material = _hullRenderer->material()) {
            material->SetFloat(ShipEmissionMultiplierId(), value);
        }
    }
    auto* unit = dynamic_cast<ShipGameUnit*>(CoreGameUnit());
    if (unit && unit->ShipMeshRenderer()) {
        if (engine::Material* material = unit->ShipMeshRenderer()->material()) {
            material->SetFloat(ShipEmissionMultiplierId(), value);
        }
    }
}

void Ship::SetNightLightState() {
    if (!_nightLights) {
        return;
    }
    const engine::Material* skybox = engine::RenderSettings::Active().skybox.Get();
    // The skybox's name decides whether the level is dark; without a skybox or level definitions
    // the lights are switched off.
    const bool dark = _levelDefinitionConfig && skybox && _levelDefinitionConfig->IsLevelDark(skybox->name());
    _nightLights->SetActive(dark);
}

} // namespace Game::Units
