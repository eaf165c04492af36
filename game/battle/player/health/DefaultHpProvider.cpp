/*
 * Answers HP queries from the HealthPoints stat, through the stat handler when one can be found
 * and from the blueprint's base value otherwise.
 */
#include "game/battle/player/health/DefaultHpProvider.h"

#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game {

void DefaultHpProvider::Inject(kit::DiContainer& container) {
    HpProviderBase::Inject(container);
    _statHandler = container.TryResolve<Weapons::StatHandler>();
}

bool DefaultHpProvider::ProvidesFor(Core::MissionProgressType type) {
    static_cast<void>(type);
    return false;
}

int32_t DefaultHpProvider::GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) {
    Weapons::StatHandler* stats = _statHandler;
    // The mission scene's handler goes into the local variable only. The field keeps what
    // injection gave it, so the scene is asked again on the next call and no handler of a finished
    // mission is held here.
    if (stats == nullptr) {
        Core::PKSceneContext::TryResolveUsingDi<Weapons::StatHandler>(Core::SceneContextType::Mission, stats);
    }
    if (stats == nullptr) {
        return GetBaseHpFor(bp);
    }
    // The cast drops the fraction: a stat of 120.9 gives 120.
    return static_cast<int32_t>(
        stats->GetValueFor(Player::PlayerConstants::PlayerOwnershipKey, bp, Player::VehicleStatType::HealthPoints));
}

int32_t DefaultHpProvider::GetCurrentHpForSelected() {
    return GetBaseHpForSelected();
}

} // namespace Game
