/*
 * Decides from the fleet's unlock state whether the card's object is active, and only then lets
 * the base card pick its way.
 */
#include "game/meta/shop/lootboxcards/ShopShardLootBoxCard.h"

#include "engine/scene/GameObject.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::Shop {

void ShopShardLootBoxCard::UpdateState() {
    // Without a container or a configuration the fleet counts as locked and the card hides.
    auto* config = Container() ? Container()->TryResolve<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>()
                               : nullptr;
    const bool unlocked =
        config && config->Get<Pellan::PellanKeltaIntegration::Load::FleetConfiguration>().IsUnlocked(
                      config->Get<Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration>());
    gameObject()->SetActive(unlocked);
    // A locked card skips the base update, so its way and buttons keep their last state.
    if (unlocked) {
        ShopLootBoxCard::UpdateState();
    }
}

} // namespace Game::Meta::Shop
