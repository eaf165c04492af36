/*
 * Measures two hot paths of the weapons code, in time and in allocations per iteration: reading a
 * stat through a chain of owners with effects applied, and taking an ammo with three projectiles
 * from its blueprints and giving them back. Each benchmark builds its own engine and blueprints,
 * proves once that the setup works, and only then reads the allocation count, so that setup stays
 * out of the reported figure.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileStatData.h"
#include "game/battle/weapons/projectiles/Shell.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "kit/signals/SignalBus.h"

// Every allocation of pk_bench is counted (bench/TrailBench.cpp).
int64_t PkBenchAllocationCount();

namespace {

using namespace Game::Weapons;

// A shell three owners below "Player" (its Ammo, the gun, the player's
// vehicle) with two container-based effects, one stat-based and one
// item-based on its damage: what a hit reads.
void BM_StatValueThreeOwnersDeep(benchmark::State& state) {
    engine::Engine engine;
    Testing::BlueprintSignalBus bus;
    OwnershipHandler ownership(&bus);
    auto shellBlueprint =
        std::make_shared<Testing::TestStatBlueprint<ProjectileStatData>>("Shell", ProjectileStatData(40, 100));
    StatDataContainer statData({shellBlueprint});
    statData.Initialize();
    StatHandler stats(ownership, statData);

    const OwnerRef player = OwnerRef::Named("Player");
    Testing::TestBlueprintObject* chain[3] = {};
    OwnerRef owner = player;
    // Each link is fired as spawned with the previous one as its owner, starting from the player,
    // and then becomes the owner of the next. The order of the calls makes the chain: the shell
    // spawned after the loop belongs to the third link, and the first link to the player.
    for (auto*& link : chain) {
        link = engine::GameObject::Create("Link")->AddComponent<Testing::TestBlueprintObject>();
        link->identifier = "Link";
        Testing::FireSpawned(bus, owner, link);
        owner = OwnerRef(link);
    }
    auto* shell = engine::GameObject::Create("Shell")->AddComponent<Testing::TestBlueprintObject>();
    shell->identifier = "Shell";
    Testing::FireSpawned(bus, owner, shell);

    // Both container-based effects name the player as owner, not the shell, so they reach the
    // shell only by way of its chain of owners.
    stats.ApplyContainerBasedEffect(player, *shellBlueprint, ProjectileStatType::Damage, "TorpedoDamageUpgrade", 20.0f);
    stats.ApplyContainerBasedEffect(player, *shellBlueprint, ProjectileStatType::Damage,
                                    EffectData("Booster", EffectData::EffectType::Percentage, 0.25f));
    stats.ApplyStatBasedEffect(player, ProjectileStatType::Damage, "Difficulty", -5.0f);
    stats.ApplyItemBasedEffect(*shell, ProjectileStatType::Damage,
                               EffectData("Shot", EffectData::EffectType::Flat, 7.0f));
    // The base damage is 100: 100 + 20 + 25 - 5 + 7 = 147. The percentage takes 0.25 of the base
    // alone and not of the sum with the flat effects. All these values are exact in a float, so
    // comparing with != holds.
    if (stats.GetValueFor(*shell, ProjectileStatType::Damage) != 147.0f) {
        state.SkipWithError("the shell's damage is not base + effects");
        return;
    }

    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
        benchmark::DoNotOptimize(stats.GetValueFor(*shell, ProjectileStatType::Damage));
    }
    // kAvgIterations divides the difference by the number of iterations, so this reads as
    // allocations per stat read.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(PkBenchAllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StatValueThreeOwnersDeep);

// One shot's objects from warm pools: an Ammo for the player, its three
// projectiles owned by it, all recorded by the ownership handler, and back.
void BM_SpawnAndDespawnAmmoWithThreeProjectiles(benchmark::State& state) {
    engine::Engine engine;
    auto ammo = std::make_shared<AmmoBlueprint>("TripleTorpedo", AmmoBlueprintData{}, AmmoStatData(3.0f));
    // The path registered here has to match the one given to the head blueprint below, which is
    // how the blueprint names its prefab.
    engine.Prefabs().Register("Bench/TripleTorpedoHead", [](engine::GameObject& root) {
        root.AddComponent<Shell>()->SetIdentifier("TripleTorpedoHead");
    });
    auto head = std::make_shared<ProjectileBlueprint>("TripleTorpedoHead", ProjectileData{},
                                                      ProjectileStatData(18, 300), "Bench/TripleTorpedoHead");
    Testing::BlueprintMission mission(
        std::make_shared<BlueprintContainer>(std::vector<std::shared_ptr<IObjectBlueprint>>{ammo, head}));
    // Both blueprints are injected by the mission before the first GetInstance.
    mission.Inject(*ammo);
    mission.Inject(*head);
    const OwnerRef player = OwnerRef::Named("Player");

    // The projectiles are owned by the carrier, so they despawn first and the carrier last.
    // Nothing is checked for null here; the single spawn below does that before the first cycle
    // runs.
    auto cycle = [&] {
        Ammo* carrier = ammo->GetInstance(player);
        ProjectileBase* projectiles[3] = {};
        for (auto*& projectile : projectiles) {
            projectile = head->GetInstance(carrier);
        }
        for (auto* projectile : projectiles) {
            projectile->DeSpawn();
        }
        carrier->DeSpawn();
    };
    // The first cycle makes the pools' objects and the records' tables.
    Ammo* carrier = ammo->GetInstance(player);
    ProjectileBase* projectile = head->GetInstance(carrier);
    if (carrier == nullptr || projectile == nullptr) {
        state.SkipWithError("the blueprints spawned nothing");
        return;
    }
    projectile->DeSpawn();
    carrier->DeSpawn();
    // The spawn above had only one projectile out, while a cycle holds three at once. One full
    // cycle before the count is read keeps the making of the other two out of the figure.
    cycle();
    const int64_t before = PkBenchAllocationCount();
    for (auto _ : state) {
        cycle();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(PkBenchAllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpawnAndDespawnAmmoWithThreeProjectiles);

} // namespace
