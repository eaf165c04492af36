/*
 * Puts a test inside a running mission in which the player's vehicle and the damage system are
 * replaced by simple recorders. The rig binds these while the mission world is being built, then
 * drives the level by firing the signals on the mission's bus. A test constructs the rig, calls
 * Load, which ticks until the level is ready, then Start, and steps time with Ticks or Seconds.
 * Outcomes are read from the recorded damage requests and from the units in the registry.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/types/IPlayerVehicleProvider.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Units::testing {

// The player's vehicle as the units meet it: plain colliders on the
// player's layer, no body, and health.
class TestVehicle : public engine::MonoBehaviour, public Weapons::IHaveHealthPoints {
public:
    int health = 100;
    engine::Transient<Weapons::HealthOperationEvent> changed, depleted;

    int BaseHealthPoints() const override { return 100; }
    int CurrentHealthPoints() const override { return health; }
    // Stores the value as given, without limiting it to 0..100, and raises neither event. A test
    // that needs a health event has to raise it itself.
    void SetCurrentHealthPoints(int value) override { health = value; }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *changed; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *depleted; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}
};

// The player's side, answering where its vehicle is.
struct PlayerVehicleStandIn final : IPlayerVehicleProvider {
    // Empty until the rig's constructor assigns it, which happens after the mission world has been
    // built.
    engine::Ref<engine::Transform> vehicle;
    engine::Transform* PlayerVehicleTransform() const override { return vehicle.Get(); }
};

// A damage request as the damage system would take it.
struct SeenDamageRequest {
    // A plain pointer that does not keep the receiver alive: compare it freely, but read through
    // it only while the receiver exists.
    Weapons::IHaveHealthPoints* receiver = nullptr;
    const kit::TypeInfo* strategy = nullptr;
    uint32_t damage = 0;
    Weapons::OwnerRef op;
    // Where it struck, for a blow that says.
    std::optional<engine::Vector3> impactPosition;
};

// The damage system as the units ask it: every request recorded, none
// applied.
struct RecordedDamageRequests final : IUnitDamageRequests {
    std::vector<SeenDamageRequest> seen;
    void RequestDamage(Weapons::IHaveHealthPoints& receiver, uint32_t damage, const Weapons::OwnerRef& op,
                       const kit::TypeInfo* strategy) override {
        // The empty position marks a request made without a point of impact, which sets it apart
        // from one made through RequestDamageAt.
        seen.push_back(SeenDamageRequest{&receiver, strategy, damage, op, std::nullopt});
    }
    void RequestDamageAt(Weapons::IHaveHealthPoints& receiver, engine::Vector3 impactPosition, uint32_t damage,
                         const Weapons::OwnerRef& op, const kit::TypeInfo* strategy) override {
        seen.push_back(SeenDamageRequest{&receiver, strategy, damage, op, impactPosition});
    }
};

// The yaw becomes the y component of the rotation, and the other two stay zero. Fields not set
// here keep the defaults of LevelUnitConfig.
inline LevelUnitConfig UnitAt(::Game::UnitType type, engine::Vector3 position,
                              std::vector<engine::Vector3> movePoints = {}, float yaw = 0.0f) {
    LevelUnitConfig unit;
    unit.Type = type;
    unit.TransformData = LevelSystem::TransformData(position, engine::Vector3(0.0f, yaw, 0.0f));
    unit.MovePoints = std::move(movePoints);
    return unit;
}

inline LevelConfig LevelOf(std::vector<LevelUnitConfig> units) {
    LevelConfig level;
    level.DesignId = 7;
    level.LevelType = LevelType::Regular;
    level.EnvironmentType = LevelEnvironmentType::Regular;
    level.UnitSpeedModifier = 1.0f;
    level.Units = std::move(units);
    return level;
}

// The mission scene's battle world on the shipped unit models, with the
// player's vehicle standing at `vehicleAt`, every damage request recorded,
// and the level's start, end and pause at hand.
struct SpecialUnitsRig {
    static constexpr float Dt = 1.0f / 60.0f;

    PlayerVehicleStandIn player;
    RecordedDamageRequests damage;
    // Another name for the recorder's own list, so clearing one clears the other.
    std::vector<SeenDamageRequest>& damageRequests = damage.seen;
    // Declared after player and damage because its constructor is given a callback that binds them
    // by reference. They must exist before it and outlive it.
    MissionWorldRig rig;
    TestVehicle* vehicle = nullptr;
    UnitsContainer* units = nullptr;
    std::shared_ptr<MissionConfig> mission;
    // Counts completed loads over the whole life of the rig; Load does not reset it.
    int completions = 0;
    // Declared last, so it is destroyed first, while the bus and the counter its handler uses
    // still exist.
    kit::CompositeDisposable listening;

    explicit SpecialUnitsRig(engine::Vector3 vehicleAt = engine::Vector3(0.0f))
        : rig(nullptr, [this](kit::DiContainer& mission) {
              // Only player and damage may be used in this callback: the members declared after
              // the world are not initialised while it is being built.
              mission.BindInstance<IPlayerVehicleProvider>(player);
              mission.BindInstance<IUnitDamageRequests>(damage);
          }) {
        engine::GameObject* object = engine::GameObject::Create("PlayerVehicle");
        object->transform()->SetPosition(vehicleAt);
        // The collider and the player's layer are on this child, while the health component is on
        // its parent. Code that finds the collider has to look up the hierarchy to reach the
        // health.
        engine::GameObject* hull = engine::GameObject::Create("Hull", object->transform());
        hull->SetLayer(Core::PhysicsLayers::Player);
        hull->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(6.0f, 5.0f, 67.0f));
        vehicle = object->AddComponent<TestVehicle>();
        player.vehicle = object->transform();
        units = &rig.mission->Resolve<UnitsContainer>();
        listening.Add(rig.bus->Subscribe<LevelLoadCompleteSignal>([this] { ++completions; }));
    }

    void Load(LevelConfig level) {
        // The cast moves nothing by itself, so the identifier is read before the config is moved
        // from, whichever argument is evaluated first.
        auto runtime = std::make_shared<LevelRuntimeConfig>(level.Identifier(), std::move(level));
        mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5,
                                                  std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        rig.bus->Fire(LevelLoadRequestSignal(mission->GetCurrentChunk(), false));
        // Loading may take several frames. The wait ends at the first completion or after 120
        // ticks, which is 120 / 60 = 2 seconds of engine time. Running out is not reported here,
        // so the caller has to look at completions.
        for (int i = 0; i < 120 && completions == 0; ++i) {
            rig.engine.Tick(Dt);
        }
    }
    // A shipped level file.
    bool Load(const LevelIdentifier& shipped) {
        std::optional<LevelConfig> level =
            LevelConfigContainer::GetInstance().GetConfigFor(shipped, *UnitPrefabContainer::GetInstance(), false);
        if (!level) {
            return false;
        }
        Load(std::move(*level));
        // False also when the file was found but its load did not complete within the wait.
        return completions == 1;
    }

    void Start() { rig.bus->Fire(LevelStartedSignal{}); }
    void End() { rig.bus->Fire(Core::LevelEndedSignal{}); }
    void Resume() { rig.bus->Fire(LevelResumeSignal{}); }
    void Pause(bool paused) { rig.bus->AbstractFire(LevelPauseStateChangeRequestSignal(this, paused, false)); }
    void Unload() { rig.bus->Fire(LevelUnloadRequestSignal(false)); }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            rig.engine.Tick(Dt);
        }
    }
    // Rounds to the nearest whole frame: 0.5 s gives 30 ticks, and 0.01 s, 0.6 of a frame, gives
    // 1. Without the added half, a quotient just under a whole number would lose a frame.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds / Dt + 0.5f)); }

    // The registered units carrying T, in the order they came.
    template <class T> std::vector<T*> UnitsWith() const {
        // Units without a T are skipped, and so are units already removed from the registry, even
        // if their objects still exist. The pointers are valid only as long as those units are.
        std::vector<T*> found;
        for (CoreGameUnit* unit : units->AllUnits()) {
            if (T* part = unit ? unit->GetComponent<T>() : nullptr) {
                found.push_back(part);
            }
        }
        return found;
    }
};

} // namespace Game::Units::testing
