/*
 * Measures what precision zones cost a mission, both for each damage request and for each frame
 * that draws their markers. Two benchmarks share a small hand-built mission with one tanker and a
 * torpedo that belongs to the player: one fires whole damage requests over the signal bus, the
 * other calls the precision handler directly. The third runs a full mission rig with a fan of
 * tankers and times the drawing call alone. Checks on the strikes, the damage amount and the drawn
 * markers turn a run into an error when the case it should time did not happen.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/math/Rotations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/precision/PrecisionMechanicHandler.h"
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"
#include "game/battle/weapons/precision/PrecisionZoneVisualElementsHandler.h"
#include "game/battle/weapons/records/DeathRecordHandler.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/ICurrentAmmunition.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game::Weapons;
using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionMechanicVisualConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;

// The tankers' zones as shipped: one across the middle for the torpedoes.
void ShipTankerZones(PrecisionConfiguration& section) {
    PrecisionZoneData middle;
    // Fractions of the hull: full width and height, and 0.35 of the length. On the 120-unit hull
    // below that is 42 units, so a zone about the middle reaches from -21 to 21.
    middle.sizePercentage = {1.0f, 1.0f, 0.35f};
    // Must equal the id given to the fake projectile and to the ammunition entry below, or the
    // torpedo does not count as one the zone reacts to.
    middle.EffectiveProjectileTypes = {"BasicTorpedoHead"};
    UnitPrecisionZoneConfigurationData tanker({middle});
    tanker.UnitType = Game::UnitType::Tanker;
    // Replaces the whole list, so the tanker's is the one configuration in the section.
    section.GetDeserialized().UnitZoneConfigs = {tanker};
}

// A tanker of the mission's damage system, turned and away from the origin
// so that every hit needs the point carried into its space, hit by a
// player's torpedo of a recorded shot. `kind`: 0 a hit in the middle zone
// (boosted, a strike with one listener), 1 a torpedo hit outside every
// zone, 2 a gun's damage (no projectile). A damage request as the
// projectile sends it, through the damage system with its strategy and the
// precision hook (`hooked`) or without it: the difference is the hook's
// cost per request.
struct HookBench {
    // Members are destroyed in reverse order, so the engine, declared first, outlasts the
    // container and the handlers.
    engine::Engine engine;
    kit::DiContainer container{"Mission"};
    // Owned by the container. The unit, torpedo and gun pointers below likewise point at objects
    // of the engine's scene and are not deleted here.
    kit::SignalBus* bus = nullptr;
    std::unique_ptr<OwnershipHandler> ownership;
    std::unique_ptr<Game::DeathRecordHandler> records;
    PrecisionConfiguration section;
    std::unique_ptr<PrecisionMechanicHandler> handler;
    Testing::TestGameUnit* unit = nullptr;
    Testing::FakeProjectile* torpedo = nullptr;
    Testing::TestGun* gun = nullptr;
    int64_t strikes = 0;
    kit::Disposable strikeListener;

    explicit HookBench(bool hooked) {
        auto& application = engine.Service<engine::ApplicationService>();
        // A changed copy is handed back, so the other settings keep their values.
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        application.Configure(settings);
        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemInstaller>();
        // Declared before the container starts and before the strike listener at the end of this
        // constructor subscribes.
        kit::DeclareSignal<PrecisionStrikeSignal>(container);
        Game::LevelSignals::DeclareSignals(container);
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        Testing::DeclareBlueprintSignals(*bus);
        // In place before the spawn signals below are fired, because those signals are what tell
        // it who owns what.
        ownership = std::make_unique<OwnershipHandler>(bus);
        records = std::make_unique<Game::DeathRecordHandler>(*bus, *ownership);
        records->Initialize();
        bus->Fire(Game::LevelStartedSignal());

        unit = Testing::MakeTestUnit("Tanker", 1'000'000'000);
        // The type must match the UnitType of the zone configuration, or the tanker has no zones.
        unit->CoreGameUnit()->SetAuthoredValues(Game::UnitType::Tanker, Game::Units::UnitBehaviour::Enemy,
                                                Game::Units::UnitNavigationSpace::Naval, false);
        unit->transform()->SetPosition(engine::Vector3(300.0f, 0.0f, 250.0f));
        unit->transform()->SetRotation(engine::Rotations::Euler(0.0f, 90.0f, 0.0f));
        // The hull sits at the unit's origin with its length along z, so the unit's local space is
        // also the hull's. At() below repeats the length of 120 and must change with it.
        auto* hull = engine::GameObject::Create("Hull", unit->transform())->AddComponent<engine::BoxCollider>();
        hull->SetSize(engine::Vector3(12.0f, 10.0f, 120.0f));
        unit->CoreGameUnit()->SetColliders({hull});

        gun = engine::GameObject::Create("Launcher")->AddComponent<Testing::TestGun>();
        // The chain of ownership is built from the top down: the player owns the gun, the gun the
        // ammo, the ammo the torpedo. Both the gun and the torpedo therefore lead back to the
        // player as the source of a hit.
        Testing::FireSpawned(*bus, Game::Player::PlayerConstants::PlayerOwnershipKey, gun);
        auto* ammo = engine::GameObject::Create("BasicTorpedo")->AddComponent<Ammo>();
        Testing::FireSpawned(*bus, gun, ammo);
        torpedo = engine::GameObject::Create("BasicTorpedoHead")->AddComponent<Testing::FakeProjectile>();
        torpedo->id = "BasicTorpedoHead";
        Testing::FireSpawned(*bus, ammo, torpedo);

        // The one difference between the hooked and the plain bench: the handler is built and
        // started in both. It has to be set before Start is given the section.
        section.PrecisionHitActive = hooked;
        ShipTankerZones(section);
        handler = std::make_unique<PrecisionMechanicHandler>(bus, ownership.get(), records.get(),
                                                             &container.Resolve<PreHealthOperationStreamProvider>());
        handler->Start(section);
        strikeListener = bus->Subscribe<PrecisionStrikeSignal>([this] { ++strikes; });
    }
    ~HookBench() {
        // Taken down in the reverse of the order it was set up. The handler holds plain pointers
        // to the bus, the ownership and the records, so it goes before the records are disposed;
        // the bus lives until the container is destroyed after this body.
        strikeListener.Dispose();
        handler.reset();
        records->Dispose();
    }

    // The world point of a hit at `z` (0 to 1) along the hull.
    engine::Vector3 At(float z) const {
        // Local z runs from -60 to 60. For z = 0.05 it is (0.05 - 0.5) * 120 = -54, well outside
        // the middle zone, and the quarter turn carries that to world (246, 0, 250). For z = 0.5
        // it is 0, the unit's own position.
        return unit->transform()->TransformPoint(engine::Vector3(0.0f, 0.0f, (z - 0.5f) * 120.0f));
    }
};

void BM_DamageRequestThroughThePrecisionHook(benchmark::State& state) {
    const bool hooked = state.range(0) != 0;
    const int64_t kind = state.range(1);
    HookBench bench(hooked);
    // The gun's case uses the middle point too, so it differs from the boosted hit only in its
    // source, not in its place.
    const engine::Vector3 point = bench.At(kind == 1 ? 0.05f : 0.5f);
    const OwnerRef op = kind == 2 ? OwnerRef::Of(bench.gun) : OwnerRef::Of(static_cast<IProjectile*>(bench.torpedo));
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        // Without this the damage would add up over the iterations, and a long run would meet a
        // different unit from a short one.
        bench.unit->health.currentHealth = bench.unit->health.baseHealth;
        // Built anew each time, because the hook changes the amount in the shared damage data and
        // a reused request would carry that into the next hit. These allocations are part of the
        // time and the count in every case, so they drop out when cases are compared.
        DamageRegistrationRequestSignal request(std::make_shared<DamageOperationInfo>(
            std::make_shared<ProjectileDamageData>(point, 100), bench.unit, op));
        bench.bus->AbstractFire(request);
    }
    // kAvgIterations divides the total by the iterations, which gives allocations per request.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(PkBenchAllocationCount() - before), benchmark::Counter::kAvgIterations);
    const bool strikes = hooked && kind == 0;
    // The count must be exact: one strike for each iteration in the hooked middle hit, and none in
    // the other three cases. A wrong setup thus shows as an error instead of a plausible time.
    if (bench.strikes != (strikes ? static_cast<int64_t>(state.iterations()) : 0)) {
        state.SkipWithError("the strikes are not what the case says");
    }
}
// The first case is the baseline without the hook; the other three are read against it.
BENCHMARK(BM_DamageRequestThroughThePrecisionHook)
    ->ArgNames({"hooked", "kind"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2});

// The hook alone on one prepared operation, the amount put back each time.
void BM_PrecisionHookAlone(benchmark::State& state) {
    const int64_t kind = state.range(0);
    HookBench bench(true);
    const OwnerRef op = kind == 2 ? OwnerRef::Of(bench.gun) : OwnerRef::Of(static_cast<IProjectile*>(bench.torpedo));
    auto data = std::make_shared<ProjectileDamageData>(bench.At(kind == 1 ? 0.05f : 0.5f), 100);
    const DamageOperationInfo info(data, bench.unit, op);
    for (auto _ : state) {
        // The hook writes its result into this same data object, so without the reset each pass
        // would start from the amount the last one left.
        data->SetAmount(-100);
        bench.handler->OnPreDamageSignalReceived(info);
        benchmark::DoNotOptimize(data->Amount());
    }
    // Looks at the last iteration's result: an amount still at -100 means the hook passed the hit
    // by. The other two kinds are not checked here.
    if (kind == 0 && data->Amount() == -100) {
        state.SkipWithError("the hit was not boosted");
    }
}
BENCHMARK(BM_PrecisionHookAlone)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2);

// The ammunition the drawing reads.
class Torpedoes final : public ICurrentAmmunition {
public:
    // Lends the pointer; the member below keeps the blueprint alive.
    AmmoBlueprint* Current() const override { return ammunition.get(); }
    std::shared_ptr<AmmoBlueprint> ammunition = [] {
        AmmoBlueprintData data;
        ProjectileLaunchData entry;
        // The same id as in the tanker's zone, so the drawing finds a zone that this ammunition
        // can use.
        entry.ProjectileId = "BasicTorpedoHead";
        data.ProjectileData = std::vector<ProjectileLaunchData>{entry};
        return std::make_shared<AmmoBlueprint>("BasicTorpedo", data);
    }();
};

// One frame's drawing of the markers with 32 tankers in a fan ahead of the
// weapon camera, 150 to 930 units off and up to 31 degrees aside: all in
// the distance window, so every one is turned into the camera's angles and
// most of them (outside the angle window) are tried with the forward ray
// too; the nearest is drawn, its boxes made before the timing.
void BM_PrecisionZoneSelection(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    // Declared before the rig, whose mission is bound to this object by reference, so that it is
    // destroyed after it.
    Torpedoes torpedoes;
    Testing::PlayerMissionRig rig;
    // Set before Start, so that the bindings are there when the mission is built.
    rig.missionExtras = [&torpedoes](kit::DiContainer& mission) {
        mission.BindInstance<ICurrentAmmunition>(torpedoes);
        mission.Install(*PrecisionZoneShaderWrapper::Shipped());
        mission.BindInterfacesAndSelfTo<PrecisionZoneVisualElementsHandler>().AsSingle().NonLazy();
    };
    rig.Start();
    PrecisionConfiguration section;
    ShipTankerZones(section);
    PrecisionMechanicVisualConfiguration& visuals = section.GetDeserialized().VisualConfiguration;
    visuals.IsEnabled = true;
    // All tankers are still weighed against each other, but a single one is drawn, so the time is
    // mainly about the choice and not about many markers.
    visuals.MaximumConcurrentDraws = 1;
    auto& handler = rig.mission->Resolve<PrecisionZoneVisualElementsHandler>();
    handler.Start(section);
    std::shared_ptr<Game::MissionConfig> mission = rig.Mission();
    rig.Play(*mission);
    Game::VirtualCamera* camera = rig.Cameras().ActiveCamera();
    // Detached so that no parent moves it. It then looks along +z from x = 0 and z = 0, the point
    // and direction from which the tankers are laid out below.
    camera->transform()->SetParent(nullptr, true);
    camera->transform()->SetPosition(engine::Vector3(0.0f, 5.0f, 0.0f));
    camera->transform()->SetRotation(engine::Rotations::identity);

    auto& container = rig.mission->Resolve<Game::Units::UnitsContainer>();
    for (int i = 0; i < units; ++i) {
        // Even tankers go to the right and odd ones to the left, one degree and 25 units further
        // each time: i = 0 is 150 units dead ahead, i = 1 is 175 units off at -1 degree, and i =
        // 31 is 925 units off at -31 degrees. No two share a distance, so the nearest is never a
        // tie.
        const float distance = 150.0f + 25.0f * static_cast<float>(i);
        const float bearing = (static_cast<float>(i % 2 == 0 ? i : -i)) * 0.0174533f;
        engine::GameObject* root = engine::GameObject::Create("Tanker");
        root->transform()->SetPosition(
            engine::Vector3(std::sin(bearing) * distance, 0.0f, std::cos(bearing) * distance));
        // Broadside to the camera's forward direction, with the hull's length across the view.
        root->transform()->SetRotation(engine::Rotations::Euler(0.0f, 90.0f, 0.0f));
        auto* unit = root->AddComponent<Game::Units::CoreGameUnit>();
        unit->SetEnabled(false);
        unit->SetAuthoredValues(Game::UnitType::Tanker, Game::Units::UnitBehaviour::Enemy,
                                Game::Units::UnitNavigationSpace::Naval, false);
        auto* hull = engine::GameObject::Create("Hull", root->transform())->AddComponent<engine::BoxCollider>();
        hull->SetSize(engine::Vector3(12.0f, 10.0f, 120.0f));
        unit->SetColliders({hull});
        // A child of its own, so that its scale does not stretch the hull's collider. The scaled
        // cube is a little smaller than the hull on each axis.
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        model->transform()->SetLocalScale(engine::Vector3(10.0f, 8.0f, 110.0f));
        model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
        model->AddComponent<engine::MeshRenderer>();
        container.AddUnit(unit);
    }
    // Frames run before the check and the timing, so that the tanker has been chosen and its
    // visuals exist.
    rig.Step(3);
    // Checked before the loop, since timing a selection that draws nothing would say little. The
    // return leaves the benchmark without entering the loop.
    if (handler.ActiveUnits().size() != 1 || handler.ExistingVisualsCount() != 1) {
        state.SkipWithError("the nearest tanker is not drawn");
        return;
    }
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        // No engine frame runs between the calls, so camera and tankers stand still and each
        // iteration meets the same scene.
        handler.DrawVisualHelpers();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(PkBenchAllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrecisionZoneSelection)->ArgName("units")->Arg(32);

} // namespace
