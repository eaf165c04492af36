/*
 * Turns a granted placement into its own reward: EffectOf chooses the kind of reward from the
 * placement alone, and RewardedSuccessful then finds the upgrade controller and applies it. No
 * state is kept between calls.
 */
#include "game/menus/common/AdsRewardsManager.h"

#include <algorithm>

#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/UpgradeTypes.h"
#include "game/core/containers/PKSceneContext.h"

namespace Game::Menus {

AdsRewardsManager::Effect AdsRewardsManager::EffectOf(EAdsPlacementType type) {
    if (type == EAdsPlacementType::AddBigMoney) {
        return Effect::BigMoney;
    }
    // Only an upgrade has a level to raise: any other placement would write
    // a stray level under its own name.
    const auto& upgrades = Pellan::PellanKeltaIntegration::UpgradeTypes;
    return std::find(upgrades.begin(), upgrades.end(), type) != upgrades.end() ? Effect::UpgradeLevel : Effect::None;
}

void AdsRewardsManager::RewardedSuccessful(EAdsPlacementType type) {
    // Decided before the lookup, so a placement without an effect never touches the containers.
    const Effect effect = EffectOf(type);
    if (effect == Effect::None) {
        return;
    }
    Player::IUpgradeController* upgrades = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Latest, upgrades) || !upgrades) {
        return;
    }
    if (effect == Effect::BigMoney) {
        upgrades->AddBigMoney();
    } else {
        // Price 0 and one level; the final true is the interface's analytics flag.
        upgrades->UpgradeAddLevel(type, 0, 1, {}, true);
    }
}

} // namespace Game::Menus
