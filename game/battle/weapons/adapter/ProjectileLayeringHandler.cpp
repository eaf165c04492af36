/*
 * Hears each blueprint spawn on the signal bus and sets the physics layer of those that are
 * projectiles, by asking who owns them. The layer is chosen once, at the spawn; a later change of
 * owner is not followed here.
 */
#include "game/battle/weapons/adapter/ProjectileLayeringHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

ProjectileLayeringHandler::ProjectileLayeringHandler(kit::DiContainer& container)
    : ProjectileLayeringHandler(container.Resolve<kit::SignalBus>(), container.Resolve<OwnershipHandler>()) {}

ProjectileLayeringHandler::ProjectileLayeringHandler(kit::SignalBus& signalBus, OwnershipHandler& ownershipHandler)
    : _signalBus(signalBus), _ownershipHandler(ownershipHandler) {
    // The lambda captures `this`, so the subscription must not outlive the handler.
    _compositeDisposable.Add(_signalBus.Subscribe<IBlueprintObjectSpawnedSignal>(
        [this](const IBlueprintObjectSpawnedSignal& signal) { OnSpawned(signal); }));
}

ProjectileLayeringHandler::~ProjectileLayeringHandler() = default;

void ProjectileLayeringHandler::Dispose() { _compositeDisposable.Clear(); }

void ProjectileLayeringHandler::OnSpawned(const IBlueprintObjectSpawnedSignal& signal) {
    // The signal covers other blueprint objects too; those, and projectiles without a scene
    // object, keep their layer.
    auto* projectile = dynamic_cast<IProjectile*>(signal.BlueprintObject());
    if (!projectile || !projectile->SceneObject()) {
        return;
    }
    // Only the player's key is asked for, so an unowned projectile gives false and lands on the
    // enemy layer.
    const bool isPlayers = _ownershipHandler.IsOwnedBy(projectile, Player::PlayerConstants::PlayerOwnershipKey);
    projectile->SceneObject()->SetLayer(engine::LayerMask::NameToLayer(isPlayers ? PlayerLayer : EnemyLayer));
}

} // namespace Game::Weapons
