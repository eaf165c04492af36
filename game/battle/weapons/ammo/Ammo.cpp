/*
 * Carries one shot from its launch to the return of its last projectile. Fire gathers the child
 * projectiles, launches each now or on a timer, announces the shot and then listens for despawn
 * signals. Each signal that matches a fired projectile lowers the count, and at zero the Ammo
 * despawns itself. Since the object is pooled, PreDeSpawn has to drop the subscription, timers and
 * launch entries of this use before the next one.
 */
#include "game/battle/weapons/ammo/Ammo.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/Ref.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

// Delays up to this many seconds launch in the frame of the shot.
constexpr float ImmediateLaunchDelay = 0.001f;

} // namespace

int Ammo::LaunchDelayMilliseconds(const ProjectileLaunchData& entry) {
    if (!entry.UseDelay || entry.FireDelay <= ImmediateLaunchDelay) {
        // LaunchAfter takes 0 as "now". A delay above the threshold rounds to at least 1, so it
        // goes through a timer.
        return 0;
    }
    // In float, as authored: 0.0125 s is exactly 12.5 ms and rounds to 12.
    return engine::Mathf::RoundToInt(entry.FireDelay * 1000.0f);
}

void Ammo::RememberLaunchEntry(IProjectile* projectile, int entryIndex) {
    _launchEntries->emplace_back(projectile, entryIndex);
}

void Ammo::Fire() {
    std::vector<IProjectile*>& projectiles = *_projectiles;
    // The children are collected before anything launches, because Launch detaches a projectile
    // and would change the child list during the walk.
    projectiles.clear();
    for (engine::Transform* child : Transform()->children()) {
        if (auto* projectile = child->GetComponent<IProjectile>()) {
            projectiles.push_back(projectile);
        }
    }
    if (projectiles.empty()) {
        // Nothing will ever despawn for it: back to the pool now, or it would
        // stay out of it until the level ends.
        DeSpawn();
        return;
    }

    for (size_t i = 0; i < projectiles.size(); ++i) {
        IProjectile* projectile = projectiles[i];
        const ProjectileLaunchData* entry = EntryOf(projectile, static_cast<int>(i));
        LaunchAfter(projectile, entry ? LaunchDelayMilliseconds(*entry) : 0);
    }

    if (kit::SignalBus* bus = SignalBus()) {
        bus->AbstractFire(AmmoFiredSignal(this, projectiles));
    }

    // A second list, because OnDeSpawned removes entries from this one while _projectiles keeps
    // the whole shot until the next Fire.
    std::vector<IProjectile*>& fired = *_fired;
    fired.assign(projectiles.begin(), projectiles.end());
    _projectileCount = static_cast<int>(fired.size());
    if (kit::SignalBus* bus = SignalBus()) {
        *_deSpawnHandler = bus->Subscribe<IBlueprintObjectDeSpawnedSignal>(
            [this](const IBlueprintObjectDeSpawnedSignal& signal) { OnDeSpawned(signal); });
    }
}

const ProjectileLaunchData* Ammo::EntryOf(IProjectile* projectile, int childIndex) const {
    const AmmoBlueprintData* data = ObjectData();
    if (data == nullptr || !data->ProjectileData) {
        return nullptr;
    }
    const std::vector<ProjectileLaunchData>& entries = *data->ProjectileData;
    // The child index is only the fallback for a projectile that was never remembered. With
    // entries 0, 1 and 2 where 1 named no projectile, the second child has child index 1 but was
    // remembered with entry 2.
    int index = childIndex;
    for (const auto& [known, entryIndex] : *_launchEntries) {
        if (known == projectile) {
            index = entryIndex;
            break;
        }
    }
    return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

void Ammo::Launch(IProjectile* projectile) {
    projectile->Launch();
    projectile->Transform()->SetParent(nullptr);
}

void Ammo::LaunchAfter(IProjectile* projectile, int milliseconds) {
    if (milliseconds < 1) {
        Launch(projectile);
        return;
    }
    // The projectile may be gone when the timer ends, so the callback holds a Ref and launches
    // nothing if that comes back null.
    engine::Ref<IProjectile> waiting(projectile);
    _delayCts->Add(kit::Observables::Timer(milliseconds / 1000.0, kit::StreamTime::Scaled)
                       .Subscribe([this, waiting](int64_t) {
                           if (IProjectile* alive = waiting.Get()) {
                               Launch(alive);
                           }
                       }));
}

void Ammo::OnDeSpawned(const IBlueprintObjectDeSpawnedSignal& signal) {
    IBlueprintObject* object = signal.BlueprintObject();
    std::vector<IProjectile*>& fired = *_fired;
    const auto found = std::find_if(fired.begin(), fired.end(),
                                    [object](IProjectile* p) { return static_cast<IBlueprintObject*>(p) == object; });
    // The bus reports other objects' despawns too. Erasing the match below also keeps a repeated
    // signal for one projectile from being counted twice.
    if (found == fired.end()) {
        return;
    }
    fired.erase(found);
    if (--_projectileCount <= 0) {
        DeSpawn();
    }
}

// Shared by despawn and destruction. Clearing _delayCts cancels launches still waiting, whose
// callbacks use this Ammo; the same container takes the timers of the next shot.
void Ammo::EndWatch() {
    _deSpawnHandler->Dispose();
    _fired->clear();
    _projectileCount = 0;
    _delayCts->Clear();
}

void Ammo::PreDeSpawn() {
    EndWatch();
    // The next spawn builds its own projectiles.
    _launchEntries->clear();
}

void Ammo::OnDestroy() {
    BlueprintObjectBase::OnDestroy();
    EndWatch();
}

} // namespace Game::Weapons
